// MOVEDIM's drag as the graphics log records it: where the arrowheads are drawn for a door
// and a window, straight or curved, turned or not, from either side.
#include <gtest/gtest.h>

#include <numbers>

#include "core/commands/command_handlers.h"
#include "core/records/scale_table.h"
#include "ed/graphics_log.h"
#include "objects/tests/insert_fixture.h"
#include "objects/tests/preview_text.h"

namespace trlv {
namespace {

constexpr int kArrowDigitsVar = 25;  // SALLINTXTQ
constexpr double kShownPrecision = 1e-6;  // coordinates are compared rounded to it

std::string segments(const trlvhost::GraphicsEntry& preview) {
  return test::previewText(preview, false);
}

class DimensionMovePreviewTest : public test::InsertTest {
 protected:
  // An opening of the definition "door" (a door when doorMark is set) placed at the point
  // with the rotation; length is its width (straight) or inside radius (curved).
  void place(int type, bool doorMark, const Point3& at, double rotation, double length) {
    library.write("door.txt", std::string("VAR\n$3 = ") + std::to_string(type) + "\n" +
                                  (doorMark ? "$11008 = 1\n" : "") +
                                  "END_VAR\nDRAW\n0\nLINE\nL\n(0 0 0) (1 0 0)\nEND\n");
    makeObject(type);
    last->insertionPoint = at;
    last->rotation = rotation;
    setUser(type == kStraightWallOpening ? 8 : 13, 'R', length);
    ASSERT_EQ(write(), 1);
  }
};

// The arrow size is scale value 1 of the default plot scale.
TEST_F(DimensionMovePreviewTest, ArrowheadsStandOnTheOpeningsAxisShapedByTheDigitOfItsKind) {
  ASSERT_NEAR(getScaleValue(1), 15.0, kShownPrecision);
  constexpr double kQuarter = std::numbers::pi / 2.0;
  struct Case {
    const char* what;
    int type;
    bool door;
    int digits;  // the drawing variable: tens for doors, units for windows
    double rotation;
    const char* pick;
    const char* side;  // answered before the distance, or empty
    const char* drawn;  // the preview at the distance 30
  } cases[] = {
      // Base (140,200) half the width along the wall, the axis across it: the point (140,230).
      {"a window takes the units digit: one arrowhead against the axis", kStraightWallOpening,
       false, 12, 0.0, "100.5,200", "", "155,230-125,230; 125,230-140,215; 140,215-155,230"},
      {"a door takes the tens digit: two arrowheads meeting", kStraightWallOpening, true, 12,
       0.0, "100.5,200", "",
       "155,245-125,245; 125,245-140,230; 140,230-155,245; "
       "155,215-125,215; 125,215-140,230; 140,230-155,215"},
      {"a door whose tens digit is 0: one arrowhead along the axis", kStraightWallOpening, true, 2, 0.0,
       "100.5,200", "", "155,230-125,230; 125,230-140,245; 140,245-155,230"},
      {"the inner side runs the other way", kStraightWallOpening, false, 12, 0.0, "100.5,200",
       "In", "155,170-125,170; 125,170-140,155; 140,155-155,170"},
      // Turned a quarter: the base (100,240), the axis towards -x: the point (70,240).
      {"a turned window", kStraightWallOpening, false, 12, kQuarter, "100,200.5", "",
       "70,255-70,225; 70,225-85,240; 85,240-70,255"},
      // A curved opening: the base (150,200) the whole radius from the centre, the axis along
      // the rotation: the point (180,200).
      {"a curved window", kCurvedWall, false, 12, 0.0, "100.5,200", "",
       "180,185-180,215; 180,215-165,200; 165,200-180,185"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place(c.type, c.door, {100, 200, 0}, c.rotation, c.type == kStraightWallOpening ? 80.0 : 50.0);
    setSetupInt(kArrowDigitsVar, c.digits);
    trlvhost::graphicsLog().clear();
    input << "Text" << c.pick;
    if (*c.side != '\0') input << c.side;
    input << "~30" << "30" << "";
    cmd_MOVEDIM();
    EXPECT_TRUE(input.empty());
    const auto previews = trlvhost::graphicsLog().previews();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(segments(previews[0]), c.drawn);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace trlv
