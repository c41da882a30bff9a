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

// The expected texts are substrings, each searched for on its own from the start, so neither their
// order nor their number is checked. A text may stop early, as "LINE layer=B" does, when the rest
// of the line does not matter.
struct Case {
  const char* name;
  std::string script;                 // after kDrawing
  std::vector<std::string> shown;     // in the transcript
  std::vector<std::string> present;   // lines of the saved drawing's state
  // A short text here covers many lines: "on=0" requires that no layer at all is off, and
  // "frozen=1" that none is frozen.
  std::vector<std::string> absent;    // texts the state must not hold
};

// The picks follow from kDrawing: 5,0 hits the line on A, 5,10 the one on B, 5,20 the one on C.D,
// 5,30 the one on layer 0, and 1,41 the text. An empty line in a script is Enter, which ends a
// selection or takes the default. Moving anything in kDrawing therefore changes what these cases
// pick.
const std::vector<Case>& cases() {
  // Some results worked out. Distances from the origin are 5, 10 and 12, in total 27; from point
  // to point they are 5 and 5, in total 10. Offsetting by 10 takes the line at y 10 to y 20 and
  // the circle of radius 5 to 15, while inward it would need radius -5. The half circle about
  // (30,0) is cut at 90 degrees, then loses 0 to 45, as (37.0711,7.0711) lies at 45 degrees; 45-90
  // and 90-180 remain.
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
      {"ASSIGNZ: lines and block references at 300, a block from z 100", "-INSERT\nBLK.dwg\n20,50,100\n1\n1\n0\nTRLVASSIGNZ\n300\n20.5,50.5\n5,0\n\n",
       {}, {"INSERT layer=0 colour=256 linetype=BYLAYER BLK (20,50,300)", "LINE layer=A colour=256 linetype=BYLAYER (0,0,300)-(10,0,300)"}, {}},
      {"MOVEZ: a selection moved along z", "TRLVMOVEZ\n50\n5,10\n\n", {}, {"LINE layer=B colour=256 linetype=BYLAYER (0,10,50)-(10,10,50)"}, {}},
      {"VPSCALE: refused in model space", "TRLVVPSCALE\n", {"\nThis command cannot be used in model space"}, {}, {}},
      {"VPSCALE: 50 on a viewport 200 high gives a view height of 1000",
       "SETVAR\nTILEMODE\n0\nMVIEW\n0,0\n300,200\nTRLVVPSCALE\n50\n150,0\n\n", {}, {"VIEWPORT layer=0 colour=256 linetype=BYLAYER h=200 view=1000"}, {}},
      // The wall layer 2DWALLS on the floor at 0, as the multi-floor switch names it.
      {"BLA: a sequence across a wall breaks both its lines and nothing beyond",
       "-LAYER\nMake\nTRLV2DWALLS$0\n\nLINE\n0,100\n100,100\n\nLINE\n0,110\n100,110\n\nLINE\n0,130\n100,130\n\n-LAYER\nSet\n0\n\n"
       "TRLVBLA\n50,90\n50,120\n\n",
       {},
       {"LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (0,100,0)-(50,100,0)", "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (50,100,0)-(100,100,0)",
        "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (0,110,0)-(50,110,0)", "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (50,110,0)-(100,110,0)",
        "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (0,130,0)-(100,130,0)"},
       {}},
      {"ADISTANCE: Origin measures from the first point and totals three distances",
       "TRLVDISTANCE\n\n0,0\n3,4\n6,8\n0,0,12\n\n",
       {"\nDistance:5.0000   dx:3.0000    dy:4.0000    dz:0.0000", "\nDistance:10.0000   dx:6.0000    dy:8.0000    dz:0.0000",
        "\nDistance:12.0000   dx:0.0000    dy:0.0000    dz:12.0000", "\nThe overall amount of 3 distances is:",
        "\nTot. Dist:27.0000  Tot. dx:9.0000   Tot. dy:12.0000   Tot. dz:12.0000"},
       {}, {}},
      {"ADISTANCE: Multiple measures from point to point", "TRLVDISTANCE\nMultiple\n0,0\n3,4\n6,8\n\n",
       {"\nDistance:5.0000   dx:3.0000    dy:4.0000    dz:0.0000", "\nDistance:5.0000   dx:3.0000    dy:4.0000    dz:0.0000",
        "\nTot. Dist:10.0000  Tot. dx:6.0000   Tot. dy:8.0000   Tot. dz:0.0000"},
       {}, {}},
      {"OFFSETCL: a line and a circle outward onto the current layer; inside a small circle is refused",
       "CIRCLE\n50,50\n5\nTRLVOFFSETCL\n10\n5,10\n5,30\n55,50\n60,50\n55,50\n51,50\n\n",
       {"\nSpecify the offset distance<10.00>:", "\nCannot offset that object"},
       {"LINE layer=0 colour=256 linetype=BYLAYER (0,20,0)-(10,20,0)", "CIRCLE layer=0 colour=256 linetype=BYLAYER (50,50,0) r=15"},
       {"r=-5"}},
      {"BREAKA: a line cut in two at the point", "TRLVBREAKA\n5,30\n4,30\n", {},
       {"LINE layer=0 colour=256 linetype=BYLAYER (0,30,0)-(4,30,0)", "LINE layer=0 colour=256 linetype=BYLAYER (4,30,0)-(10,30,0)"}, {}},
      {"BREAKA: a text cannot be broken", "TRLVBREAKA\n1,41\n5,30\n4,30\n", {"\nYou can't break this object"}, {"(4,30,0)-(10,30,0)"}, {}},
      {"BREAKX: the part of a line between two points taken out", "TRLVBREAKX\n5,0\n2,0\n7,0\n", {},
       {"LINE layer=A colour=256 linetype=BYLAYER (0,0,0)-(2,0,0)", "LINE layer=A colour=256 linetype=BYLAYER (7,0,0)-(10,0,0)"}, {}},
      {"BREAKA and BREAKX on an arc", "ARC\nC\n30,0\n40,0\n20,0\nTRLVBREAKA\n30,10\n30,10\nTRLVBREAKX\n37.0711,7.0711\n37.0711,7.0711\n40,0\n", {},
       {"ARC layer=0 colour=256 linetype=BYLAYER (30,0,0) r=10 90-180", "ARC layer=0 colour=256 linetype=BYLAYER (30,0,0) r=10 45-90"}, {"0-90"}},
      {"ROTATEAS: from an old reference angle of 0 to a new one of 90", "TRLVROTATEAS\n5,30\n\n0,30\n0\n90\n", {},
       {"LINE layer=0 colour=256 linetype=BYLAYER (0,30,0)-(0,40,0)"}, {}},
      {"ROTSNAP: a line drawn right to left, picked near its right end, gives pi; Enter gives 0",
       "LINE\n10,60\n0,60\n\nTRLVROTSNAP\n9,60\nSETVAR\nSNAPANG\n\nTRLVROTSNAP\n\nSETVAR\nSNAPANG\n\n",
       {"SNAPANG <3.1416>", "SNAPANG <0.0000>"}, {}, {}},
      {"PSURF: four points of a sloped plane on the current layer", "TRLVPSURF\n\n0,0,0\n10,0,0\n10,10,5\n0,10,5\n\n", {},
       {"3DFACE layer=0 colour=256"}, {"3DFACE layer=A"}},
      {"PSURF: two points are too few", "TRLVPSURF\n5,0\n0,0\n1,1\n\n", {"\nYou have to select at least three point"}, {},
       {"3DFACE"}},
  };
  // The table is built at the first call and lives until the program ends, so the reference stays
  // valid for the caller.
  return table;
}

// Every case starts from a new drawing, so no case depends on what an earlier one changed, and the
// table can be reordered or extended freely.
TEST_F(UtilitiesScriptTest, EachUtilityDoesWhatItsCaseSays) {
  // The ASSIGNZ case inserts this block by its file name. One copy serves the whole loop, since
  // the cases share the folder.
  writeLibraryDrawing(folder.file("BLK.dwg"), {});
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // kDrawing ends by closing its TEXT command with layer 0 current, so each script begins at the
    // command prompt and new objects land on layer 0 unless it switches. After runState, the
    // inserts field holds the lines for layers and for entities of other kinds too, not just block
    // references.
    const ScriptRun r = runState(kDrawing + c.script);
    for (const std::string& text : c.shown) expectShown(r.transcript, text);
    for (const std::string& text : c.present) EXPECT_NE(r.inserts.find(text), std::string::npos) << text << "\n" << r.inserts;
    for (const std::string& text : c.absent) EXPECT_EQ(r.inserts.find(text), std::string::npos) << text << "\n" << r.inserts;
    // This is checked for every case because some expect nothing but an unchanged drawing.
    // LAYERDEL with "*" would pass even if the command did no more than print this text.
    EXPECT_EQ(r.transcript.find("not available yet"), std::string::npos);
  }
}

// A drawing holding an old-style 2D polyline from (0,0) to (10,0) and up to (10,10).
void writePolylineDrawing(const std::string& path) {
  // The argument true makes the database build its default contents, among them the model space
  // opened next.
  AcDbDatabase drawing(true);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* polyline = new AcDb2dPolyline(AcDb::k2dSimplePoly, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  // Once appended, the polyline belongs to the database, so it is closed below and not deleted.
  ASSERT_EQ(space->appendAcDbEntity(polyline), Acad::eOk);
  polyline->close();
  // The polyline and the space are both closed before the save, so nothing is still open for
  // writing when the file is made.
  space->close();
  ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

// The polyline has the segments (0,0)-(10,0) and (10,0)-(10,10), so the cases can break within one
// segment, break across the corner, and pick the upright segment alone.
TEST_F(UtilitiesScriptTest, OldStylePolylinesBreakAndGiveTheSnapAngleOfTheirSegment) {
  struct PolylineCase {
    const char* name;
    const char* script;
    // When this is empty, the case is judged by the snap angle in the transcript instead of by the
    // saved drawing.
    std::vector<std::string> present;
  };
  // A cut at (5,0) ends one piece there and starts the other there, which keeps the remaining
  // vertices. Taking out (2,0) to (10,3) also removes the corner (10,0), which lies between them.
  // The newline closing each expected text pins the end of the vertex list, so a piece with an
  // extra vertex at its end does not match.
  const PolylineCase polylineCases[] = {
      {"BREAKA cuts it in two", "TRLVBREAKA\n5,0\n5,0\n",
       {"POLYLINE layer=0 colour=256 linetype=BYLAYER (0,0,0) (5,0,0)\n",
        "POLYLINE layer=0 colour=256 linetype=BYLAYER (5,0,0) (10,0,0) (10,10,0)\n"}},
      {"BREAKX takes the part between the points out", "TRLVBREAKX\n5,0\n2,0\n10,3\n",
       {"POLYLINE layer=0 colour=256 linetype=BYLAYER (0,0,0) (2,0,0)\n",
        "POLYLINE layer=0 colour=256 linetype=BYLAYER (10,3,0) (10,10,0)\n"}},
      {"ROTSNAP takes the picked segment from its end nearer the pick", "TRLVROTSNAP\n10,8\nSETVAR\nSNAPANG\n\n", {}},
  };
  const std::string drawing = folder.file("polyline.dxf");
  // The drawing is written once and opened by each case. The results go to saved.dxf, so the
  // source stays the same for the next case.
  writePolylineDrawing(drawing);
  for (const PolylineCase& c : polylineCases) {
    SCOPED_TRACE(c.name);
    // runState is given only a script, so the shell is started directly here, with the drawing to
    // open as the last argument.
    auto result = trlvhost::test::runShellScript(
        c.script, {"--support", folder.path(), "--config", folder.file("config"), "--save", folder.file("saved.dxf"), drawing});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.out;
    const std::string state = trlvhost::test::runEzdxfScript("utilities/tests/data/drawing_state.py", {folder.file("saved.dxf")}).output;
    for (const std::string& text : c.present) EXPECT_NE(state.find(text), std::string::npos) << text << "\n" << state;
    // The pick (10,8) lies on the upright segment, nearer to (10,10). The direction from that end
    // to (10,0) is straight down, 270 degrees, or 4.7124 in radians. From the other end it would
    // be 1.5708.
    if (c.present.empty()) expectShown(result.out, "SNAPANG <4.7124>");
  }
}

// The two runs differ in whether the file exists: the first has to load the linetype from it, the
// second finds the same linetype already in the drawing.
TEST_F(UtilitiesScriptTest, ChangeltReadsTheLinetypeFileOnlyForAMissingLinetype) {
  // The name after the asterisk is the one the command is given. The file lies in the test's
  // folder, which is also the shell's support folder.
  folder.write("ACADISO.LIN", "*TESTLT,Test line __ . __\nA,5,-1,0,-1\n");
  const ScriptRun first = runState(kDrawing + "TRLVCHANGELT\n5,0\n\nTESTLT\n");
  EXPECT_NE(first.inserts.find("LINE layer=A colour=256 linetype=TESTLT"), std::string::npos) << first.inserts;
  // Without the file the linetype now in the drawing is still given; a missing one is not.
  std::remove(folder.file("ACADISO.LIN").c_str());
  // The second run saves to saved.dxf as well, so the first result is moved to another name and
  // serves as its starting drawing.
  const std::string kept = folder.file("first.dxf");
  std::rename(folder.file("saved.dxf").c_str(), kept.c_str());
  // kDrawing is not repeated, because first.dxf already holds its lines. Both commands run in one
  // session: the first takes the linetype from the drawing, the second asks for one found neither
  // there nor in the removed file.
  auto second = trlvhost::test::runShellScript(
      "TRLVCHANGELT\n5,10\n\nTESTLT\nTRLVCHANGELT\n5,20\n\nNOSUCHLT\n",
      {"--support", folder.path(), "--config", folder.file("config"), "--save", folder.file("saved.dxf"), kept});
  // A linetype that cannot be found is reported to the user but does not make the run fail.
  EXPECT_EQ(second.exitStatus, trlvhost::kExitOk) << second.out;
  expectShown(second.out, "\nThe linetype NOSUCHLT cannot be found in the file ACADISO.LIN");
  const std::string state = trlvhost::test::runEzdxfScript("utilities/tests/data/drawing_state.py", {folder.file("saved.dxf")}).output;
  EXPECT_NE(state.find("LINE layer=B colour=256 linetype=TESTLT"), std::string::npos) << state;
  // The refused change leaves the line on C.D with the linetype it was drawn with.
  EXPECT_NE(state.find("LINE layer=C.D colour=256 linetype=BYLAYER"), std::string::npos) << state;
}

}  // namespace
}  // namespace trlv::test
