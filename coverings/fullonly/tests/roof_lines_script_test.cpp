// ROOFL, ROOFFUNL and FPSLAB as a user drives them through the shell on drawings of coverings
// written by ezdxf, the saved LINEs read back by ezdxf (coverings/tests/data/line_entities.py).
#include <string>
#include <vector>

#include "coverings/tests/covering_script.h"

namespace trlv::test {
namespace {

// A pitch rising 100 % from y = 0 (z 275) to y = 400 (z 675): z = 275 + y.
constexpr const char* kPitch = "0,0,275;500,0,275;500,400,675;0,400,675";
// The same plane over a U: a notch from x 200 to 300 down to y = 200.
constexpr const char* kNotchedPitch =
    "0,0,275;500,0,275;500,400,675;300,400,675;300,200,475;200,200,475;200,400,675;0,400,675";
constexpr const char* kNoCoverings = "\nIn the drawing there are not valid covering slabs";

struct RoofRun {
  std::string transcript;
  std::string lines;  // one line of the reader per LINE
};

RoofRun runRoofLines(const std::string& script, const std::vector<std::string>& coverings) {
  CoveringScriptRun run = runOnCoverings(script, coverings, "coverings/tests/data/line_entities.py");
  std::string lines;
  for (const std::string& line : run.lines) lines += line + "\n";
  return {run.transcript, lines};
}

TEST(RoofLinesScript, TheCutAtTheHeightAboveTheFloorGivesALinePerCoveringItCrosses) {
  struct Case {
    const char* name;
    std::vector<std::string> coverings;
    const char* script;
    const char* lines;
  };
  const Case cases[] = {
      {"floor 300 and 180: the cut at 480", {kPitch}, "(trlvsetvar \"SQPAV\" 300)\nTRLVROOFL\n180\n",
       "HELPLINES (0,205,480) (500,205,480)\n"},
      {"a typed height is kept, Enter takes it", {kPitch}, "TRLVROOFL\n300\nTRLVROOFL\n\n",
       "HELPLINES (0,25,300) (500,25,300)\nHELPLINES (0,25,300) (500,25,300)\n"},
      {"functional lines lie on the floor, on its layer", {kPitch},
       "(trlvsetvar \"SQPAV\" 300)\nTRLVROOFFUNL\n100\n", "TRLV2DFUNL$300 (0,125,300) (500,125,300)\n"},
      {"a concave outline gives the pieces inside it", {kNotchedPitch}, "TRLVROOFL\n300\n",
       "HELPLINES (0,25,300) (500,25,300)\n"},
      {"cut across the notch", {kNotchedPitch}, "TRLVROOFL\n575\n",
       "HELPLINES (0,300,575) (200,300,575)\nHELPLINES (300,300,575) (500,300,575)\n"},
      {"a flat slab beside the pitch gives none", {kPitch, "600,0,500;900,0,500;900,400,500;600,400,500"},
       "TRLVROOFL\n300\n", "HELPLINES (0,25,300) (500,25,300)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoofRun run = runRoofLines(c.script, c.coverings);
    EXPECT_EQ(run.lines, c.lines) << run.transcript;
  }
}

TEST(RoofLinesScript, WithoutACoveringTheCutCrossesNothingIsMadeAndSaidSo) {
  struct Case {
    const char* name;
    std::vector<std::string> coverings;
    const char* script;
  };
  const Case cases[] = {
      {"a flat slab above the cut", {"0,0,500;500,0,500;500,400,500;0,400,500"}, "TRLVROOFL\n300\n"},
      {"a pitch wholly above the cut, its plane cut outside it", {kPitch}, "TRLVROOFL\n\n"},
      {"a pitch wholly below the cut", {kPitch}, "TRLVROOFL\n700\n"},
      {"a girder, which is left out", {std::string(kPitch) + "|4"}, "TRLVROOFL\n300\n"},
      {"an empty drawing", {}, "TRLVROOFFUNL\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoofRun run = runRoofLines(c.script, c.coverings);
    EXPECT_NE(run.transcript.find(kNoCoverings), std::string::npos) << run.transcript;
    EXPECT_EQ(run.lines, "");
  }
}

TEST(RoofLinesScript, ACancelledHeightDrawsNothingAndKeepsTheStoredOne) {
  const RoofRun run = runRoofLines("TRLVROOFL\n300\nTRLVROOFL\n*cancel*\nTRLVROOFL\n\n", {kPitch});
  EXPECT_NE(run.transcript.find("construction lines<300.00>:*Cancel*"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("construction lines<300.00>:\n"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.lines, "HELPLINES (0,25,300) (500,25,300)\nHELPLINES (0,25,300) (500,25,300)\n");
}

TEST(RoofLinesScript, ProjectedPointsAreJoinedInOrderOnThePitch) {
  // Two vertical lines, a repeated second point refused, a line parallel to the pitch
  // reported, then a third projection: two construction lines on the plane z = 275 + y.
  const RoofRun run = runRoofLines(
      "TRLVFPSLAB\n250,0\n100,100,0\n100,100,1000\n200,100,0\n200,100,0\n200,100,1000\n"
      "0,0,0\n500,0,0\n300,50\n300,50,10\n\n",
      {kPitch});
  EXPECT_NE(run.transcript.find("\nThe second point cannot be the same as the first one"), std::string::npos);
  EXPECT_NE(run.transcript.find("\nThe specified segment does not project a point on the slab!"), std::string::npos);
  EXPECT_EQ(run.lines, "HELPLINES (100,100,375) (200,100,375)\nHELPLINES (200,100,375) (300,50,325)\n");
}

TEST(RoofLinesScript, OneProjectionDrawsNoLineAndOnlyASlabIsTaken) {
  // A Z-profile is no roof slab: it is refused and the pitch picked after it.
  const RoofRun run = runRoofLines("TRLVFPSLAB\n1250,0\n250,0\n100,100,0\n100,100,1\n\n",
                                   {"1000,0,0;1500,0,0;1500,400,0;1000,400,0|20", kPitch});
  EXPECT_NE(run.transcript.find("\nThe selected object is not a slab"), std::string::npos) << run.transcript;
  EXPECT_NE(run.transcript.find("the lines:250,0"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.lines, "");
}

}  // namespace
}  // namespace trlv::test
