// The shade options dialog on drawings a user could not make through it: a light vector
// longer than one, and a list of excluded layers that repeats a wildcard.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/tests/module_drawing_fixture.h"

namespace trlv::test {
namespace {

// The stored values are set directly in the drawing, then the command is run in the same process
// with its answers queued beforehand.
class ShadeOptionsDialog : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_LAYEROMBRA::rxInit();
  }
  // The class of the layers record is removed after the base teardown, so it is still registered
  // while that runs.
  void TearDown() override {
    ModuleDrawingTest::TearDown();
    TRLV_LAYEROMBRA::rxRemove();
  }
  void run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) input << line;
    cmd_SHADEOPTIONS();
    // A line left over would mean that the dialog closed before the script was played to its end.
    EXPECT_TRUE(input.empty());
  }
  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }
};

TEST_F(ShadeOptionsDialog, ALightVectorHigherThanOneIsShownStraightUpOrDownAndStoredAsAUnitOne) {
  struct Case {
    std::array<double, 3> stored;
    const char* horizontal;
    const char* elevation;
    std::array<double, 3> written;
  };
  // A height beyond 1 counts as 1: -5 becomes -1, so the elevation is -90. The plan angle still
  // comes from x and y, 90 for (0, 3), but at -90 degrees the plan part vanishes and (0, 0, -1) is
  // written. Without a plan direction the angle shows 0.
  const Case cases[] = {
      {{0, 0, 2}, "1325 edit \"0\"", "1326 edit \"90\"", {0, 0, 1}},
      {{0, 3, -5}, "1325 edit \"90\"", "1326 edit \"-90\"", {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    setSetupPoint(267, c.stored.data());
    run({"> ok"});
    EXPECT_TRUE(shown(c.horizontal)) << transcriptText();
    EXPECT_TRUE(shown(c.elevation)) << transcriptText();
    // NAN compares as near to nothing, so a coordinate left unwritten fails.
    double written[3] = {NAN, NAN, NAN};
    ASSERT_TRUE(getSetupPoint(267, written));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(written[i], c.written[i], 1e-12) << i;
  }
}

TEST_F(ShadeOptionsDialog, OkWritesEachWildcardOnceKeepingThoseThatDifferInCase) {
  TRLV_LAYEROMBRA* record = openShadowLayers();
  ASSERT_NE(record, nullptr);
  record->shadowFreeLayers() = {"roof*", "Roof*", "roof*", "3d*_ha*", "roof*"};
  // Closed before the command runs, since the dialog works on the same record.
  record->close();
  run({"> ok"});
  record = openShadowLayers();
  ASSERT_NE(record, nullptr);
  // The first of each repeated wildcard keeps its place, and "Roof*" stays beside "roof*".
  EXPECT_EQ(record->shadowFreeLayers(), (TextList{"roof*", "Roof*", "3d*_ha*"}));
  record->close();
}

}  // namespace
}  // namespace trlv::test
