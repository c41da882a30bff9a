// The hatch commands through the shell: the transcript and the saved drawing's hatches as
// ezdxf reads them (data/hatches.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

struct Case {
  const char* name;
  std::string script;
  std::vector<std::string> shown;    // in the transcript
  std::vector<std::string> present;  // lines of the hatches read
  std::vector<std::string> absent;
};

TEST_F(UtilitiesScriptTest, Hatch3DMakesAFreeHatchInThePlaneOfItsBoundary) {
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
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/hatch/tests/data/hatches.py");
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

TEST_F(UtilitiesScriptTest, HfloorHatchesTheRoomsPickedWithTheIslandsInsideThem) {
  const std::string drawing = folder.file("room.dxf");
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
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/hatch/tests/data/hatches.py", drawing);
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, c.absent);
  }
}

}  // namespace
}  // namespace trlv::test
