// GIRDER as a user drives it through the shell on drawings of slabs written by ezdxf, the
// saved drawing read back by ezdxf girder by girder (data/girder_entities.py says what each
// line holds).
#include <string>
#include <vector>

#include "coverings/tests/covering_script.h"

namespace trlv::test {
namespace {

constexpr const char* kFlatSlab = "0,0,275;500,0,275;500,400,275;0,400,275";
// Rising 100 % from y = 0 (z 275) to y = 400 (z 675).
constexpr const char* kPitch = "0,0,275;500,0,275;500,400,675;0,400,675";

struct GirderRun {
  std::string transcript;
  std::vector<std::string> girders;  // one line of the reader per girder
};

GirderRun runGirders(const std::string& script, const std::vector<std::string>& slabs = {kFlatSlab}) {
  CoveringScriptRun run = runOnCoverings(script, slabs, "coverings/tests/data/girder_entities.py");
  return {run.transcript, run.lines};
}

TEST(GirderScript, TheDefaultsHangTenGirdersAcrossAFlatSlab) {
  GirderRun run = runGirders("TRLVGIRDER\n250,0\n");
  ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
  // Spacing (500 - 20 - 20 - 10) / 9 = 50: the first girder from x 20 to 30, the last from
  // 470 to 480, each across the whole slab, its underside 18 + 80 under the soffit at 275.
  EXPECT_EQ(field(run.girders[0], 2), "(30,0,177)(30,400,177)(20,400,177)(20,0,177)");
  EXPECT_EQ(field(run.girders[9], 2), "(480,0,177)(480,400,177)(470,400,177)(470,0,177)");
  for (const std::string& girder : run.girders) {
    SCOPED_TRACE(girder);
    EXPECT_EQ(field(girder, 0), "GIRDER");
    EXPECT_EQ(field(girder, 1), "4");  // one face layer
    // Underside, four sides and top, every edge visible; no plan lines.
    EXPECT_EQ(girder.substr(girder.find(") ") + 2),
              "3DGIRDER:0 3DGIRDER:0 3DGIRDER:0 3DGIRDER:0 3DGIRDER:0 3DGIRDER:0 lines=0");
  }
}

// A hip roof's triangular pitch: every girder's sides meet a slanted edge's line beyond the
// pitch, so none is hung, and the user is told.
TEST(GirderScript, ARowWithoutAnyGirderThatFitsSaysSo) {
  GirderRun run = runGirders("TRLVGIRDER\n300,0\n", {"0,0,275;600,0,275;300,300,365"});
  EXPECT_TRUE(run.girders.empty());
  EXPECT_NE(run.transcript.find("\nCannot insert girders.\nNo girder crosses the slab from side to side"),
            std::string::npos)
      << run.transcript;
}

TEST(GirderScript, TheRecessMovesTheEndsOnThePickedEdgeOnly) {
  struct Case {
    const char* name;
    const char* recess;
    const char* underside;  // of the first girder
  };
  const Case cases[] = {
      {"recessed inward", "5", "(30,5,177)(30,400,177)(20,400,177)(20,5,177)"},
      {"protruding outward", "-5", "(30,-5,177)(30,400,177)(20,400,177)(20,-5,177)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GirderRun run = runGirders(std::string("TRLVGIRDER\nO\n> set 1249 ") + c.recess + "\n> ok\n250,0\n");
    ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
    EXPECT_EQ(field(run.girders[0], 2), c.underside);
  }
}

TEST(GirderScript, ATypedAngleRunsTheGirdersAcrossItAndAsksForTheRecessEdge) {
  // The bottom edge with the angle 90: the base line runs north from (0, 0) over the whole
  // contour, so the girders run east-west, 20 from the bottom, spacing (400 - 50) / 9.
  GirderRun run = runGirders("TRLVGIRDER\nA\n90\n250,0\n");
  expectShown(run.transcript, "Select the edge of a slab from which calculate recess/protusion or [Options]:");
  ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
  EXPECT_EQ(field(run.girders[0], 2), "(500,30,177)(0,30,177)(0,20,177)(500,20,177)");
  EXPECT_EQ(field(run.girders[9], 2), "(500,380,177)(0,380,177)(0,370,177)(500,370,177)");
}

TEST(GirderScript, RotatedGirdersStandSquareToAPitchAndMeasureAlongIt) {
  // The left edge runs down the 100 % pitch: the row is measured along the slope (565.685),
  // the plan width is 10 cos 45, the first side sin 45 x 18 + cos 45 x 20 from the top.
  // The start grows by the lean of the girder's top, the end does not: the tenth girder would
  // reach 0.66 beyond the low edge and is left out.
  GirderRun run = runGirders("TRLVGIRDER\nO\n> check 1245\n> check 1248\n> ok\n0,200\n", {kPitch});
  ASSERT_EQ(run.girders.size(), 9u) << run.transcript;
  // Underside z: the plane's height (275 + y) less 18 / cos 45 + 80.
  EXPECT_EQ(field(run.girders[0], 2), "(0,366.059,535.603)(500,366.059,535.603)(500,373.13,542.674)(0,373.13,542.674)");
  // Spacing (565.685 - 40 - 7.071) / 9 along the slope, 40.746 in plan.
  EXPECT_EQ(field(run.girders[8], 2), "(0,40.089,209.633)(500,40.089,209.633)(500,47.16,216.705)(0,47.16,216.705)");
  EXPECT_EQ(field(run.girders[0], 9), "lines=4");  // the 2D representation asked in the dialog
}

TEST(GirderScript, GirdersThatEndBeyondTheContourAreLeftOut) {
  // Under a gable outline each side line meets the far roof edge's line beyond that edge.
  GirderRun gable = runGirders("TRLVGIRDER\n250,0\n", {"0,0,275;500,0,275;500,300,275;250,400,275;0,300,275"});
  EXPECT_TRUE(gable.girders.empty()) << gable.girders.front();
  // A sloping far edge: every girder ends on it, each side at its own length.
  GirderRun sloping = runGirders("TRLVGIRDER\n250,0\n", {"0,0,275;500,0,275;500,400,275;0,300,275"});
  ASSERT_EQ(sloping.girders.size(), 10u) << sloping.transcript;
  EXPECT_EQ(field(sloping.girders[0], 2), "(30,0,177)(30,306,177)(20,304,177)(20,0,177)");
}

TEST(GirderScript, WhatCannotCarryGirdersIsReportedAndMakesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> slabs;
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"eleven girders of width 50", {kFlatSlab}, "TRLVGIRDER\nO\n> set 1241 11\n> set 1244 50\n> ok\n250,0\n",
       "\nCannot insert girders.\nSlab edge too short for distances and number of girders"},
      {"a pick inside the slab", {kFlatSlab}, "TRLVGIRDER\n250,200\n", "\nThe selected point is not on an edge"},
      {"a Z-profile, then cancel", {std::string(kFlatSlab) + "|28"}, "TRLVGIRDER\n250,0\n*cancel*\n",
       "\nThe selected object is not a slab"},
      {"a vertical covering", {"0,0,0;500,0,0;500,0,300;0,0,300"}, "TRLVGIRDER\n250,0,150\n",
       "\nThe selected object is not a slab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GirderRun run = runGirders(c.script, c.slabs);
    expectShown(run.transcript, c.message);
    EXPECT_TRUE(run.girders.empty()) << run.girders.front();
  }
}

TEST(GirderScript, TheDialogRefusesWhatTheRowCannotUseAndKeepsTheSettings) {
  struct Case {
    const char* name;
    const char* action;
    const char* message;
  };
  const Case cases[] = {
      {"a negative start", "> set 1239 -1\n", "Distance at start and to the end must be equal or greater then zero"},
      {"a negative end", "> set 1240 -1\n", "Distance at start and to the end must be equal or greater then zero"},
      {"a single girder", "> set 1241 1\n", "Specified value is invalid"},
      {"a layer name the host refuses", "> set 1247 bad?layer\n", "Layer name is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refused, then cancelled: the command ends; the next run still has the defaults.
    GirderRun run = runGirders(std::string("TRLVGIRDER\nO\n") + c.action + "> ok\n> msgbox ok\n> cancel\n" +
                               "TRLVGIRDER\n250,0\n");
    expectShown(run.transcript, c.message);
    ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
    EXPECT_EQ(field(run.girders[0], 2), "(30,0,177)(30,400,177)(20,400,177)(20,0,177)");
  }
}

TEST(GirderScript, RefittedGirdersAreRecutAndHungUnderThePickedSlab) {
  // The second slab lies 50 inside the first at y and 25 higher: the girders are cut to it,
  // hung 98 under it, and their ends on its picked edge recessed by 5.
  const std::vector<std::string> slabs = {kFlatSlab, "0,50,300;500,50,300;500,350,300;0,350,300"};
  GirderRun run = runGirders("TRLVGIRDER\n250,0\nTRLVRGIRDER\n> set 1249 5\n> ok\n250,50\nALL\n\n", slabs);
  // The restricted dialog keeps what the refit cannot change.
  for (const char* disabled : {"1239 edit \"20\" (disabled)", "1240 edit \"20\" (disabled)", "1241 edit \"10\" (disabled)",
                               "1243 edit \"18\" (disabled)", "1244 edit \"10\" (disabled)"}) {
    expectShown(run.transcript, disabled);
  }
  expectShown(run.transcript, "1249 edit \"0\"\n");
  ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
  EXPECT_EQ(field(run.girders[0], 2), "(30,55,202)(30,350,202)(20,350,202)(20,55,202)");
  EXPECT_EQ(field(run.girders[9], 2), "(480,55,202)(480,350,202)(470,350,202)(470,55,202)");
}

TEST(GirderScript, RefitLeavesAloneWhatIsNoGirderOrDoesNotCrossTheSlab) {
  // A slab beside the girders: none crosses it, so each stays as it was; the slabs selected
  // with them are no girders and stay too.
  const std::vector<std::string> slabs = {kFlatSlab, "1000,0,300;1500,0,300;1500,400,300;1000,400,300"};
  GirderRun run = runGirders("TRLVGIRDER\n250,0\nTRLVRGIRDER\n1250,0\nALL\n\n", slabs);
  ASSERT_EQ(run.girders.size(), 10u) << run.transcript;
  EXPECT_EQ(field(run.girders[0], 2), "(30,0,177)(30,400,177)(20,400,177)(20,0,177)");
}

}  // namespace
}  // namespace trlv::test
