// The junction cleanup commands as a user runs them through the shell on wall lines of floor
// 0, with the saved drawing read by ezdxf line by line.
#include <gtest/gtest.h>

#include <string>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::ScriptRun;

// Types whole command sessions into the shell and compares the saved drawing, written out as text,
// with the expected lines. Each newline in a script acts as Enter, and an empty line ends a LINE
// command or a selection. This prefix makes the wall layer current, so it has to come before any
// LINE. The expected text gives each entity's type, layer and end points, and where whole texts
// are compared the order of the entities counts too.
constexpr const char* kWallLayer = "-LAYER\nNew\nTRLV2DWALLS$0\nSet\nTRLV2DWALLS$0\n\n";

// LINEs from each pair of points, on the wall layer, then the commands.
ScriptRun runOnLines(const std::string& lines, const std::string& commands) {
  // The prefix comes first so that the lines land on the wall layer, and the commands last so that
  // they find the lines drawn.
  return trlv::test::runWallScript(kWallLayer + lines + commands, "wall_entities.py");
}

TEST(JunctionCleanupScript, EachCommandEditsTheLinesOfItsJunction) {
  // Both lines and commands are typed input; result is the text of the whole drawing afterwards,
  // so a leftover or missing line also fails the case.
  struct Case {
    const char* name;
    const char* lines;
    const char* commands;
    const char* result;
  };
  // In the JOINWALL case the pick at (99, 0) is near the end at x = 100, so the other line is cut
  // from 105 to 100 and a closing line joins the two ends. In CLEANL the outer lines meet at (100,
  // 0) and the inner ones at (90, 10), so the ends at 120 and 95 are shortened. In CLEANX each of
  // the four lines loses its stretch from -10 to 10 and leaves two pieces, which makes eight.
  const Case cases[] = {
      {"ULINES joins two lines on one axis", "LINE\n0,0\n10,0\n\nLINE\n15,0\n20,0\n\n",
       "TRLVULINES\n5,0\n17,0\n\n", "LINE TRLV2DWALLS$0 (0,0,0) (20,0,0) -\n"},
      {"JOINWALL closes the end at the picked side and trims the other", "LINE\n0,0\n100,0\n\nLINE\n0,30\n105,30\n\n",
       "TRLVJOINWALL\n99,0\n50,30\n",
       "LINE TRLV2DWALLS$0 (0,0,0) (100,0,0) -\nLINE TRLV2DWALLS$0 (0,30,0) (100,30,0) -\n"
       "LINE TRLV2DWALLS$0 (100,0,0) (100,30,0) -\n"},
      {"CLEANL meets at the outer and the inner corner",
       "LINE\n0,0\n120,0\n\nLINE\n0,10\n95,10\n\nLINE\n100,-20\n100,100\n\nLINE\n90,5\n90,100\n\n",
       "TRLVCLEANL\nC\n-1,-25\n130,110\n\n",
       "LINE TRLV2DWALLS$0 (0,0,0) (100,0,0) -\nLINE TRLV2DWALLS$0 (0,10,0) (90,10,0) -\n"
       "LINE TRLV2DWALLS$0 (100,100,0) (100,0,0) -\nLINE TRLV2DWALLS$0 (90,100,0) (90,10,0) -\n"},
      {"CLEANT with three lines opens the through side", "LINE\n-100,0\n100,0\n\nLINE\n-10,50\n-10,5\n\nLINE\n10,50\n10,5\n\n",
       "TRLVCLEANT\nC\n-20,-2\n20,20\n\n",
       "LINE TRLV2DWALLS$0 (-100,0,0) (-10,0,0) -\nLINE TRLV2DWALLS$0 (-10,50,0) (-10,0,0) -\n"
       "LINE TRLV2DWALLS$0 (10,50,0) (10,0,0) -\nLINE TRLV2DWALLS$0 (100,0,0) (10,0,0) -\n"},
      {"CLEANT with four lines opens the through wall's near side",
       "LINE\n-100,0\n100,0\n\nLINE\n-100,-20\n100,-20\n\nLINE\n-10,50\n-10,-5\n\nLINE\n10,50\n10,-5\n\n",
       "TRLVCLEANT\nC\n-20,-25\n20,20\n\n",
       "LINE TRLV2DWALLS$0 (-100,0,0) (-10,0,0) -\nLINE TRLV2DWALLS$0 (-100,-20,0) (100,-20,0) -\n"
       "LINE TRLV2DWALLS$0 (-10,0,0) (-10,50,0) -\nLINE TRLV2DWALLS$0 (10,0,0) (10,50,0) -\n"
       "LINE TRLV2DWALLS$0 (100,0,0) (10,0,0) -\n"},
      {"CLEANT with four lines that all overlap: the wall ending nearest the junction abuts",
       "LINE\n-100,0\n100,0\n\nLINE\n-100,-20\n100,-20\n\nLINE\n-10,50\n-10,-30\n\nLINE\n10,50\n10,-30\n\n",
       "TRLVCLEANT\nC\n-20,-25\n20,20\n\n",
       "LINE TRLV2DWALLS$0 (-100,0,0) (-10,0,0) -\nLINE TRLV2DWALLS$0 (-100,-20,0) (100,-20,0) -\n"
       "LINE TRLV2DWALLS$0 (-10,0,0) (-10,50,0) -\nLINE TRLV2DWALLS$0 (10,0,0) (10,50,0) -\n"
       "LINE TRLV2DWALLS$0 (100,0,0) (10,0,0) -\n"},
      {"CLEANX gives eight lines",
       "LINE\n-100,-10\n100,-10\n\nLINE\n-100,10\n100,10\n\nLINE\n-10,-100\n-10,100\n\nLINE\n10,-100\n10,100\n\n",
       "TRLVCLEANX\nC\n-20,-20\n20,20\n\n",
       "LINE TRLV2DWALLS$0 (-100,-10,0) (-10,-10,0) -\nLINE TRLV2DWALLS$0 (-100,10,0) (-10,10,0) -\n"
       "LINE TRLV2DWALLS$0 (-10,-100,0) (-10,-10,0) -\nLINE TRLV2DWALLS$0 (10,-100,0) (10,-10,0) -\n"
       "LINE TRLV2DWALLS$0 (100,-10,0) (10,-10,0) -\nLINE TRLV2DWALLS$0 (100,10,0) (10,10,0) -\n"
       "LINE TRLV2DWALLS$0 (-10,100,0) (-10,10,0) -\nLINE TRLV2DWALLS$0 (10,100,0) (10,10,0) -\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runOnLines(c.lines, c.commands);
    // The transcript is printed on a mismatch to show how the shell answered each typed line.
    EXPECT_EQ(run.drawing, c.result) << run.transcript;
  }
}

// Two lines are too few for CLEANT and five too many for CLEANX, and each message ends with the
// number of lines selected.
TEST(JunctionCleanupScript, TooManyOrTooFewLinesChangeNothing) {
  const std::string lines = "LINE\n0,0\n10,0\n\nLINE\n0,10\n10,10\n\n";
  ScriptRun run = runOnLines(lines, "TRLVCLEANT\nC\n-1,-1\n20,20\n\n");
  expectShown(run.transcript, "\nThere are not enough lines:2");
  EXPECT_EQ(run.drawing, "LINE TRLV2DWALLS$0 (0,0,0) (10,0,0) -\nLINE TRLV2DWALLS$0 (0,10,0) (10,10,0) -\n");
  // A new run draws its lines again, so the two from above plus these three make five, all inside
  // the window from (-1, -1) to (20, 50).
  run = runOnLines(lines + "LINE\n0,20\n10,20\n\nLINE\n0,30\n10,30\n\nLINE\n0,40\n10,40\n\n",
                   "TRLVCLEANX\nC\n-1,-1\n20,50\n\n");
  expectShown(run.transcript, "\nToo much lines:5");
}

// The pick at (55, 50) lies on the circle of radius 5 about (50, 50), and (5, 0) is given twice.
// Each refusal leaves the command waiting for another pick, so (17, 0) still completes the pair.
TEST(JunctionCleanupScript, ULinesRefusesAnotherEntityAndTheSameLineTwice) {
  ScriptRun run = runOnLines("LINE\n0,0\n10,0\n\nCIRCLE\n50,50\n5\nLINE\n15,0\n20,0\n\n",
                             "TRLVULINES\n55,50\n5,0\n5,0\n17,0\n\n");
  expectShown(run.transcript, "\nSelected entity is not a line");
  expectShown(run.transcript, "\nYou have selected the first line twice");
  // The drawing also received a circle, so the joined line is searched for in the text instead of
  // comparing all of it.
  EXPECT_NE(run.drawing.find("LINE TRLV2DWALLS$0 (0,0,0) (20,0,0) -\n"), std::string::npos) << run.drawing;
}

}  // namespace
