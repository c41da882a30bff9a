// TRLVDV, TRLVDPLAN and TRLVDPROOM through the shell: the keyword that the vertex dimensions'
// angle gives, a vertex picked twice, the options dialog; fences across and beside the walls;
// a facade walked face to face with its openings as the option says, a closed ring and a
// line perpendicular to the dimension line refused; room lines repeated and one that crosses
// no face. The saved drawing is read by ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimension_script_run.h"

namespace trlv::test {
namespace {

using Rows = std::vector<std::string>;
constexpr const char* kNotConsistent = "\nPoints and dimension line angle are not consistent";

TEST(VertexDimensions, TheAngleGivesTheKeywordAndAVertexPickedTwiceIsDimensionedOnce) {
  struct Case {
    const char* name;
    const char* angle;  // degrees, as the host reads an angle
    const char* points;
    Rows dimensions;
  };
  const Case cases[] = {
      {"angle 0: horizontal", "0", "0,-100\n0,0\n100,0\n100,0\n250,0\n",
       {"DIM TRLV2DDIM_P$0 rotated 0.0 250.0,-70.0 100.0,-70.0", "DIM TRLV2DDIM_P$0 rotated 0.0 100.0,-70.0 0.0,-70.0",
        "DIM TRLV2DDIM_P$0 rotated 0.0 250.0,-70.0 0.0,-70.0"}},
      {"angle pi/2: vertical", "90", "-100,0\n0,0\n0,100\n0,100\n0,250\n",
       {"DIM TRLV2DDIM_P$0 rotated 90.0 -70.0,0.0 -70.0,100.0", "DIM TRLV2DDIM_P$0 rotated 90.0 -70.0,100.0 -70.0,250.0",
        "DIM TRLV2DDIM_P$0 rotated 90.0 -70.0,0.0 -70.0,250.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DimensionRun run = runDimensionScript(std::string("SETVAR\nOSMODE\n5\nTRLVDV\n") + c.angle + "\n" +
                                                c.points + "\nY\nSETVAR\nOSMODE\n\n");
    EXPECT_EQ(run.of("DIM"), c.dimensions) << transcriptOf(run);
    EXPECT_EQ(run.of("CLAYER"), Rows{"CLAYER 0"}) << "the current layer is back";
    EXPECT_TRUE(run.shows("Enter new value for OSMODE <5>")) << "the object snap is back";
  }
}

TEST(VertexDimensions, AnOddAngleIsAligned) {
  // 0.5 radians in degrees; the points lie along that direction.
  const DimensionRun run =
      runDimensionScript("TRLVDV\n28.64788975654116\n0,200\n0,0\n87.758,47.943\n175.517,95.885\n\nN\n");
  const Rows dims = run.of("DIM");
  ASSERT_EQ(dims.size(), 2u) << transcriptOf(run);
  for (const std::string& row : dims) EXPECT_NE(row.find(" aligned "), std::string::npos) << row;
}

TEST(VertexDimensions, EnterTakesTheAngleOfAPickedLine) {
  // The circle is refused; the line at 45 degrees gives the angle, and an aligned chain.
  const DimensionRun run = runDimensionScript(
      "LINE\n0,0\n100,100\n\nCIRCLE\n500,500\n10\n"
      "TRLVDV\n\n510,500\n50,50\n-100,100\n200,0\n300,100\n\nN\n"
      "TRLVDV\n\n\n");
  EXPECT_TRUE(run.shows("\nSelect a line parallel to the dimension line:")) << transcriptOf(run);
  EXPECT_TRUE(run.shows("\nThe selected entity is not a line")) << transcriptOf(run);
  const Rows dims = run.of("DIM");
  ASSERT_EQ(dims.size(), 1u) << transcriptOf(run);
  EXPECT_NE(dims[0].find(" aligned "), std::string::npos) << dims[0];
}

TEST(VertexDimensions, OptionsOpensTheVertexOptionsAndFewerThanTwoPointsDrawNothing) {
  const DimensionRun run = runDimensionScript(
      "TRLVDV\nOptions\n> set 1143 MYDIMS\n> ok\n0\n0,-100\n0,0\n\n"
      "TRLVDV\n*cancel*\n");
  EXPECT_TRUE(run.shows("[dialog 346 \"Options for vertices dimensioning\"]")) << transcriptOf(run);
  EXPECT_TRUE(run.shows("1457 combo \"Standard\"")) << transcriptOf(run);
  EXPECT_TRUE(run.of("DIM").empty());
  // The second run asks again with the layer the dialog stored.
  const DimensionRun again = runDimensionScript(
      "TRLVDV\nOptions\n> set 1143 MYDIMS\n> ok\n0\n0,-100\n0,0\n100,0\n\nN\n");
  EXPECT_EQ(again.of("DIM"), Rows{"DIM TRLVMYDIMS$0 rotated 0.0 100.0,-70.0 0.0,-70.0"}) << transcriptOf(again);
}

// Plan dimensions with the dialog's horizontal angle and the button that confirms it.
std::string planDimensions(const char* openingsRadio, const char* button, const std::string& answers) {
  return std::string("TRLVDPLAN\n> click 1002\n> click ") + openingsRadio + "\n> click " + button + "\n" + answers;
}

TEST(PlanDimensions, AFenceAcrossTheWallsDimensionsTheWallLinesItCrosses) {
  const DimensionRun run =
      runDimensionScript(std::string(kRoomWalls) + planDimensions("1008", "3", "400,900\n-50,300\n850,300\n\nN\n"));
  EXPECT_EQ(run.of("DIM"), (Rows{"DIM TRLV2DDIM_P$0 rotated 0.0 -15.0,870.0 15.0,870.0",
                                 "DIM TRLV2DDIM_P$0 rotated 0.0 15.0,870.0 785.0,870.0",
                                 "DIM TRLV2DDIM_P$0 rotated 0.0 785.0,870.0 815.0,870.0"}))
      << transcriptOf(run);
}

TEST(PlanDimensions, AFenceThatCrossesNoWallLineSaysSo) {
  const DimensionRun run =
      runDimensionScript(std::string(kRoomWalls) + planDimensions("1008", "3", "400,900\n100,100\n300,100\n\n"));
  EXPECT_TRUE(run.shows(kNotConsistent)) << transcriptOf(run);
  EXPECT_TRUE(run.of("DIM").empty());
}

// A window in the south wall (parallel to the dimension line) and one in the east wall
// (perpendicular to it), the facade walked from the south wall's outer face to the east one's.
TEST(PlanDimensions, FacadeOpeningsAsTheOptionSays) {
  struct Case {
    const char* name;
    const char* radio;
    Rows dimensions;  // the chain only: the overall dimension is refused
  };
  const Case cases[] = {
      {"only walls: the ends", "1008", {"DIM TRLV2DDIM_P$0 rotated 0.0 815.0,-70.0 -15.0,-70.0"}},
      {"midline: the window's middle", "1009",
       {"DIM TRLV2DDIM_P$0 rotated 0.0 815.0,-70.0 175.0,-70.0", "DIM TRLV2DDIM_P$0 rotated 0.0 175.0,-70.0 -15.0,-70.0"}},
      {"shoulder: its jambs", "1010",
       {"DIM TRLV2DDIM_P$0 rotated 0.0 815.0,-70.0 235.0,-70.0", "DIM TRLV2DDIM_P$0 rotated 0.0 235.0,-70.0 115.0,-70.0",
        "DIM TRLV2DDIM_P$0 rotated 0.0 115.0,-70.0 -15.0,-70.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DimensionRun run = runDimensionScript(std::string(kRoomWalls) + kSouthWindow +
                                                "TRLVOBJECT\nWINDOW\n785,300\n100\n\n" +
                                                planDimensions(c.radio, "4", "400,-100\n400,-15\n815,300\nN\n"));
    EXPECT_EQ(run.of("DIM"), c.dimensions) << transcriptOf(run);
  }
}

TEST(PlanDimensions, AWalkBackToTheFirstFaceAndAPerpendicularFirstLineGiveNoDimension) {
  // The last line is one the walk never reaches before it closes the ring: the outer face of
  // the south wall picked as last from the inner face of the same ring is never on the walk.
  const DimensionRun ring = runDimensionScript(std::string(kRoomWalls) +
                                               planDimensions("1008", "4", "400,-100\n400,15\n400,-15\n"));
  EXPECT_TRUE(ring.of("DIM").empty()) << transcriptOf(ring);
  // The same first face walked to a last face it reaches gives its chain.
  const DimensionRun reached = runDimensionScript(std::string(kRoomWalls) +
                                                  planDimensions("1008", "4", "400,-100\n400,15\n785,300\nN\n"));
  EXPECT_EQ(reached.of("DIM").size(), 1u) << transcriptOf(reached);
  const DimensionRun perpendicular = runDimensionScript(
      std::string(kRoomWalls) + planDimensions("1008", "4", "400,-100\n815,300\n*cancel*\n"));
  EXPECT_TRUE(perpendicular.shows("\nThe selected line is perpendicular to the dimension line angle"))
      << transcriptOf(perpendicular);
  EXPECT_TRUE(perpendicular.of("DIM").empty());
}

TEST(RoomDimensions, EachLineThroughTheRoomDimensionsItAndALineBesideItSaysSo) {
  const DimensionRun run = runDimensionScript(std::string(kRoomWalls) +
                                              "TRLVDPROOM\n> click 1003\n> click 1008\n> ok\n"
                                              "400,300\nN\n600,300\nN\n2000,300\n\n");
  EXPECT_EQ(run.of("DIM"), (Rows{"DIM TRLV2DDIM_R$0 rotated 90.0 400.0,585.0 400.0,15.0",
                                 "DIM TRLV2DDIM_R$0 rotated 90.0 600.0,15.0 600.0,585.0"}))
      << transcriptOf(run);
  EXPECT_TRUE(run.shows("\nThere are not facades that intersects with the dimension direction")) << transcriptOf(run);
}

TEST(RoomDimensions, ALineOnAnUpperFloorRunsOnThatFloor) {
  // The point typed in plan is taken at the floor's elevation, where its faces lie.
  const DimensionRun run = runDimensionScript("TRLVSETVAR\nSQPAV\n300\n" + std::string(kRoomWalls) +
                                              "TRLVDPROOM\n> click 1003\n> ok\n400,300\nN\n\n");
  const Rows dims = run.of("DIM");
  ASSERT_EQ(dims.size(), 1u) << transcriptOf(run);
  EXPECT_EQ(dims[0].rfind("DIM TRLV2DDIM_R$300 rotated 90.0 ", 0), 0u) << dims[0];
}

}  // namespace
}  // namespace trlv::test
