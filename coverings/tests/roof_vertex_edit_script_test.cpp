// EDITROOFP as a user drives it through the shell: vertices moved within the covering's plane
// or inserted on its edges, each step rebuilt, the saved coverings read back by ezdxf
// (data/covering_vertices.py).
#include <string>
#include <vector>

#include "coverings/tests/covering_script.h"

namespace trlv::test {
namespace {

// Rising 100 % from y = 0 (z 275) to y = 400 (z 675): z = 275 + y.
constexpr const char* kPitch = "0,0,275;500,0,275;500,400,675;0,400,675";
// Rises 100 % too, here as z = y. It starts 500 to the right of kPitch's edge, so the pick at
// 1250,0 can mean this covering alone.
constexpr const char* kSecondPitch = "1000,0,0;1500,0,0;1500,400,400;1000,400,400";
constexpr const char* kReader = "coverings/tests/data/covering_vertices.py";

// The vertices are dragged by points in plan, and the expected z comes from z = 275 + y at the new
// place. Moving 500,400 to 600,450 gives 275 + 450 = 725, and dragging the inserted 250,0 to
// 250,-50 gives 225.
TEST(RoofVertexEditScript, MovedAndInsertedVerticesStayOnThePlane) {
  struct Case {
    const char* name;
    const char* script;
    const char* pitch;  // the first covering as saved
  };
  const Case cases[] = {
      {"a vertex moved in plan climbs the plane", "TRLVEDITROOFP\n250,0\n500,400,675\n\n500,400\n600,450\n\n",
       "(0,0,275)(500,0,275)(600,450,725)(0,400,675)"},
      {"two vertices moved together, then a second move",
       "TRLVEDITROOFP\n250,0\n0,0,275\n500,0,275\n\n0,0\n0,-100\n0,400,675\n\n0,0\n-50,0\n\n",
       "(0,-100,175)(500,-100,175)(500,400,675)(-50,400,675)"},
      {"an inserted vertex dragged on the plane", "TRLVEDITROOFP\n250,0\nI\n250,0\n250,-50\n\n\n",
       "(0,0,275)(250,-50,225)(500,0,275)(500,400,675)(0,400,675)"},
      {"Insert off an edge adds nothing", "TRLVEDITROOFP\n250,0\nI\n250,200\n\n\n",
       "(0,0,275)(500,0,275)(500,400,675)(0,400,675)"},
      {"a cancelled translation leaves the pitch", "TRLVEDITROOFP\n250,0\n500,400,675\n\n500,400\n*cancel*\n",
       "(0,0,275)(500,0,275)(500,400,675)(0,400,675)"},
      {"the pick-first covering is taken", "250,0\nTRLVEDITROOFP\n500,400,675\n\n500,400\n500,500\n\n",
       "(0,0,275)(500,0,275)(500,500,775)(0,400,675)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoveringScriptRun run = runOnCoverings(c.script, {kPitch}, kReader);
    // The size is asserted, not just expected, because lines[0] is read next.
    ASSERT_EQ(run.lines.size(), 1u) << run.transcript;
    EXPECT_EQ(field(run.lines[0], 0), c.pitch) << run.transcript;
  }
}

// After C the command takes a new pick without being started again. The move from 1500,400 to
// 1500,500 follows the second plane, so z becomes 500, while the first covering must be saved as
// it was.
TEST(RoofVertexEditScript, ChangeGoesOnWithAnotherCovering) {
  CoveringScriptRun run =
      runOnCoverings("TRLVEDITROOFP\n250,0\nC\n1250,0\n1500,400,400\n\n1500,400\n1500,500\n\n", {kPitch, kSecondPitch},
                     kReader);
  ASSERT_EQ(run.lines.size(), 2u) << run.transcript;
  EXPECT_EQ(field(run.lines[0], 0), "(0,0,275)(500,0,275)(500,400,675)(0,400,675)");
  EXPECT_EQ(field(run.lines[1], 0), "(1000,0,0)(1500,0,0)(1500,500,500)(1000,400,400)");
}

TEST(RoofVertexEditScript, WhatCannotBeEditedIsReported) {
  struct Case {
    const char* name;
    std::vector<std::string> coverings;
    const char* script;
    const char* message;
  };
  // The line is drawn at y -200, clear of the pitch, so the pick can find nothing else; the
  // command then asks again and needs the cancel. The three points of the second outline all lie
  // on the x axis and span no plane.
  const Case cases[] = {
      {"a line, then cancel", {kPitch}, "LINE\n0,-200\n500,-200\n\nTRLVEDITROOFP\n250,-200\n*cancel*\n",
       "\nThe selected object is not a slab"},
      {"an outline on one line", {"0,0,0;500,0,0;250,0,0"}, "TRLVEDITROOFP\n100,0\n",
       "\nI cannot calculate the definition plane of the slab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoveringScriptRun run = runOnCoverings(c.script, c.coverings, kReader);
    expectShown(run.transcript, c.message);
  }
}

}  // namespace
}  // namespace trlv::test
