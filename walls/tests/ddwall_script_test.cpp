// DDWALL as a user runs it through the shell, on a drawing written by ezdxf: two wall sides of
// heights 300 and 320 and a side without settings, picked at "Command:" before and while the
// dialog is open; the settings written, as ezdxf reads the saved drawing.
#include <gtest/gtest.h>

#include <string>

#include "wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::readByEzdxf;

constexpr const char* kWriteDrawing = R"(
import sys
doc = ezdxf.new("R2000")
for app in ("TRLV5$_$DATITIPOMURO-", "TRLV5$_$DDMURO-"):
    doc.appids.new(app)
doc.layers.add("TRLV2DWALLS$0")
doc.layers.add("NOTES")
msp = doc.modelspace()
def side(y, height=None):
    line = msp.add_line((0, y, 0), (400, y, 0), dxfattribs={"layer": "TRLV2DWALLS$0"})
    line.set_xdata("TRLV5$_$DATITIPOMURO-", [(1000, "Brick 30")])
    if height is not None:
        line.set_xdata("TRLV5$_$DDMURO-", [(1040, height), (1040, 5.0), (1070, 1), (1040, 0.0), (1070, 0)])
side(0, 300.0)
side(30, 320.0)
side(100)
msp.add_line((0, 200, 0), (400, 200, 0), dxfattribs={"layer": "NOTES"})
doc.saveas(sys.argv[1])
)";

using trlv::test::ScriptRun;

// The drawing's sides as the reader prints them.
ScriptRun runOnSides(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("sides.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written = trlvhost::test::runEzdxf(kWriteDrawing, {drawing});
  EXPECT_EQ(written.status, 0) << written.output;
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, readByEzdxf("wall_side_settings.py", saved)};
}

// The two sides picked before DDWALL show their shared settings and "*VARIES*" for the
// height; Apply writes the offset typed and keeps both heights. A second DDWALL only says
// so; a pick while the dialog is open makes the third side its selection; 0 typed is
// refused, "By floor" writes 0.
TEST(DDWallScript, TheDialogEditsThePickedSidesAndFollowsANewPick) {
  const ScriptRun run = runOnSides(
      "200,0\n"
      "200,30\n"
      "200,200\n"
      "TRLVDDWALL\n"
      "> set 1002 7\n"
      "> click 1230\n"
      "TRLVDDWALL\n"
      "200,100\n"
      "> set 1036 0\n"
      "> click 1230\n"
      "> ok\n"
      "> check 1228\n"
      "> click 1230\n"
      "> click 1229\n");
  expectShown(run.transcript, "  1036 edit \"*VARIES*\"\n  1228 check [ ] \"By floor\"\n");
  expectShown(run.transcript, "  1002 edit \"5\"\n");
  expectShown(run.transcript, "  1029 radio (o) \"&Bottom\"\n");
  expectShown(run.transcript, "\nYou have already active a dialog box 3D wall settings");
  expectShown(run.transcript, "[message box (OK): Invalid value for wall height]");
  expectShown(run.transcript, "[dialog 156 closed]");
  EXPECT_EQ(run.drawing,
            "LINE TRLV2DWALLS$0 (0,0) 1040:300 1040:7 1070:1 1040:0 1070:0\n"
            "LINE TRLV2DWALLS$0 (0,30) 1040:320 1040:7 1070:1 1040:0 1070:0\n"
            "LINE TRLV2DWALLS$0 (0,100) 1040:0 1040:0 1070:0 1040:0 1070:0\n"
            "LINE NOTES (0,200) -\n");
}

}  // namespace
