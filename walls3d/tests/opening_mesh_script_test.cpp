// 3D walls at openings as a user makes them through the shell: a wall 0,0 600,0 (30 thick,
// centred: sides at y -15 and 15), a window or a door of the library picked on the side y 15,
// the wall's height set with DDWALL or left at the floor's, then WALL3D. The saved drawing is
// read by ezdxf: every face lies in the plane of one wall side, no face covers an opening's
// centre and faces cover the wall beside it, on each side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/host_fixture.h"
#include "walls/tests/wall_script_run.h"

namespace {

using trlvhost::test::readFile;
using trlv::test::readByEzdxf;

constexpr const char* kWall = "TRLVWALLD\n0,0\n600,0\n\n";
// The four wall lines left beside the opening picked at Command:, then 275 applied.
constexpr const char* kHeight275 =
    "50,15\n50,-15\n500,15\n500,-15\nTRLVDDWALL\n> set 1036 275\n> click 1230\n> click 1229\n";

std::string place(const char* file) { return std::string("TRLVOBJECT\n") + file + "\n100,15\n200\n\n"; }

// The shipped definition with its two 3D cut outlines on the other sides of the wall.
std::string sidedTheOtherWay(const std::string& file) {
  std::string text = readFile(std::string(TRLV_SOURCE_DIR) + "/support/" + file);
  const std::string outer = "CUT3DE\n4\n", inner = "CUT3DI\n4\n";
  const std::size_t a = text.find(outer) + outer.size(), b = text.find(inner) + inner.size();
  const std::string outerPoints = text.substr(a, text.find('\n', a) - a);
  const std::string innerPoints = text.substr(b, text.find('\n', b) - b);
  text.replace(b, innerPoints.size(), outerPoints);
  text.replace(a, outerPoints.size(), innerPoints);
  return text;
}

std::string meshAndRead(const std::string& commands, const std::vector<std::string>& support) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("walls.dxf");
  std::vector<std::string> args{"--save", saved};
  for (const std::string& file : support) {
    folder.write(file, sidedTheOtherWay(file));
    args.insert(args.end(), {"--support", folder.path()});
  }
  auto run = trlvhost::test::runShellScript(commands + "TRLVWALL3D\n\n", args);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return readByEzdxf("opening_faces.py", saved);
}

TEST(OpeningMeshScript, EachSideOfTheWallIsMeshedInItsOwnPlaneAroundTheOpening) {
  struct Case {
    const char* name;
    const char* file;
    const char* height;
    bool otherWay;  // the definition's cut outlines sided the other way round
    const char* report;
  };
  const Case cases[] = {
      {"window in a 275 wall", "WINDOW", kHeight275, false,
       "faces 16 off-plane 0\n"
       "WINDOW (260,15) centre open left covered right covered\n"
       "WINDOW (260,-15) centre open left covered right covered\n"},
      {"door in a 275 wall: a notch", "DOOR", kHeight275, false,
       "faces 12 off-plane 0\n"
       "DOOR (240,15) centre open left covered right covered\n"
       "DOOR (240,-15) centre open left covered right covered\n"},
      {"door taller than the floor's height: each side meshed left and right", "DOOR", "", false,
       "faces 8 off-plane 0\n"
       "DOOR (240,15) centre open left covered right covered\n"
       "DOOR (240,-15) centre open left covered right covered\n"},
      // The picked side's outline comes first: here it is the one on the far side.
      {"window sided the other way", "WINDOW", kHeight275, true,
       "faces 16 off-plane 0\n"
       "WINDOW (260,-15) centre open left covered right covered\n"
       "WINDOW (260,15) centre open left covered right covered\n"},
      {"door sided the other way", "DOOR", kHeight275, true,
       "faces 12 off-plane 0\n"
       "DOOR (240,-15) centre open left covered right covered\n"
       "DOOR (240,15) centre open left covered right covered\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> support;
    if (c.otherWay) support.push_back(std::string(c.file) + ".txt");
    EXPECT_EQ(meshAndRead(kWall + place(c.file) + c.height, support), c.report);
  }
}

}  // namespace
