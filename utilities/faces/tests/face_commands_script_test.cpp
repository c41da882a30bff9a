// The commands on 3D faces through the shell: the transcript and the saved drawing's faces as
// ezdxf reads them (data/faces.py).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

// A drawing file holding one square 3DFACE of side 100 from the origin, all edges visible.
void writeFaceBlockDrawing(const std::string& path) {
  // The database is built with its default contents, so the model space opened below already
  // exists.
  AcDbDatabase drawing(true);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* face = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100, 100, 0),
                            AcGePoint3d(0, 100, 0), true, true, true, true);
  ASSERT_EQ(space->appendAcDbEntity(face), Acad::eOk);
  // Once appended, the face belongs to the drawing: it is closed here, not deleted. Face and model
  // space are both closed before the drawing is saved.
  face->close();
  space->close();
  ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

// One run of the shell: the script is played, then each text of shown is looked for in the
// transcript and each of present in what the reading script reports. A present text may be just
// part of a line, such as "(0,100,0) edges=0".
struct Case {
  const char* name;
  std::string script;
  std::vector<std::string> shown;    // in the transcript
  std::vector<std::string> present;  // lines of the faces read
};

// A square face at the origin, a triangle above it (corners 3 and 4 equal), a line beside
// them and the block of a square face inserted at (300,0).
const std::string kFaces =
    "3DFACE\n0,0\n100,0\n100,100\n0,100\n\n3DFACE\n0,200\n100,200\n50,300\n\n\n"
    "LINE\n0,500\n100,500\n\n-INSERT\nFACEBLK.dwg\n300,0\n1\n1\n0\n";

// The edges value is group 70, the sum of the bits of the hidden edges. Picks at (99,50) and
// (1,50) hide the second and fourth edges of the square, 2 + 8 = 10. The triangle's third edge has
// no length, since corners 3 and 4 coincide, so the side from (50,300) back to (0,200) is the
// fourth, bit 8.
TEST_F(UtilitiesScriptTest, VisedgeSwitchesTheEdgeWhoseMidpointWasPicked) {
  // The file has to exist before any script runs, because kFaces inserts FACEBLK.dwg. In the block
  // case the pick (350,1) matches the bottom edge only after the block's corners are moved by 300
  // in x; the bit is then read back from the face inside the block.
  writeFaceBlockDrawing(folder.file("FACEBLK.dwg"));
  const std::vector<Case> cases = {
      {"the first edge hidden", kFaces + "TRLVVISEDGE\n50,1\n*cancel*\n", {}, {"3DFACE model layer=0 (0,0,0) (100,0,0) (100,100,0) (0,100,0) edges=1"}},
      {"hidden and shown again", kFaces + "TRLVVISEDGE\n50,1\n50,1\n*cancel*\n", {}, {"(0,100,0) edges=0"}},
      {"two edges of one face", kFaces + "TRLVVISEDGE\n99,50\n1,50\n*cancel*\n", {}, {"(0,100,0) edges=10"}},
      {"a triangle's closing edge is its fourth", kFaces + "TRLVVISEDGE\n26,251\n*cancel*\n", {},
       {"3DFACE model layer=0 (0,200,0) (100,200,0) (50,300,0) (50,300,0) edges=8"}},
      {"a face inside a block", kFaces + "TRLVVISEDGE\n350,1\n*cancel*\n", {},
       {"3DFACE FACEBLK layer=0 (0,0,0) (100,0,0) (100,100,0) (0,100,0) edges=1"}},
      {"a line is no 3DFACE, and the next pick is asked", kFaces + "TRLVVISEDGE\n50,500\n50,1\n*cancel*\n",
       {"\nEntity is not a 3DFACE"}, {"(0,100,0) edges=1"}},
      {"a pick that hits nothing ends the command", kFaces + "TRLVVISEDGE\n500,300\n", {}, {"(0,100,0) edges=0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/faces/tests/data/faces.py");
    // The last list holds texts that must not turn up: "not available yet" is what a command
    // prints when the service it needs was not installed.
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, {});
  }
}

// A wall type like the shipped plastered brick wall whose lines go on the given wall layer:
// loading the wall types makes that layer one of the drawing's wall layers.
void writeWallType(trlvhost::test::TempFolder& folder, const std::string& name, const std::string& layer) {
  std::ifstream shipped(TRLV_TEST_DATA_DIR "/../../../../support/masonry_plastered.mxt");
  ASSERT_TRUE(shipped) << "the shipped wall type";
  std::string text, line;
  // Rows count from 1: rows 1 and 2 take the name, row 5 the layer, and the others are copied.
  // std::getline drops the line end, so it is added back to each row.
  for (int row = 1; std::getline(shipped, line); ++row) text += (row == 1 ? name : row == 2 ? name : row == 5 ? layer : line) + "\n";
  folder.write(name + ".mxt", text);
}

// A room of four wall lines on the floor at 0; 3D faces on an old layer standing on its
// bottom and left sides, one on the bottom side on the floor at 300, and one off the walls.
const std::string kFacades =
    "-LAYER\nMake\nTRLV2DWALLS$0\n\nLINE\n0,0\n400,0\n400,300\n0,300\nC\n"
    "-LAYER\nMake\nTRLVOLD$0\n\n3DFACE\n0,0,0\n400,0,0\n400,0,270\n0,0,270\n\n"
    "3DFACE\n0,0,0\n0,300,0\n0,300,270\n0,0,270\n\n3DFACE\n100,100,0\n200,100,0\n200,100,270\n100,100,270\n\n"
    "-LAYER\nMake\nTRLVOLD$300\n\n3DFACE\n0,0,300\n400,0,300\n400,0,570\n0,0,570\n\n-LAYER\nSet\n0\n\n";

TEST_F(UtilitiesScriptTest, FacadeLayersMoveTheFacesOfOneWallFaceOrOfThePerimeter) {
  // The two layers take the two paths of facadeLayer for 2D walls: TRLVKEEP starts with TRLV and
  // is used as it stands, while 2DOTHER goes through the catalogue and becomes TRLV2DOTHER$0 on
  // the floor at 0.
  writeWallType(folder, "keep_wall", "TRLVKEEP");
  writeWallType(folder, "other_wall", "2DOTHER");
  const std::string bottom = "(0,0,0) (400,0,0) (400,0,270) (0,0,270)";
  const std::string left = "(0,0,0) (0,300,0) (0,300,270) (0,0,270)";
  // The layer is chosen once, before the first pick, so the select line precedes the points in
  // each script. A successful move asks for another facade, as does a pick that is no wall, hence
  // the closing cancel. The 3D face at 300 lies over the bottom wall in plan and stays on its
  // layer only because its floor differs. The cases that pick one wall face also check that the
  // left side keeps its old layer.
  const std::vector<Case> cases = {
      {"XLW3D: the faces on one wall face",
       kFacades + "TRLVXLW3D\n> select 1452 3DWALLS\n200,0\n*cancel*\n", {"Select a line or arc of a facade or [Outside]:"},
       {"3DFACE layer=TRLV3DWALLS$0 colour=256 linetype=BYLAYER " + bottom, "3DFACE layer=TRLVOLD$0 colour=256 linetype=BYLAYER " + left,
        "3DFACE layer=TRLVOLD$300 colour=256 linetype=BYLAYER (0,0,300)", "3DFACE layer=TRLVOLD$0 colour=256 linetype=BYLAYER (100,100,0)"}},
      {"XLW3D: Outside moves the faces of the whole perimeter, not those of another floor or off the walls",
       kFacades + "TRLVXLW3D\n> select 1452 3DWALLS\nOutside\n0,150\n*cancel*\n", {"Select a line or arc of the external perimeter:"},
       {"3DFACE layer=TRLV3DWALLS$0 colour=256 linetype=BYLAYER " + bottom, "3DFACE layer=TRLV3DWALLS$0 colour=256 linetype=BYLAYER " + left,
        "3DFACE layer=TRLVOLD$300 colour=256 linetype=BYLAYER (0,0,300)", "3DFACE layer=TRLVOLD$0 colour=256 linetype=BYLAYER (100,100,0)"}},
      {"XLW3D: a pick off the walls asks again", kFacades + "TRLVXLW3D\n> select 1452 3DWALLS\n150,100\n*cancel*\n",
       {"\nThe selected entity is neither a line neither an arc representing a wall"}, {"3DFACE layer=TRLVOLD$0 colour=256 linetype=BYLAYER " + bottom}},
      {"WALLML: a catalogue key gets the floor's layer name", kFacades + "TRLVWALLML\n> select 1452 2DOTHER\n200,0\n*cancel*\n", {},
       {"LINE layer=TRLV2DOTHER$0 colour=256 linetype=BYLAYER (0,0,0)-(400,0,0)", "LINE layer=TRLV2DWALLS$0 colour=256 linetype=BYLAYER (0,300,0)-(0,0,0)"}},
      {"WALLML: a name beginning TRLV is used unchanged, on the whole perimeter",
       kFacades + "TRLVWALLML\n> select 1452 TRLVKEEP\nOutside\n200,0\n*cancel*\n", {},
       {"LINE layer=TRLVKEEP colour=256 linetype=BYLAYER (0,0,0)-(400,0,0)", "LINE layer=TRLVKEEP colour=256 linetype=BYLAYER (0,300,0)-(0,0,0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(c.script);
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, {});
  }
}

// TRLVPERSP turns PERSP_SEC on before the pick and off again only after the viewport is set, so
// the layer state shows how far a run came. A refused opening leaves it on. In paper space the
// command returns before touching the layer, which stays off as it was. On the model tab the
// camera is picked and read first, and setViewportCamera then refuses, so the layer is left on.
TEST_F(UtilitiesScriptTest, PerspTurnsTheLayoutViewportIntoTheViewOfAPhotoCamera) {
  const std::string drawing = folder.file("cameras.dxf");
  // At (100,100,150) facing north: tilted up 90, level with an opening of 60, an opening of 0.
  const auto made = trlvhost::test::runEzdxfScript("utilities/faces/tests/data/camera_drawing.py",
                                                   {drawing, "100,100,150,0,160,60,90", "300,100,150,0,160,60,0",
                                                    "500,100,150,0,160,0,0"});
  // The script that makes the drawing must print nothing; any output stops the test here, before a
  // case runs on a bad drawing.
  ASSERT_EQ(made.output, "");
  // MSPACE enters the new viewport, without which CVPORT would be 1 and the command would refuse.
  // The 300 by 200 size gives the aspect 2/3 used in the expected heights.
  const std::string layout = "SETVAR\nTILEMODE\n0\nMVIEW\n0,0\n300,200\nMSPACE\n";
  // For the tilt of 90, the target z is 160 + 10000 = 10160 and the direction, eye minus target,
  // is 150 - 10160 = -10010. The view height is 18 / 31.1769 x 10010 x 2/3 = 3852.85. The level
  // camera has a direction of length about 10000, which gives 3849.
  const std::vector<Case> cases = {
      {"a tilt of 90 degrees puts the target straight above the eye", layout + "TRLVPERSP\n100,100\n", {"Select the photo camera:"},
       {"VIEWPORT perspective=1 target=(100,100,10160) direction=(0,0,-10010) centre=(0,0,0) lens=31.1769 height=3852.85",
        "PERSP_SEC on=0"}},
      {"level: the target 10000 ahead along the rotation turned by a quarter turn", layout + "TRLVPERSP\n300,100\n", {},
       {"VIEWPORT perspective=1 target=(300,10100,160) direction=(0,-10000,-10) centre=(0,0,0) lens=31.1769 height=3849", "PERSP_SEC on=0"}},
      {"an opening of 0", layout + "TRLVPERSP\n500,100\n", {"\nInvalid opening angle for the photo camera"},
       {"VIEWPORT perspective=0", "PERSP_SEC on=1"}},
      {"a line is no camera", layout + "TRLVPERSP\n50,-500\n", {"\nSelected object is not a photo camera"}, {"VIEWPORT perspective=0"}},
      {"Enter takes the last entity: the viewport just made", layout + "TRLVPERSP\n\n", {"\nSelected object is not a photo camera"},
       {"VIEWPORT perspective=0"}},
      {"paper space", layout + "PSPACE\nTRLVPERSP\n", {"\nThis command cannot be used in paper space"}, {"VIEWPORT perspective=0", "PERSP_SEC on=0"}},
      {"the model tab", "TRLVPERSP\n100,100\n", {"\nThis command cannot be used in model space"}, {"PERSP_SEC on=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The camera drawing goes into each run along with the script, and viewports.py reports the
    // viewports and the state of the camera layer in place of the faces.
    const ScriptRun r = runState(c.script, trlvhost::kExitOk, "utilities/faces/tests/data/viewports.py", drawing);
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, {});
  }
}

}  // namespace
}  // namespace trlv::test
