// The commands on 3D faces through the shell: the transcript and the saved drawing's faces as
// ezdxf reads them (data/faces.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

// A drawing file holding one square 3DFACE of side 100 from the origin, all edges visible.
void writeFaceBlockDrawing(const std::string& path) {
  AcDbDatabase drawing(true);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* face = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100, 100, 0),
                            AcGePoint3d(0, 100, 0), true, true, true, true);
  ASSERT_EQ(space->appendAcDbEntity(face), Acad::eOk);
  face->close();
  space->close();
  ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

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

TEST_F(UtilitiesScriptTest, VisedgeSwitchesTheEdgeWhoseMidpointWasPicked) {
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
    expectTexts(r.transcript, c.shown, {"not available yet"});
    expectTexts(r.inserts, c.present, {});
  }
}

}  // namespace
}  // namespace trlv::test
