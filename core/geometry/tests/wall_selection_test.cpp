// Wall entity tests on single- and multi-floor drawings, the free lines and arcs of a
// selection, and the selections by type, layer and wall layers.
#include <gtest/gtest.h>

#include "core/geometry/selection_helpers.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/multi_floor.h"
#include "transcript.h"

namespace trlv {
namespace {

// Draws lines and arcs on chosen layers, passes them to the wall tests and the selection
// functions, and compares the result, the elevation and the printed text with what is expected.
// The fixture's helpers build the entities with fixed geometry, so a case differs only by type,
// layer and rectangle mark. The transcript is shared and keeps growing, so each test clears it
// just before the calls whose messages it compares. Selection sets are freed before the same
// variable receives the next one.
const ads_point kOrigin = {0.0, 0.0, 0.0};
const ads_point kEast = {10.0, 0.0, 0.0};

// The command line starts a fresh line itself, so a message's leading line break does not
// show at the start of the transcript.
class WallEntityTest : public test::ModuleDrawingTest {
 protected:
  // The rectangle mark is extended data: group -3, then the application name under 1001 and one
  // integer under 1070. Type, layer and end points are the same as those of a plain line, so only
  // code that reads extended data can tell the two apart.
  bool line(const char* layer, ads_name name, bool rectangle = false) {
    if (rectangle) {
      return makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, kOrigin, 11, kEast,
                                                -3, 1001, xdata::kRectangleLine, 1070, 1, 0)),
                        name);
    }
    return makeEntity(
        ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, kOrigin, 11, kEast, 0)), name);
  }
  bool arc(const char* layer, ads_name name) {
    return makeEntity(ResbufPtr(acutBuildList(RTDXF0, "ARC", 8, layer, 10, kOrigin, 40, 5.0, 50,
                                              0.0, 51, 1.0, 0)),
                      name);
  }
  std::int32_t lengthOf(const ads_name set) {
    // Starting at -1 keeps a failed length call from passing for an empty set.
    std::int32_t length = -1;
    EXPECT_EQ(acedSSLength(set, &length), RTNORM);
    return length;
  }
};

TEST_F(WallEntityTest, MultiFloorLinesOnFloorLayers) {
  setWallLayers({"2DWALLS", "2DPARTITIONS"});
  struct Case {
    const char* layer;
    bool wall;
    double elevation;
    const char* message;
  };
  // The refusals stop at different steps. "2DWALLS" carries no floor suffix, so reading its floor
  // fails and a message is printed. "TRLV2DWALLSX$300" has a floor but its base name is not
  // listed, and that refusal is silent.
  const Case cases[] = {
      {"TRLV2DWALLS$300", true, 300.0, ""},
      {"trlv2dpartitions$3.5", true, 3.5, ""},
      {"2DWALLS", false, -1.0, "The entity does not belong to a valid layer"},
      {"TRLV2DWALLSX$300", false, -1.0, ""},
      {"TRLV2DNOTES$0", false, -1.0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    ads_name name;
    ASSERT_TRUE(line(c.layer, name));
    trlvhost::transcript().clear();
    // With the multi-floor switch on, elevation is written only on success, so a refused layer
    // must leave this -1 in place.
    double elevation = -1.0;
    EXPECT_EQ(checkWallEntity(name, "LINE", true, elevation, false, false), c.wall);
    EXPECT_EQ(elevation, c.elevation);
    EXPECT_EQ(trlvhost::transcript().text(), c.message);
  }
}

TEST_F(WallEntityTest, SingleFloorTakesTheLayerAsItIs) {
  // A nonzero value here turns the multi-floor switch off, after which layer names are compared
  // whole, without prefix or suffix.
  setSetupInt(kMultiFloorOffIndex, 1);
  ads_name plain;
  ads_name prefixed;
  ASSERT_TRUE(line("2DWALLS", plain));
  ASSERT_TRUE(line("TRLV2DWALLS$300", prefixed));
  // The 7 shows that elevation is overwritten: with the switch off it becomes 0 before the floor
  // comparison. That is why the second call passes even though it asks for the elevation to be
  // checked.
  double elevation = 7.0;
  EXPECT_TRUE(checkWallEntity(plain, "LINE", false, elevation, false, false));
  EXPECT_EQ(elevation, 0.0);
  elevation = 7.0;
  EXPECT_TRUE(checkWallEntity(plain, "LINE", false, elevation, true, false));
  EXPECT_EQ(elevation, 0.0);
  // Nothing is cut at the '$' with the switch off, so the full name "TRLV2DWALLS$300" matches no
  // listed name.
  EXPECT_FALSE(checkWallEntity(prefixed, "LINE", false, elevation, false, false));
}

TEST_F(WallEntityTest, ElevationCheckIsExact) {
  ads_name name;
  ASSERT_TRUE(line("TRLV2DWALLS$3.5", name));
  // Off by one ten-millionth from the layer's 3.5, which a comparison with a tolerance could let
  // through.
  double elevation = 3.5000001;
  trlvhost::transcript().clear();
  EXPECT_FALSE(checkWallEntity(name, "LINE", true, elevation, true, false));
  EXPECT_EQ(trlvhost::transcript().text(),
            "The entity does not belong to the valid floor elevation");
  elevation = 3.5;
  EXPECT_TRUE(checkWallEntity(name, "LINE", true, elevation, true, false));
}

TEST_F(WallEntityTest, WrongTypeAndRectangleLines) {
  ads_name rectangle;
  ads_name arcName;
  ASSERT_TRUE(line("TRLV2DWALLS$0", rectangle, true));
  ASSERT_TRUE(arc("TRLV2DWALLS$0", arcName));
  double elevation = 0.0;
  trlvhost::transcript().clear();
  EXPECT_FALSE(checkWallEntity(arcName, "LINE", true, elevation, false, false));
  EXPECT_EQ(trlvhost::transcript().text(), "Entity is not a LINE");
  EXPECT_TRUE(checkWallEntity(arcName, "ARC", false, elevation, false, false));
  // The mark alone does not disqualify a line; it counts as a wall line unless the last argument
  // asks for rectangle lines to be refused.
  EXPECT_TRUE(checkWallEntity(rectangle, "LINE", false, elevation, false, false));
  trlvhost::transcript().clear();
  EXPECT_FALSE(checkWallEntity(rectangle, "LINE", true, elevation, false, true));
  EXPECT_EQ(trlvhost::transcript().text(), "The entity does not belong to a valid layer");
}

TEST_F(WallEntityTest, TypeAndLayer) {
  ads_name name;
  ASSERT_TRUE(line("HELPLINES", name));
  EXPECT_TRUE(checkEntityTypeLayer(name, "line", "helplines", true));
  trlvhost::transcript().clear();
  EXPECT_FALSE(checkEntityTypeLayer(name, "LINE", "WALLS", true));
  // Printing is off here, so the transcript below holds only the layer message of the call before.
  EXPECT_FALSE(checkEntityTypeLayer(name, "ARC", "HELPLINES", false));
  EXPECT_EQ(trlvhost::transcript().text(), "The entity does not belong to a valid layer");
}

TEST_F(WallEntityTest, FreeLinesAndArcsStay) {
  ads_name wallLine, wallArc, freeLine, freeArc, circle;
  ASSERT_TRUE(line("TRLV2DWALLS$0", wallLine));
  ASSERT_TRUE(arc("TRLV2DWALLS$0", wallArc));
  ASSERT_TRUE(line("HELPLINES", freeLine));
  ASSERT_TRUE(arc("0", freeArc));
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 10, kOrigin, 40, 1.0, 0)), circle));
  ads_name set;
  // "X" takes the whole drawing, so the set starts with all five entities: the wall line, the wall
  // arc and the circle must go, leaving two.
  ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, set), RTNORM);
  filterFreeLinesArcs(set);
  EXPECT_EQ(lengthOf(set), 2);
  EXPECT_EQ(acedSSMemb(freeLine, set), RTNORM);
  EXPECT_EQ(acedSSMemb(freeArc, set), RTNORM);
  acedSSFree(set);
}

TEST_F(WallEntityTest, SelectionsByTypeAndLayer) {
  ads_name a, b, c;
  ASSERT_TRUE(line("TRLV2DWALLS$0", a));
  ASSERT_TRUE(line("TRLV2DWALLS$0", b, true));
  ASSERT_TRUE(arc("HELPLINES", c));
  ads_name set;
  ASSERT_TRUE(selectAllOfType("LINE", true, set));
  EXPECT_EQ(lengthOf(set), 2);
  acedSSFree(set);
  // The '*' stands for any floor suffix. Both lines match the layer, but the last argument leaves
  // out the marked one, so only a remains.
  ASSERT_TRUE(selectOnLayer("LINE", "TRLV2DWALLS$*", true, set, true));
  EXPECT_EQ(lengthOf(set), 1);
  EXPECT_EQ(acedSSMemb(a, set), RTNORM);
  acedSSFree(set);
  trlvhost::transcript().clear();
  EXPECT_FALSE(selectAllOfType("CIRCLE", true, set));
  EXPECT_FALSE(selectOnLayer("ARC", "2DWALLS", true, set, false));
  EXPECT_EQ(trlvhost::transcript().text(),
            "Don't exist CIRCLE in this drawing\nDon't exist ARC on layer 2DWALLS");
  // Erasing takes the rectangle line along with the plain one; otherwise the next selection would
  // still find a LINE.
  eraseOnLayer("LINE", "TRLV2DWALLS$0");
  EXPECT_FALSE(selectAllOfType("LINE", false, set));
}

TEST_F(WallEntityTest, SelectionOnWallLayersOfAFloor) {
  setWallLayers({"2DWALLS", "2DPARTITIONS"});
  ads_name a, b, other, elsewhere;
  ASSERT_TRUE(line("TRLV2DWALLS$300", a));
  ASSERT_TRUE(line("TRLV2DPARTITIONS$300", b));
  ASSERT_TRUE(line("TRLV2DWALLS$0", other));
  // A '.' in a host wildcard pattern matches any character that is not a letter or digit, so an
  // unescaped "$3.5" would also pick up this "$3-5" layer. The selection at 3.5 below must return
  // one line, not two.
  ASSERT_TRUE(line("TRLV2DWALLS$3-5", elsewhere));
  ads_name set;
  ASSERT_TRUE(selectOnWallLayers("LINE", set, 300.0, true));
  EXPECT_EQ(lengthOf(set), 2);
  EXPECT_EQ(acedSSMemb(a, set), RTNORM);
  EXPECT_EQ(acedSSMemb(b, set), RTNORM);
  acedSSFree(set);
  // The name a now refers to a new line; the earlier one at 300 stays in the drawing and must not
  // be selected at 3.5.
  ASSERT_TRUE(line("TRLV2DWALLS$3.5", a));
  ASSERT_TRUE(selectOnWallLayers("LINE", set, 3.5, false));
  EXPECT_EQ(lengthOf(set), 1);
  acedSSFree(set);
  trlvhost::transcript().clear();
  EXPECT_FALSE(selectOnWallLayers("ARC", set, 300.0, true));
  EXPECT_EQ(trlvhost::transcript().text(), "There are no ARC entities on the walls layers");
}

}  // namespace
}  // namespace trlv
