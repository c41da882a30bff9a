// WALL3D, W3DFACE and VARW3D as a user runs them through the shell, on a drawing written by
// ezdxf: a closed rectangle of walls 30 thick on floor 300, which has no floor record (so its
// height is 275), and a user's own 3DFACE on layer 0 in the plane of the first wall line; the
// saved drawing is read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "walls/tests/wall_script_run.h"

namespace {

using trlv::test::expectShown;
using trlv::test::readByEzdxf;

constexpr const char* kWriteDrawing = R"(
import sys
doc = ezdxf.new("R2000")
doc.appids.new("TRLV5$_$DATITIPOMURO-")
doc.layers.add("TRLV2DWALLS$300")
msp = doc.modelspace()
for x0, y0, x1, y1 in ((0, 0, 600, 400), (30, 30, 570, 370)):
    corners = [(x0, y0, 300), (x1, y0, 300), (x1, y1, 300), (x0, y1, 300)]
    for i in range(4):
        line = msp.add_line(corners[i], corners[(i + 1) % 4], dxfattribs={"layer": "TRLV2DWALLS$300"})
        line.set_xdata("TRLV5$_$DATITIPOMURO-", [(1000, "Brick 30")])
msp.add_3dface([(100, 0, 320), (200, 0, 320), (200, 0, 400), (100, 0, 400)], dxfattribs={"layer": "0"})
doc.saveas(sys.argv[1])
)";

struct Pt {
  double x = 0, y = 0, z = 0;
};

struct Face {
  std::string layer;
  Pt c[4];
  int invisible = 0;
  int colour = 0;
  bool horizontal() const { return c[0].z == c[1].z && c[1].z == c[2].z && c[2].z == c[3].z; }
};

struct WallLine {
  Pt a, b;
  std::string kind;
};

struct Saved {
  std::string transcript;
  std::vector<Face> faces;
  std::vector<WallLine> lines;
};

bool readPoint(std::istringstream& in, Pt& p) {
  std::string word;
  return static_cast<bool>(in >> word) && std::sscanf(word.c_str(), "(%lf,%lf,%lf)", &p.x, &p.y, &p.z) == 3;
}

Saved runOnRectangle(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string drawing = folder.file("walls.dxf");
  const std::string saved = folder.file("saved.dxf");
  const auto written = trlvhost::test::runEzdxf(kWriteDrawing, {drawing});
  EXPECT_EQ(written.status, 0) << written.output;
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved, drawing});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  Saved out{run.out, {}, {}};
  std::istringstream text(readByEzdxf("mesh_faces.py", saved));
  for (std::string row; std::getline(text, row);) {
    std::istringstream in(row);
    std::string type, layer;
    in >> type >> layer;
    if (type == "3DFACE") {
      Face f{layer, {}};
      for (Pt& p : f.c) EXPECT_TRUE(readPoint(in, p)) << row;
      EXPECT_TRUE(in >> f.invisible >> f.colour) << row;
      out.faces.push_back(f);
    } else if (type == "LINE") {
      WallLine l;
      EXPECT_TRUE(readPoint(in, l.a) && readPoint(in, l.b) && (in >> l.kind)) << row;
      out.lines.push_back(l);
    } else {
      ADD_FAILURE() << "unexpected output of the reader: " << row;
    }
  }
  return out;
}

double triangleArea(const Pt& a, const Pt& b, const Pt& c) {
  double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
  return 0.5 * std::sqrt(x * x + y * y + z * z);
}

constexpr double kOnLine = 1e-6;  // cm: corners are written from the wall line's own ends

bool onLineInPlan(const Pt& p, const WallLine& l) {
  const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, length = std::hypot(dx, dy);
  const double across = ((p.x - l.a.x) * dy - (p.y - l.a.y) * dx) / length;
  const double along = ((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / length;
  return std::fabs(across) < kOnLine && along > -kOnLine && along < length + kOnLine;
}

constexpr const char* kMeshLayer = "TRLV3DWALLS$300";

// Sixteen triangles on the floor's mesh layer between z 300 and 575, two on each wall line
// covering its length by the floor height; the user's face on layer 0 left as it was. Returns
// the number of horizontal faces on the mesh layer (the closed tops), checked by the caller.
int expectRectangleMesh(const Saved& s) {
  int meshFaces = 0, userFaces = 0, tops = 0;
  for (const Face& f : s.faces) {
    if (f.layer == kMeshLayer && f.horizontal()) {
      ++tops;
      continue;
    }
    if (f.layer == "0") {
      ++userFaces;
      EXPECT_DOUBLE_EQ(f.c[0].x, 100.0);
      EXPECT_DOUBLE_EQ(f.c[2].z, 400.0);
      continue;
    }
    EXPECT_EQ(f.layer, kMeshLayer);
    ++meshFaces;
    // Exact: the reader rounds to four decimals.
    for (const Pt& p : f.c) EXPECT_TRUE(p.z == 300.0 || p.z == 575.0) << "a corner at z " << p.z;
  }
  EXPECT_EQ(meshFaces, 16);
  EXPECT_EQ(userFaces, 1) << "the user's face in the first wall's plane stays";
  EXPECT_EQ(s.lines.size(), 8u);
  for (const WallLine& l : s.lines) {
    SCOPED_TRACE(::testing::Message() << "wall line from " << l.a.x << "," << l.a.y << " to " << l.b.x << "," << l.b.y);
    int on = 0;
    double area = 0.0;
    for (const Face& f : s.faces) {
      if (f.layer != kMeshLayer || f.horizontal()) continue;
      bool all = true;
      for (const Pt& p : f.c) all = all && onLineInPlan(p, l);
      if (!all) continue;
      ++on;
      area += triangleArea(f.c[0], f.c[1], f.c[2]);
    }
    EXPECT_EQ(on, 2);
    EXPECT_NEAR(area, std::hypot(l.b.x - l.a.x, l.b.y - l.a.y) * 275.0, 1e-6);
    EXPECT_EQ(l.kind, "1") << "marked as meshed to its own heights";
  }
  return tops;
}

constexpr const char* kWall3d =
    "TRLVWALL3D\n"
    "300,0,300\n";

TEST(Wall3dScript, Wall3dMeshesEveryWallLineOfTheFloorUpToItsHeight) {
  Saved s = runOnRectangle(kWall3d);
  EXPECT_EQ(expectRectangleMesh(s), 0) << "tops stay open by default";
}

TEST(Wall3dScript, RemeshingOneFaceKeepsTheFloorMeshAndTheUsersFace) {
  Saved s = runOnRectangle(std::string(kWall3d) +
                           "TRLVW3DFACE\n"
                           "300,0,300\n"
                           "\n");
  EXPECT_EQ(expectRectangleMesh(s), 0);
}

TEST(Wall3dScript, AnAlignmentThroughThreeCollinearPointsIsRefused) {
  Saved s = runOnRectangle(std::string(kWall3d) +
                           "TRLVVARW3D\n"
                           "A\n"
                           "0,0,300\n"
                           "100,0,300\n"
                           "200,0,300\n");
  expectShown(s.transcript, "\nThe specified points does not define a plane");
  EXPECT_EQ(expectRectangleMesh(s), 0);
}

// With closed tops each of the four walls (outer and inner line facing each other) gets one
// face of the closing colour over its thickness at z 575, mitred at the corners so that the
// four cover the ring; a floor without walls says so.
TEST(Wall3dScript, ClosedTopsCoverEachWallOnceAtItsTop) {
  Saved s = runOnRectangle(
      "TRLVSETVAR\nCHIUSURA_SUP\n1\n"
      "TRLVSETVAR\nM3D_CLOSECOL\n3\n" +
      std::string(kWall3d) + "TRLVWALL3D\n\n");
  EXPECT_EQ(expectRectangleMesh(s), 4);
  double area = 0.0;
  int tops = 0;
  for (const Face& f : s.faces) {
    if (f.layer != kMeshLayer || !f.horizontal()) continue;
    ++tops;
    EXPECT_EQ(f.c[0].z, 575.0);
    EXPECT_EQ(f.colour, 3);
    EXPECT_EQ(f.invisible, 0);
    area += triangleArea(f.c[0], f.c[1], f.c[2]) + triangleArea(f.c[0], f.c[2], f.c[3]);
  }
  EXPECT_EQ(tops, 4);
  EXPECT_NEAR(area, 600.0 * 400.0 - 540.0 * 340.0, 1e-6) << "the ring between the outer and inner lines";
  expectShown(s.transcript, "\nCannot recognize walls in the current drawing");
}

}  // namespace
