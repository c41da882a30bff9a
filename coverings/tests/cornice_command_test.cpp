// GPROF run as a user runs it, the profile handed in by the contour picker's double: the
// options dialog, the path by points, the faces in one block or loose, the offset, the view
// direction, and every early end leaving the drawing as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/records/setup_record.h"
#include "coverings/profiles/profile_variables.h"
#include "profile_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr int kDialog = 232;
constexpr int kPointsButton = 1094;
constexpr const char* kSquare = "0,0\n100,0\n100,100\n0,100\n";
constexpr const char* kSquareClockwise = "0,0\n0,100\n100,100\n100,0\n";

class CorniceCommandTest : public ProfileCommandTest {
 protected:
  void SetUp() override {
    ProfileCommandTest::SetUp();
    drawProfile();
  }
  // GPROF by points: the dialog played by the test, then the points, Enter, the profile
  // picked and its base point.
  void gprofByPoints(const std::string& points) {
    dialogs.in(kDialog).click(kPointsButton);
    input.script(points + "\n" + kPickProfile + kProfileBasePoint);
    cmd_GPROF();
  }
};

struct Extent {
  double minX = 1e300, maxX = -1e300, minZ = 1e300, maxZ = -1e300;
};

Extent extentOf(const std::vector<Drawn>& faces) {
  Extent e;
  for (const Drawn& f : faces) {
    for (const AcGePoint3d& c : f.corners) {
      e.minX = std::min(e.minX, c.x);
      e.maxX = std::max(e.maxX, c.x);
      e.minZ = std::min(e.minZ, c.z);
      e.maxZ = std::max(e.maxZ, c.z);
    }
  }
  return e;
}

TEST_F(CorniceCommandTest, AClosedSquareByPointsIsOneBlockOfSixteenFacesAtTheFirstPoint) {
  gprofByPoints(std::string(kSquare) + "0,0\n");
  const std::vector<Drawn> drawn = modelSpace();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].type, "INSERT");
  EXPECT_EQ(drawn[0].layer, "3DEAVES");
  // The repeated first point went: the path starts at the second one.
  EXPECT_TRUE(drawn[0].position.isEqualTo({100, 0, 0}));
  const std::vector<Drawn> faces = blockContents(drawn[0].block);
  EXPECT_EQ(ofType(faces, "3DFACE").size(), 16u);
  for (const Drawn& f : faces) {
    EXPECT_EQ(f.invisible, 0) << "a closed path has no caps";
    EXPECT_EQ(f.layer, "3DEAVES");
  }
  EXPECT_TRUE(shown(
      "After the last point select once more the first point if you want a closed generation"));
  EXPECT_EQ(readByEzdxf(), "3DEAVES (100,0,0) flags:1 3DEAVES:16 hidden:0 z:0..1\n");
  EXPECT_TRUE(shown("Select the profile:"));
  EXPECT_TRUE(shown("Specify the point that corresponds to the definition curve"));
}

// The floor's wall perimeter traced from a picked wall line is a closed path.
TEST_F(CorniceCommandTest, APerimeterIsAClosedPathFromThePickedWall) {
  setWallLayers({"2DWALLS"});
  constexpr const char* kWalls = "TRLV2DWALLS$0";
  addLine({0, 0, 0}, {100, 0, 0}, kWalls);
  addLine({100, 0, 0}, {100, 100, 0}, kWalls);
  addLine({100, 100, 0}, {0, 100, 0}, kWalls);
  addLine({0, 100, 0}, {0, 0, 0}, kWalls);
  dialogs.in(kDialog).click(1156);
  input.script(std::string("90,0\n") + kPickProfile + kProfileBasePoint);
  cmd_GPROF();
  const std::vector<Drawn> inserts = ofType(modelSpace(), "INSERT");
  ASSERT_EQ(inserts.size(), 1u);
  const std::vector<Drawn> faces = blockContents(inserts[0].block);
  EXPECT_EQ(faces.size(), 16u);
  for (const Drawn& f : faces) EXPECT_EQ(f.invisible, 0) << "a perimeter has no caps";
}

TEST_F(CorniceCommandTest, TheSamePointsOpenGiveThreeBandsAndTwoCaps) {
  gprofByPoints(kSquare);
  const std::vector<Drawn> drawn = modelSpace();
  ASSERT_EQ(drawn.size(), 1u);
  const std::vector<Drawn> faces = blockContents(drawn[0].block);
  ASSERT_EQ(faces.size(), 16u);
  const auto capFaces =
      std::count_if(faces.begin(), faces.end(), [](const Drawn& f) { return f.invisible != 0; });
  EXPECT_EQ(capFaces, 4);
}

// The middle point lies on the segment between its neighbours: one band of four faces.
TEST_F(CorniceCommandTest, ThreeCollinearPointsSweepAsOneBand) {
  gprofByPoints("0,0\n50,0\n100,0\n");
  const std::vector<Drawn> inserts = ofType(modelSpace(), "INSERT");
  ASSERT_EQ(inserts.size(), 1u);
  const std::vector<Drawn> faces = blockContents(inserts[0].block);
  ASSERT_EQ(faces.size(), 8u);  // a cap of two triangles at each end
  for (const Drawn& f : faces) {
    if (f.invisible != 0) continue;
    EXPECT_NEAR(std::fabs(f.corners[1].x - f.corners[0].x), 100, 1e-9)
        << "a band spans the whole path";
  }
}

TEST_F(CorniceCommandTest, WithoutTheUniqueBlockTheFacesAreLooseOnTheLayer) {
  dialogs.in(kDialog).uncheck(1184);
  gprofByPoints(std::string(kSquare) + "0,0\n");
  const std::vector<Drawn> drawn = modelSpace();
  EXPECT_EQ(ofType(drawn, "3DFACE").size(), 16u);
  EXPECT_TRUE(ofType(drawn, "INSERT").empty());
  int unique = -1;
  getSetupInt(var::kCorniceUniqueBlock, unique);
  EXPECT_EQ(unique, 0);
}

// A profile 2 wide runs to the right of the offset path: outside a counter-clockwise
// square, inside a clockwise one.
TEST_F(CorniceCommandTest, TheOffsetRunsOutsideACounterClockwiseSquareAndInsideAClockwiseOne) {
  struct Case {
    const char* name;
    const char* points;
    double minX, maxX;
  } cases[] = {
      {"counter-clockwise", kSquare, -12, 112},
      {"clockwise", kSquareClockwise, 10, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
      dialogs.in(kDialog).set(1017, "10");
    gprofByPoints(std::string(c.points) + "0,0\n");
    const std::vector<Drawn> inserts = ofType(modelSpace(), "INSERT");
    ASSERT_FALSE(inserts.empty());
    const Extent e = extentOf(blockContents(inserts.back().block));
    const double atX = inserts.back().position.x;
    EXPECT_NEAR(e.minX + atX, c.minX, 1e-9);
    EXPECT_NEAR(e.maxX + atX, c.maxX, 1e-9);
  }
}

// Seen from below the first up vector points down, and the profile hangs under the path.
TEST_F(CorniceCommandTest, AViewFromBelowTurnsTheProfileOver) {
  input.script("VPOINT\n0,0,-1\n");
  trlvtest::runCommands();
  gprofByPoints(std::string(kSquare) + "0,0\n");
  const std::vector<Drawn> inserts = ofType(modelSpace(), "INSERT");
  ASSERT_EQ(inserts.size(), 1u);
  const Extent e = extentOf(blockContents(inserts[0].block));
  EXPECT_NEAR(e.minZ, -1, 1e-9);
  EXPECT_NEAR(e.maxZ, 0, 1e-9);
}

TEST_F(CorniceCommandTest, EarlyEndsDrawNothing) {
  struct Case {
    const char* name;
    std::function<void(trlvhost::DialogScript&)> dialog;
    const char* answers;
    const char* message;
  } cases[] = {
      {"cancelled dialog", [](trlvhost::DialogScript& d) { d.in(kDialog).cancel(); }, "", ""},
      {"one point", [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); },
       "0,0\n\n", "You must select at least two points"},
      {"no point", [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); }, "\n", ""},
      {"a vertical segment", [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); },
       "0,0,0\n10,0,0\n10,0,5\n\n",
       "There cannot be vertical segments in the definition curve"},
      {"a path turning back", [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); },
       "0,0\n10,0\n5,0\n\n", "The definition curve cannot turn back on itself"},
      {"no profile", [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); },
       "0,0\n10,0\n\n\n", ""},
      {"cancelled base point",
       [](trlvhost::DialogScript& d) { d.in(kDialog).click(kPointsButton); },
       "0,0\n10,0\n\n501,0\n*cancel*\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.dialog(dialogs);
    input.script(c.answers);
    const std::size_t before = trlvhost::transcript().text().size();
    cmd_GPROF();
    EXPECT_TRUE(modelSpace().empty());
    EXPECT_NE(trlvhost::transcript().text().find(c.message, before), std::string::npos);
    EXPECT_TRUE(input.empty());
  }
}

// The layer field refuses a name the host would not take and keeps the dialog open; the
// options come back as stored on the next run.
TEST_F(CorniceCommandTest, AnInvalidLayerNameKeepsTheDialogOpen) {
  dialogs.in(kDialog).set(107, "bad?layer");
  dialogs.in(kDialog).click(kPointsButton);
  dialogs.inBox("msgbox").ok();
  dialogs.in(kDialog).set(107, "MYEAVES");
  dialogs.in(kDialog).set(1186, "5");
  gprofByPoints("0,0\n100,0\n");
  EXPECT_TRUE(shown("Layer name is not valid"));
  const std::vector<Drawn> drawn = modelSpace();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].layer, "MYEAVES");
  EXPECT_EQ(textVariable(var::kCorniceLayer), "MYEAVES");
  EXPECT_EQ(realVariable(var::kArcsApproximation), 5.0);  // exact: the typed value
}

}  // namespace
}  // namespace trlv::test
