// FSLAB, R3D and ZPROF with the covering writer recorded: the options they take from their
// dialogs, the contours and elevation they write, and when they write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "contour_fixture.h"
#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/records/setup_record.h"
#include "coverings/model/covering_model.h"
#include "coverings/model/new_covering.h"
#include "ed/graphics_log.h"

namespace trlv::test {
namespace {

// A covering INSERT of the drawing as its data reads back.
struct Written {
  // The options as CFALDA read them from the xdata, held in the type the writer takes; contours,
  // elevation and layer are kept apart.
  NewCovering covering;
  std::string contours;
  double elevation;  // of the insertion point
  std::string layer;
};

// The commands are judged by what they leave in the drawing: written() reads the INSERTs back, so
// an empty vector means that no covering was made.
class SlabCommandsTest : public ContourTest {
 protected:
  // The covering INSERTs of the drawing, in the order of the selection of all of them.
  std::vector<Written> written() {
    std::vector<Written> found;
    ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", 0));
    ads_name all;
    // A selection that finds nothing does not answer RTNORM. The empty vector is then the right
    // result, and there is no selection set to free.
    if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return found;
    std::int32_t length = 0;
    acedSSLength(all, &length);
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      CFALDA c;
      double floor = 0.0;
      // An INSERT whose xdata does not read as a covering is passed over, so other block
      // references do not count as written.
      if (acedSSName(all, i, entity) != RTNORM || !c.readXdata(entity, floor)) continue;
      ResbufPtr data(acdbEntGet(entity));
      Written w;
      w.covering.layerPrefix = c.layerPrefix;
      w.covering.thickness = c.thickness;
      w.covering.slope = c.slope;
      w.covering.floorLinked = c.floorLinked;
      w.covering.representation2d = c.representation2d;
      w.covering.zProfile = c.zProfile;
      w.covering.oneFaceLayer = c.oneFaceLayer;
      w.covering.ignoreVariableHeightWalls = c.ignoreVariableHeightWalls;
      w.contours = contoursText(c.contours);
      // Group 10 is the insertion point, whose z shows whether the covering was placed on its
      // floor; group 8 is the entity's layer.
      w.elevation = findGroup(data.get(), 10)->resval.rpoint[2];
      w.layer = findGroup(data.get(), 8)->resval.rstring;
      found.push_back(w);
    }
    // Selection sets are a limited resource of the host and stay open until freed, and this runs
    // once or more per test.
    acedSSFree(all);
    return found;
  }
  // Erases every covering INSERT, so that each case of a table starts without one.
  void eraseCoverings() {
    // INSERTs are taken by type alone here, without reading covering data as written() does.
    ResbufPtr filter(acutBuildList(RTDXF0, "INSERT", 0));
    ads_name all;
    if (acedSSGet("X", nullptr, nullptr, filter.get(), all) != RTNORM) return;
    std::int32_t length = 0;
    acedSSLength(all, &length);
    for (std::int32_t i = 0; i < length; ++i) {
      ads_name entity;
      // acdbEntDel toggles: a second call on the same entity would bring it back. Each entity
      // comes up once in the set, so one pass erases it.
      if (acedSSName(all, i, entity) == RTNORM) acdbEntDel(entity);
    }
    acedSSFree(all);
  }
};

// The empty line at the end closes the outline; a test adds one more to decline the holes.
constexpr const char* kSquare = "0,0\n100,0\n100,100\n0,100\n\n";

// The soffit lies at 275 above the reference level. Related to the floor at 300, the contour is
// written at 300 + 275 = 575 and the INSERT at 300; otherwise they stay at 275 and 0.
TEST_F(SlabCommandsTest, AFloorSlabByPointsLiesAtTheSoffitAboveItsFloorWhenRelatedToIt) {
  struct Case {
    const char* name;
    const char* related;
    double elevation;
    const char* contours;
  };
  const Case cases[] = {
      {"related to the floor at 300", "> check 1027\n", 300.0,
       "0: (0,0,575)1 (100,0,575)1 (100,100,575)1 (0,100,575)0\n"},
      {"absolute", "", 0.0, "0: (0,0,275)1 (100,0,275)1 (100,100,275)1 (0,100,275)0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eraseCoverings();
    // Set in both cases, so the absolute one also proves that the floor is left out unless asked
    // for.
    setSetupReal(0, 300.0);
    setSetupInt(48, 0);
    // The last edge marked Invisible is written with code 0.
    input.script(std::string(c.related) + "> click 4\n0,0\n100,0\n100,100\nInvisible\n0,100\n\n\n");
    cmd_FSLAB();
    const std::vector<Written> written = this->written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].contours, c.contours);
    EXPECT_EQ(written[0].elevation, c.elevation);
    EXPECT_EQ(written[0].covering.layerPrefix, "FLOORSLAB");
    EXPECT_EQ(written[0].covering.thickness, 25.0);
    // A nonzero elevation marks the related case here and for the layer below, so a new related
    // case needs a floor other than 0.
    EXPECT_EQ(written[0].covering.floorLinked, c.elevation != 0.0);
    EXPECT_EQ(written[0].layer, c.elevation != 0.0 ? "TRLVFLOORSLAB$300" : "FLOORSLAB");
    EXPECT_FALSE(written[0].covering.zProfile);
  }
}

// The cases share one drawing without erasing in between: a covering written by one of them would
// make the later ones fail as well.
TEST_F(SlabCommandsTest, AFloorSlabWritesNothingWhenItsInputOrItsPickEndsWithout) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"Enter in the dialog", "> ok\n"},
      {"cancelled input", "> click 4\n0,0\n100,0\n*cancel*\n"},
      {"nothing picked as its contour", "> click 1022\n*cancel*\n"},
      {"External cancelled at the wall pick", "> click 3\n*cancel*\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.script(c.script);
    cmd_FSLAB();
    EXPECT_TRUE(written().empty());
  }
}

// The pick at 50,0 lies on the loop's bottom edge and gives the outline. The three points after it
// are a hole, closed by the first empty line; the second ends the holes.
TEST_F(SlabCommandsTest, AFloorSlabByContourTakesHolesAfterIt) {
  addLoop({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  input.script("> click 1022\n50,0\n10,10\n20,10\n20,20\n\n\n");
  cmd_FSLAB();
  const std::vector<Written> written = this->written();
  ASSERT_EQ(written.size(), 1u);
  // The hole was typed at z 0 and must come out at the outline's 275, as contour number 1.
  EXPECT_NE(written[0].contours.find("1: (10,10,275)1 (20,10,275)1 (20,20,275)1\n"), std::string::npos)
      << written[0].contours;
  // rfind with position 0 tests for a prefix: the outline has to stay first, ahead of its holes.
  EXPECT_EQ(written[0].contours.rfind("0:", 0), 0u);
}

// The first edge is the gutter and stays at 0. With a slope of 30 %, the far edge 400 away rises
// to 0.3 x 400 = 120. The lone empty line at the end of the script answers the third slab's first
// vertex and ends the command.
TEST_F(SlabCommandsTest, RoofSlabsRepeatUntilEnterAtTheFirstVertexAndRiseFromTheirGutter) {
  setSetupInt(38, 0);
  input.script(std::string("> ok\n") + "0,0\n1000,0\n1000,400\n0,400\n\n\n\n" + "0,0\n10,0\n10,10\n\n\n\n" + "\n");
  cmd_R3D();
  const std::vector<Written> written = this->written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].contours, "0: (0,0,0)1 (1000,0,0)1 (1000,400,120)1 (0,400,120)1\n");
  EXPECT_EQ(written[0].elevation, 0.0);
  EXPECT_EQ(written[0].covering.layerPrefix, "ROOFSLAB");
  // The slope is kept in degrees, not percent: atan(0.3) is about 16.7.
  EXPECT_NEAR(written[0].covering.slope, std::atan(0.3) * 180.0 / std::numbers::pi, 1e-9);
  EXPECT_TRUE(shown("Specify the first vertex of the roof slab or [Invisible]:\n"));
}

TEST_F(SlabCommandsTest, ARoofSlabOnThreePointsTakesTheSlopeOfThatPlane) {
  setSetupInt(42, 0);
  // The outline comes first and the three plane points after it. They give z = y, so the vertex
  // 100,100 is lifted to 100 and the slope is 45 degrees.
  input.script("> ok\n0,0\n100,0\n100,100\n\n\n0,0,0\n100,0,0\n0,100,100\n\n");
  cmd_R3D();
  const std::vector<Written> written = this->written();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].contours, "0: (0,0,0)1 (100,0,0)1 (100,100,100)1\n");
  EXPECT_NEAR(written[0].covering.slope, 45.0, 1e-9);
}

TEST_F(SlabCommandsTest, AZProfileIsAlwaysFlaggedAndLinkedOnlyWhenAsked) {
  struct Case {
    const char* name;
    const char* options;
    double elevation;
    bool linked, lines2d;
  };
  const Case cases[] = {
      {"plain", "", 0.0, false, false},
      {"2D and floor-linked at 300", "> check 1027\n> check 1031\n", 300.0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eraseCoverings();
    setSetupReal(0, 300.0);
    setSetupInt(304, 0);
    setSetupInt(305, 0);
    // The value 5 set in the dialog becomes the z of the contour: 5 on its own, 305 when linked to
    // the floor at 300.
    input.script(std::string(c.options) + "> set 106 5\n> click 4\n" + kSquare + "\n");
    cmd_ZPROF();
    const std::vector<Written> written = this->written();
    ASSERT_EQ(written.size(), 1u);
    const NewCovering& w = written[0].covering;
    // These three hold in both cases, even with no option checked.
    EXPECT_TRUE(w.zProfile && w.oneFaceLayer && w.ignoreVariableHeightWalls);
    EXPECT_EQ(w.floorLinked, c.linked);
    EXPECT_EQ(w.representation2d, c.lines2d);
    EXPECT_EQ(written[0].elevation, c.elevation);
    EXPECT_EQ(w.layerPrefix, "3DSWALK");
    // Fourteen characters reach just past the first vertex, enough to tell its z in either case.
    EXPECT_EQ(written[0].contours.substr(0, 14), c.linked ? "0: (0,0,305)1 " : "0: (0,0,5)1 (1");
  }
}

}  // namespace
}  // namespace trlv::test
