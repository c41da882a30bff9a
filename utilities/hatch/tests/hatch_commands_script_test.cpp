// The hatch commands through the shell: the transcript and the saved drawing's hatches as
// ezdxf reads them (data/hatches.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

// Drives the hatch commands with typed scripts and checks two texts for each: the transcript of
// the session and a listing of the hatches in the saved drawing. Each test is a table of cases run
// by the same loop. The tables cover the free 3D hatch, the floor hatch of a room and the wall
// hatch, with refused input beside the normal results. Coordinates are compared as text, so a
// change in vertex order or start point shows up as a failure.
struct Case {
  const char* name;
  std::string script;
  std::vector<std::string> shown;    // in the transcript
  std::vector<std::string> present;  // lines of the hatches read
  // Looked for in the hatch listing, not in the transcript; a plain HATCH here means that the
  // command made no hatch.
  std::vector<std::string> absent;
};

// The normals can be checked by hand. The vertical boundary runs along x and then up z, which
// gives (0,-1,0). The sloped one starts with (0,100,100) and then (100,0,0), whose cross product
// points down, so the expected (0,-0.7071,0.7071) shows that it was turned up. Its length is 1, as
// 0.7071 is 1 over the root of 2.
TEST_F(UtilitiesScriptTest, Hatch3DMakesAFreeHatchInThePlaneOfItsBoundary) {
  // In the case of kept values the second run only confirms the dialog, and the expected line
  // includes the start (0,200,0), so the first hatch cannot satisfy it.
  const std::vector<Case> cases = {
      {"two points are not enough", "TRLVHATCH3D\n0,0\n10,0\n\n", {"\nThere are not enough points"}, {}, {"HATCH"}},
      {"three aligned first points", "TRLVHATCH3D\n0,0\n10,0\n20,0\n20,10\n\n", {"\nThe first three points must not be aligned"}, {},
       {"HATCH"}},
      {"Enter at the first point makes nothing", "TRLVHATCH3D\n\n", {}, {}, {"HATCH"}},
      {"a flat square with the defaults, an island of two points dropped and one of four kept",
       "TRLVHATCH3D\n0,0\n100,0\n100,100\n0,100\n\n20,20\n30,20\n\n20,20\n40,20\n40,40\n20,40\n\n\n",
       {"3D Hatch", "Select the external perimeter of the area to hatch:", "Specify the first point of the hatch boundary:",
        "[Undo]Point number 2:", "\nThere are not enough points", "Specify the first point of the hatch island:"},
       {"HATCH model layer=HATCH3D pattern=ANSI31 scale=4 angle=0 normal=(0,0,1) elevation=0 xdata= paths=2 "
        "[(0,0,0) (100,0,0) (100,100,0) (0,100,0) (0,0,0)] [(20,20,0) (40,20,0) (40,40,0) (20,40,0) (20,20,0)]"},
       {"TRLV5$_$TRATTEGGI-"}},
      {"a vertical boundary: the normal lies in plan",
       "TRLVHATCH3D\n0,0,0\n100,0,0\n100,0,50\n0,0,50\n\n\n", {},
       {"normal=(0,-1,0)", "xdata= paths=1 [(0,0,0) (100,0,0) (100,0,50) (0,0,50) (0,0,0)]"}, {"TRLV5$_$TRATTEGGI-"}},
      {"a sloped boundary given clockwise: the normal points up",
       "TRLVHATCH3D\n0,0,0\n0,100,100\n100,100,100\n100,0,0\n\n\n", {}, {"normal=(0,-0.7071,0.7071)", "paths=1 "}, {}},
      {"the dialog's values are kept for the next time",
       "TRLVHATCH3D\n> set 1026 8\n> set 107 MYHATCH\n> ok\n0,0\n100,0\n100,100\n\n\nTRLVHATCH3D\n> ok\n0,200\n100,200\n100,300\n\n\n",
       {}, {"HATCH model layer=MYHATCH pattern=ANSI31 scale=8 angle=0 normal=(0,0,1) elevation=0 xdata= paths=1 [(0,200,0)"}, {}},
      {"Cancel in the dialog", "TRLVHATCH3D\n> cancel\n", {"[dialog 170 ended: Cancel]"}, {}, {"HATCH"}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share the checks below.
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/hatch/tests/data/hatches.py");
    // The third argument holds for every case: no command may answer that it is not available yet.
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

// Three paths are expected: the room and two islands, one of them touching the outline at x 0. The
// corners (450,100,0) and (250,200,0) must be missing, as they belong to islands that are left
// out. The last case changes the 3D hatch's scale to 9 and cancels, then expects the floor hatch
// at its own scale 4.
TEST_F(UtilitiesScriptTest, HfloorHatchesTheRoomsPickedWithTheIslandsInsideThem) {
  const std::string drawing = folder.file("room.dxf");
  // The script must print nothing; any output stops the test here, because the cases below need
  // the drawing.
  ASSERT_EQ(trlvhost::test::runEzdxfScript("utilities/hatch/tests/data/room_drawing.py", {drawing}).output, "");
  // The room's outline starts where its trace began: its corners are checked, not their order.
  const std::string room = "paths=3 [(";
  const std::vector<Case> cases = {
      {"the islands inside, also one touching the outline, are holes; one reaching outside and one of another floor are not",
       "TRLVHFLOOR\n200,50\n\n",
       {"Floor Hatch", "Pick internal point of a room or Enter to exit:"},
       {"HATCH model layer=TRLVHATCHFLOOR$0 pattern=ANGLE scale=4 angle=0 normal=(0,0,1) elevation=0 xdata= " + room,
        "(400,300,0) (0,300,0)", "0)] [(100,100,0) (150,100,0) (150,150,0) (100,150,0) (100,100,0)] [(0,200,0) (50,200,0) (50,250,0) (0,250,0) (0,200,0)]"},
       {"(450,100,0)", "(250,200,0)", "TRLV5$_$TRATTEGGI-"}},
      {"a point outside every room, then the same room twice", "TRLVHFLOOR\n1000,1000\n200,50\n300,250\n\n",
       {"\nThe specified point is not inside a room"}, {room, "0)]\nHATCH model layer=TRLVHATCHFLOOR$0 pattern=ANGLE scale=4 angle=0 normal=(0,0,1) elevation=0 xdata= " + room}, {}},
      {"its own settings, not those of the 3D hatch", "TRLVHATCH3D\n> set 1026 9\n> cancel\nTRLVHFLOOR\n> set 102 ANSI31\n> ok\n200,50\n\n",
       {"[dialog 170 \"Floor Hatch\"]\n  6 button \"Pattern ...\"\n  102 edit \"ANGLE\""}, {"pattern=ANSI31 scale=4 "}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlike in the other two tests, each run is given the prepared drawing.
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/hatch/tests/data/hatches.py", drawing);
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

// The floor at 300: a straight wall 30 thick from (0,0) to (600,0) with a window and a door,
// a curved wall (half a circle about (200,-500)) after a straight piece, a free line 3 beside
// the straight wall's outer face and one far from every wall.
const std::string kWalls =
    "TRLVSETVAR\nSQPAV\n300\nTRLVSETVAR\nMDPLINESTART\n30\nTRLVSETVAR\nMDPLINEEND\n30\n"
    "TRLVWALLD\n0,0\n600,0\n\nTRLVOBJECT\nWINDOW\n200,15\n100\n\nTRLVOBJECT\nDOOR\n400,15\n150\n\n"
    "TRLVWALLD\n0,-500\n100,-500\nArc\n200\n100\n0\n\nLINE\n0,-18\n600,-18\n\nLINE\n0,-300\n600,-300\n\n";

// A roof slab over the straight wall rising along x: 450 over x 0, 650 over x 400.
const std::string kRoof =
    "TRLVR3D\n> uncheck 1027\n> ok\n-50,-50,425\n450,-50,675\n450,50,675\n-50,50,425\n\n\n\n*cancel*\n";

// Stops short of OK so that a case can still change controls before it confirms. With the floor at
// 300, the values 0 and 270 give the expected face from 300 to 570.
const std::string kWallHatch = "TRLVHWALL\n> set 102 ANSI31\n> set 103 0\n> set 104 270\n";

// The straight face lies at y -15, half the wall's thickness of 30 from its axis; along the normal
// (0,-1,0) that reads as elevation 15. The curved wall is picked at (200,-615), which is 100 plus
// 15 from its centre. The roof rises 0.5 per unit of x from 450, so it meets the top limit 570 at
// x 240 and the window's upper edge 530 at x 160, the two corners expected.
TEST_F(UtilitiesScriptTest, HwallHatchesWallFacesBetweenTheirBottomAndTopLessTheirOpenings) {
  const std::string block = "layer=3DWALLS_H pattern=ANSI31 scale=2 angle=0 ";
  // In the first case the outline has eight edges and the window four, yet nine lines are
  // expected: not every hatched edge is drawn. In the roof case the absent heights 580, 600 and
  // 650 would appear if the top followed the roof beyond 570.
  const std::vector<Case> cases = {
      {"a straight face from 300 to 570, picked beside the wall: the window a hole, the door a notch at the base",
       kWalls + kWallHatch + "> ok\n50,-18\n\n",
       {"[dialog 171 \"Wall hatch\"]"},
       {block + "normal=(0,-1,0) elevation=15 xdata= paths=2 [(450,-15,300) (600,-15,300) (600,-15,570) (0,-15,570) (0,-15,300) "
                "(370,-15,300) (370,-15,510) (450,-15,510) (450,-15,300)] [(220,-15,530) (100,-15,530) (100,-15,390) (220,-15,390) (220,-15,530)]",
        "LINES *U3 layer=3DWALLS_H_c count=9", "INSERT *U3 layer=TRLV3DWALLS_H$300 xdata=TRLV5$_$TRATTEGGI-"},
       {}},
      {"a curved face: facets over the same heights, lines only along base and top",
       kWalls + kWallHatch + "> ok\n200,-615\n\n", {},
       {"(85.9825,-515,300) (88.6356,-528.688,300) (88.6356,-528.688,570) (85.9825,-515,570) (85.9825,-515,300)]",
        "(314.982,-502.055,300) (315,-500,300) (315,-500,570) (314.982,-502.055,570) (314.982,-502.055,300)]",
        "LINES *U4 layer=3DWALLS_H_c count=2"},
       {"count=1\n", "count=3", "count=4"}},
      {"variable height without coverings", kWalls + kWallHatch + "> check 1236\n> ok\n50,-18\n\n",
       {"\nIn the drawing there are not valid covering slabs\nSelect a line or arc of the wall face to hatch:"}, {}, {"HATCH"}},
      {"variable height under a sloped roof: the top follows it, stops at 570 and cuts into the window",
       kWalls + kRoof + kWallHatch + "> check 1236\n> ok\n50,-18\n\n", {},
       {"(0,-15,450) (0,-15,300) (370,-15,300)", "(600,-15,300) (600,-15,570) (450,-15,570) (240,-15,570) (160,-15,530)"},
       {",580)", ",600)", ",650)"}},
      {"a pick on no wall", kWalls + kWallHatch + "> ok\n300,-300\n\n", {"\nThe selected object is not a line or arc representing a wall"}, {},
       {"HATCH"}},
  };
  // Every case builds its walls anew through its own script, so no case depends on what another
  // left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/hatch/tests/data/hatches.py");
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

}  // namespace
}  // namespace trlv::test
