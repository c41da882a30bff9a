// Floor layer names: the elevation text, building with reuse of existing layers, parsing,
// base names and external-reference prefixes, with the multi-floor switch on and off.
#include "core/layers/floor_layer_names.h"

#include <gtest/gtest.h>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/layers/multi_floor.h"

namespace trlv {
namespace {

using test::ModuleDrawingTest;

// Pins the form of floor layer names, TRLV, base name, "$" and elevation text, both when they are
// built and when they are taken apart. formatRealTrim rounds to six decimals and drops trailing
// zeros and a bare point, so 0.1234567 gives 0.123457 and 1e-7 gives 0. floorLayerName looks for
// an existing layer of the same base and elevation before it builds a name, and
// layerFloorElevation reads the elevation back. Both depend on the multi-floor switch, so their
// tests run in a drawing, while the tests of plain text functions do without one.
TEST(FormatRealTrim, DropsTrailingZerosAndBarePoint) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.0, "0"},       {3.5, "3.5"},          {300.0, "300"},
                        {-2.75, "-2.75"}, {0.1234567, "0.123457"}, {100.25, "100.25"},
                        {1e-7, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatRealTrim(c.value), c.text);
  }
}

class FloorLayerNameTest : public ModuleDrawingTest {};

TEST_F(FloorLayerNameTest, BuildsNewNames) {
  struct Case {
    double elevation;
    const char* name;
  };
  const Case cases[] = {{300.0, "TRLV2DWALLS$300"}, {0.0, "TRLV2DWALLS$0"},
                        {2.5, "TRLV2DWALLS$2.5"}, {-3.5, "TRLV2DWALLS$-3.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = "2DWALLS";
    floorLayerName(name, c.elevation);
    EXPECT_EQ(name, c.name);
  }
}

TEST_F(FloorLayerNameTest, ReusesExistingLayerOfSameElevation) {
  // A decoy: the elevation matches but the base name is longer, so it must not be taken for
  // 2DWALLS.
  addLayer("TRLV2DWALLSX$300");
  // Matches without regard to case, and "300.0" is compared as a number, so this spelling is
  // returned instead of TRLV2DWALLS$300.
  addLayer("trlv2dwalls$300.0");
  addLayer("TRLV2DWALLS$-3.5");
  struct Case {
    const char* what;
    double elevation;
    const char* name;
  };
  // -3.4999999 lies 0.0000001 from -3.5 and reuses that layer; 300.001 lies 0.001 from 300 and
  // gets a new name.
  const Case cases[] = {
      {"case and elevation text of the table kept", 300.0, "trlv2dwalls$300.0"},
      {"negative elevation", -3.5, "TRLV2DWALLS$-3.5"},
      {"difference below the tolerance", -3.4999999, "TRLV2DWALLS$-3.5"},
      {"difference above the tolerance builds anew", 300.001, "TRLV2DWALLS$300.001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string name = "2DWALLS";
    floorLayerName(name, c.elevation);
    EXPECT_EQ(name, c.name);
  }
}

// With the decoy as the only candidate, a new name is built.
TEST_F(FloorLayerNameTest, OtherPrefixIsNotReused) {
  addLayer("TRLV2DWALLSX$300");
  std::string name = "2DWALLS";
  floorLayerName(name, 300.0);
  EXPECT_EQ(name, "TRLV2DWALLS$300");
}

TEST_F(FloorLayerNameTest, ParsesElevations) {
  struct Case {
    const char* layer;
    bool floor;
    double elevation;
    const char* suffix;
  };
  // A floor layer needs text before the "$" and a number after it, with a minus sign only at its
  // start: "$12" and "A$1-2" both fail. "A$1.2.3" passes; the number ends at the second point,
  // giving 1.2, while the suffix keeps the whole text.
  const Case cases[] = {
      {"ABC$", false, 0.0, ""},
      {"$12", false, 0.0, ""},
      {"TRLV3DROOF$12.5", true, 12.5, "12.5"},
      {"A$1.2.3", true, 1.2, "1.2.3"},
      {"TRLV2DWALLS$-3.5", true, -3.5, "-3.5"},
      {"TRLV2DWALLS$.", false, 0.0, ""},
      {"TRLV2DWALLS$-", false, 0.0, ""},
      {"-5", false, 0.0, ""},
      {"2DWALLS", false, 0.0, ""},
      {"A$1-2", false, 0.0, ""},
      {"", false, 0.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    // Old values in both outputs show that they are reset to 0 and empty when the name has no
    // floor.
    double elevation = 99.0;
    std::string suffix = "old";
    EXPECT_EQ(layerFloorElevation(c.layer, elevation, &suffix), c.floor);
    EXPECT_DOUBLE_EQ(elevation, c.elevation);
    EXPECT_EQ(suffix, c.suffix);
  }
}

TEST_F(FloorLayerNameTest, MultiFloorOffLeavesNamesAndReadsZero) {
  setSetupInt(kMultiFloorOffIndex, 1);
  std::string name = "2DWALLS";
  floorLayerName(name, 300.0);
  EXPECT_EQ(name, "2DWALLS");
  double elevation = 5.0;
  EXPECT_TRUE(layerFloorElevation("TRLV3DROOF$12.5", elevation));
  EXPECT_EQ(elevation, 0.0);
  // With the switch off every entity lies on floor 0, so even "ABC$", refused while it is on,
  // returns true.
  EXPECT_TRUE(layerFloorElevation("ABC$", elevation));
}

TEST(LayerBaseName, TakesPrefixAndSuffixOff) {
  struct Case {
    const char* layer;
    bool prefixed;
    const char* base;
  };
  // The prefix is matched without regard to case, and the result tells whether it was there. "TRL"
  // is shorter than the prefix and comes back whole.
  const Case cases[] = {{"TRLV2DWALLS$300", true, "2DWALLS"},
                        {"trlv3DROOF$12.5", true, "3DROOF"},
                        {"TRLV2DWALLS", true, "2DWALLS"},
                        {"2DWALLS", false, "2DWALLS"},
                        {"TRL", false, "TRL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    std::string base;
    EXPECT_EQ(layerBaseName(c.layer, base), c.prefixed);
    EXPECT_EQ(base, c.base);
  }
}

TEST(StripXrefPrefix, TakesTextAfterFirstBar) {
  struct Case {
    const char* layer;
    bool stripped;
    const char* out;
  };
  // The cut is at the first bar, so "A|B|C" leaves "B|C". With nothing after the bar the name is
  // kept whole and the result is false.
  const Case cases[] = {{"PLAN|TRLV2DWALLS$0", true, "TRLV2DWALLS$0"},
                        {"PLAN|", false, "PLAN|"},
                        {"TRLV2DWALLS$0", false, "TRLV2DWALLS$0"},
                        {"A|B|C", true, "B|C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    std::string out;
    EXPECT_EQ(stripXrefPrefix(c.layer, out), c.stripped);
    EXPECT_EQ(out, c.out);
  }
}

}  // namespace
}  // namespace trlv
