// The layer, property and geometry utilities through the shell, one table of scripted cases:
// each case's transcript messages and the saved drawing's layers and entities as ezdxf reads
// them.
#include <string>
#include <vector>

#include "utilities_script_fixture.h"

namespace trlv::test {
namespace {

// Layers A, B and "C.D" (a wildcard character in its name) with a line each, the current layer 0 with a line and a text.
const std::string kDrawing =
    "-LAYER\nMake\nA\n\nLINE\n0,0\n10,0\n\n"
    "-LAYER\nMake\nB\n\nLINE\n0,10\n10,10\n\n"
    "-LAYER\nMake\nC.D\n\nLINE\n0,20\n10,20\n\n"
    "-LAYER\nMake\n0\n\nLINE\n0,30\n10,30\n\n"
    "TEXT\n0,40\n2.5\n0\nHello\n\n";

struct Case {
  const char* name;
  std::string script;                 // after kDrawing
  std::vector<std::string> shown;     // in the transcript
  std::vector<std::string> present;   // lines of the saved drawing's state
  std::vector<std::string> absent;    // texts the state must not hold
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"LAYERISO: Enter keeps the picked layers on, in their own colours",
       "TRLVLAYERISO\n5,0\n5,10\n5,0\n\n",
       {},
       {"layer A colour=7 on=1", "layer B colour=7 on=1", "layer 0 colour=7 on=0", "layer C.D colour=7 on=0"},
       {}},
      {"LAYERISO: a cancel gives the colours back and turns nothing off",
       "TRLVLAYERISO\n5,0\n5,20\n*cancel*\n",
       {},
       {"layer A colour=7 on=1", "layer C.D colour=7 on=1", "layer 0 colour=7 on=1"},
       {"on=0"}},
      {"LAYEROFF: the current layer is refused", "TRLVLAYEROFF\n5,30\n",
       {"\nError: Trying to turn off the current layer"}, {"layer 0 colour=7 on=1"}, {"on=0"}},
      {"LAYEROFF: the picked object's layer", "TRLVLAYEROFF\n5,0\n", {}, {"layer A colour=7 on=0", "layer B colour=7 on=1"}, {}},
      {"LAYERFRZ: the current layer is refused", "TRLVLAYERFRZ\n5,30\n",
       {"\nError: Trying to freeze the current layer"}, {}, {"frozen=1"}},
      {"LAYERFRZ: the picked object's layer in model space", "TRLVLAYERFRZ\n5,10\n", {}, {"layer B colour=7 on=1 frozen=1"}, {}},
      {"LAYERDEL: \"*\" is a name, not a pattern", "TRLVLAYERDEL\n*\n", {},
       {"LINE layer=A colour=256 linetype=BYLAYER (0,0,0)-(10,0,0)", "LINE layer=B colour=256 linetype=BYLAYER (0,10,0)-(10,10,0)",
        "LINE layer=0 colour=256 linetype=BYLAYER (0,30,0)-(10,30,0)"},
       {}},
      {"LAYERDEL: a locked layer is emptied and stays locked", "-LAYER\nLOck\nA\n\nTRLVLAYERDEL\nA\n", {},
       {"layer A colour=7 on=1 frozen=0 locked=1", "LINE layer=B"}, {"LINE layer=A"}},
      {"LAYERDEL: the layer of a picked object", "TRLVLAYERDEL\n\n5,20\n", {}, {"LINE layer=A"}, {"LINE layer=C.D"}},
      {"CHANGEL: a typed layer", "TRLVCHANGEL\n5,0\n\nNEW\n", {}, {"LINE layer=NEW colour=256 linetype=BYLAYER (0,0,0)"}, {}},
      {"CHANGEL: the layer of a picked object", "TRLVCHANGEL\n5,0\n\n\n5,10\n", {}, {"LINE layer=B colour=256 linetype=BYLAYER (0,0,0)"}, {}},
      {"CHANGEL: an invalid name changes nothing", "TRLVCHANGEL\n5,0\n\nA<B\n", {"\nInvalid layer name"},
       {"LINE layer=A colour=256 linetype=BYLAYER (0,0,0)"}, {}},
      {"CHANGEC: a colour from the colour dialog, then copied from that object",
       "TRLVCHANGEC\n5,0\n\n\n> set 1000 3\n> ok\nTRLVCHANGEC\n5,10\n\n5,0\n", {},
       {"LINE layer=A colour=3 linetype=BYLAYER (0,0,0)", "LINE layer=B colour=3 linetype=BYLAYER (0,10,0)"}, {}},
      {"CHANGET: a factor of 2 doubles text heights and leaves lines alone", "TRLVCHANGET\n2\n1,41\n5,30\n\n", {},
       {"TEXT layer=0 colour=256 linetype=BYLAYER (0,40,0) h=5 style=Standard 'Hello'",
        "LINE layer=0 colour=256 linetype=BYLAYER (0,30,0)-(10,30,0)"},
       {}},
      {"CHANGET: a height copied from a text", "TEXT\n0,60\n7\n0\nBig\n\nTRLVCHANGET\nHeight\n\n1,61\n1,41\n\n", {},
       {"(0,40,0) h=7 style=Standard 'Hello'"}, {}},
      {"CHANGET: a style missing from the drawing", "TRLVCHANGET\nStyle\nNOSTYLE\n",
       {"\nNOSTYLE: the text style is not defined in this drawing"}, {"h=2.5 style=Standard 'Hello'"}, {}},
  };
  return table;
}

TEST_F(UtilitiesScriptTest, EachUtilityDoesWhatItsCaseSays) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(kDrawing + c.script);
    for (const std::string& text : c.shown) expectShown(r.transcript, text);
    for (const std::string& text : c.present) EXPECT_NE(r.inserts.find(text), std::string::npos) << text << "\n" << r.inserts;
    for (const std::string& text : c.absent) EXPECT_EQ(r.inserts.find(text), std::string::npos) << text << "\n" << r.inserts;
    EXPECT_EQ(r.transcript.find("not available yet"), std::string::npos);
  }
}

TEST_F(UtilitiesScriptTest, ChangeltReadsTheLinetypeFileOnlyForAMissingLinetype) {
  folder.write("ACADISO.LIN", "*TESTLT,Test line __ . __\nA,5,-1,0,-1\n");
  const ScriptRun first = runState(kDrawing + "TRLVCHANGELT\n5,0\n\nTESTLT\n");
  EXPECT_NE(first.inserts.find("LINE layer=A colour=256 linetype=TESTLT"), std::string::npos) << first.inserts;
  // Without the file the linetype now in the drawing is still given; a missing one is not.
  std::remove(folder.file("ACADISO.LIN").c_str());
  const std::string kept = folder.file("first.dxf");
  std::rename(folder.file("saved.dxf").c_str(), kept.c_str());
  auto second = trlvhost::test::runShellScript(
      "TRLVCHANGELT\n5,10\n\nTESTLT\nTRLVCHANGELT\n5,20\n\nNOSUCHLT\n",
      {"--support", folder.path(), "--config", folder.file("config"), "--save", folder.file("saved.dxf"), kept});
  EXPECT_EQ(second.exitStatus, trlvhost::kExitOk) << second.out;
  expectShown(second.out, "\nThe linetype NOSUCHLT cannot be found in the file ACADISO.LIN");
  const std::string state = trlvhost::test::runEzdxfScript("utilities/tests/data/drawing_state.py", {folder.file("saved.dxf")}).output;
  EXPECT_NE(state.find("LINE layer=B colour=256 linetype=TESTLT"), std::string::npos) << state;
  EXPECT_NE(state.find("LINE layer=C.D colour=256 linetype=BYLAYER"), std::string::npos) << state;
}

}  // namespace
}  // namespace trlv::test
