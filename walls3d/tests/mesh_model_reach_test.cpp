// The 3D wall mesh regenerated from the walls near the entities or the opening gives the
// drawing the whole floor's model gives: on a table of floors, every wall line's mesh and
// every opening's, and each line's face, regenerated one way and the other, leave the same
// DXF byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "io/dxf_drawing_writer.h"
#include "walls/model/faces_near.h"
#include "walls/tests/floor_walls_fixture.h"
#include "walls3d/wall_mesh.h"
#include "walls3d/wall_mesh_regen.h"

namespace trlv::test {
namespace {

constexpr double kRoom = 400.0;  // from wall centre to wall centre
constexpr double kHalf = 15.0;   // half the walls' thickness
constexpr double kLongWallY = -600.0;

struct Floor {
  const char* name;
  int rooms;          // a grid of rooms per side, a window in each room's bottom wall
  int longWallPieces;  // a wall side below the grid in pieces of 150, bridged by windows but every fourth gap
  bool doubled;        // the long wall's pieces drawn twice over
  bool pillar;         // a pillar where the long wall starts
  bool otherFloorTags;  // windows of the floor above on the long wall's gaps as well
  bool foldBack;        // a line from the long wall's first piece's end back over it
};

std::string describe(const WallFace* f) {
  if (f == nullptr) return "none\n";
  std::ostringstream out;
  auto point = [&](const Point3& p) { out << "(" << p.x << "," << p.y << ")"; };
  point(f->start), point(f->end);
  for (const FaceSegment* s = f->segments; s != nullptr; s = s->next) out << " ", point(s->start), point(s->end);
  for (const OpeningRef* r = f->openings; r != nullptr; r = r->next) out << " o", point(r->tag->P1), point(r->tag->P3);
  return out.str() + "\n";
}

class MeshModelReachTest : public FloorWallsTest {
 protected:
  std::vector<std::array<std::int64_t, 2>> lines, tags;
  std::size_t longWallStart = 0;  // the long wall's first line among lines

  void line(const Point3& a, const Point3& b) {
    Groups g;
    g.text(1001, xdata::kAutomatic3d).integer(1070, kMeshOwnHeights);
    ads_name made;
    wallLine(a, b, made, g.take());
    lines.push_back({made[0], made[1]});
  }
  void tag(TagSpec t, double dy, const char* layer = "TRLV2DOBJECTS$0") {
    for (Points* jamb : {&t.jambA, &t.jambB})
      for (Point3& p : *jamb) p.y += dy;
    ads_name made;
    opening(t, made, {}, layer);
    tags.push_back({made[0], made[1]});
  }
  // A horizontal wall's two sides from x0 to x1 at the centre y, cut for a window at w.
  void bottomWall(double x0, double x1, double y, double w) {
    for (double side : {y - kHalf, y + kHalf}) {
      line({x0, side, 0}, {w, side, 0});
      line({x1, side, 0}, {w + 60.0, side, 0});  // drawn backwards
    }
    tag(window(w, w + 60.0), y - kHalf);
  }
  void grid(int k) {
    for (int j = 0; j <= k; ++j)
      for (int i = 0; i < k; ++i) {
        const double a = i * kRoom + kHalf, b = (i + 1) * kRoom - kHalf, c = j * kRoom;
        if (j < k) {
          bottomWall(a, b, c, a + 100.0);
        } else {
          line({a, c - kHalf, 0}, {b, c - kHalf, 0});
          line({a, c + kHalf, 0}, {b, c + kHalf, 0});
        }
        line({c - kHalf, a, 0}, {c - kHalf, b, 0});
        line({c + kHalf, b, 0}, {c + kHalf, a, 0});
      }
  }
  void longWall(const Floor& f) {
    longWallStart = lines.size();
    if (f.foldBack) line({150.0, kLongWallY, 0}, {100.0, kLongWallY, 0});
    for (int i = 0; i < f.longWallPieces; ++i) {
      const double x = 200.0 * i;
      for (int copy = 0; copy < (f.doubled ? 2 : 1); ++copy) {
        const bool backwards = (i + copy) % 2 == 1;
        line({backwards ? x + 150.0 : x, kLongWallY, 0}, {backwards ? x : x + 150.0, kLongWallY, 0});
      }
      if (i + 1 == f.longWallPieces) break;
      if (i % 4 != 3) tag(window(x + 150.0, x + 200.0), kLongWallY);
      if (f.otherFloorTags) tag(window(x + 150.0, x + 200.0, 30.0, 300.0), kLongWallY, "TRLV2DOBJECTS$300");
    }
    if (f.pillar) {
      ads_name made;
      pillar(square(-40.0, kLongWallY - 20.0, 0.0, kLongWallY + 20.0), made);
    }
  }
  void makeFloor(const Floor& f) {
    lines.clear();
    tags.clear();
    grid(f.rooms);
    longWall(f);
  }

  // The floor made afresh, every line's and every opening's mesh regenerated and every line's
  // face built with the model of that reach: the saved drawing, and the faces after it.
  std::string regenerateAll(const Floor& f, ModelReach reach) {
    TearDown();
    SetUp();
    makeFloor(f);
    for (const auto& l : lines) {
      ads_name e = {l[0], l[1]};
      regenWallMesh(e, nullptr, 0.0, nullptr, nullptr, reach);
    }
    const std::size_t n = lines.size();
    ads_name spread[4];
    for (std::size_t i = 0; i < 4; ++i) spread[i][0] = lines[i * (n - 1) / 3][0], spread[i][1] = lines[i * (n - 1) / 3][1];
    regenWallMesh(spread[0], spread[1], 0.0, spread[2], spread[3], reach);
    for (const auto& t : tags) {
      ads_name e = {t[0], t[1]};
      OpeningTagPtr tag(readOpeningTag(e));
      regenWallMeshAtOpening(tag.get(), reach);
    }
    std::string text;
    EXPECT_TRUE(trlvhost::writeDxfDrawing(db(), text).ok());
    for (const auto& l : lines) {
      ads_name e = {l[0], l[1]};
      CFACCIATE model(300.0, 0.0, 0);
      WallFace* face = reach == ModelReach::NearWalls ? buildLineFaceNear(model, e) : model.buildLineFace(e);
      text += describe(face);
      freeWallFaces(face);
    }
    return text;
  }
};

const Floor kFloors[] = {
    {"a grid of rooms with a window in each", 2, 0, false, false, false, false},
    {"a long wall in pieces bridged by windows", 1, 9, false, false, false, false},
    {"windows of the floor above over the long wall's gaps", 1, 7, false, false, true, false},
    {"a pillar where the long wall starts", 1, 6, false, true, false, false},
    {"the long wall's lines drawn twice over", 1, 6, true, false, false, false},
    {"a line folding back from the long wall's first window", 1, 6, false, false, false, true},
};

TEST_F(MeshModelReachTest, TheWallsNearGiveTheDrawingTheWholeFloorGives) {
  for (const Floor& f : kFloors) {
    SCOPED_TRACE(f.name);
    const std::string whole = regenerateAll(f, ModelReach::WholeFloor);
    ASSERT_NE(whole.find("3DFACE"), std::string::npos) << "nothing was meshed";
    ASSERT_NE(whole.find(" o"), std::string::npos) << "no face holds an opening";
    const std::string near = regenerateAll(f, ModelReach::NearWalls);
    EXPECT_TRUE(near == whole) << "the drawings differ";  // byte for byte; a diff of 50 KB helps no one
  }
}

// Where a part of the floor tells the faces, the model near the long wall's start reads only
// the walls round it; where it does not (a pillar there, lines drawn twice over, a line folding
// back over a window's jamb), the whole floor.
TEST_F(MeshModelReachTest, TheModelNearALineReadsTheWholeFloorOnlyWhereItMust) {
  struct Case {
    Floor floor;
    bool whole;
  };
  const Case cases[] = {{kFloors[1], false}, {kFloors[3], true}, {kFloors[4], true}, {kFloors[5], true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor.name);
    TearDown();
    SetUp();
    makeFloor(c.floor);
    CFACCIATE whole(300.0, 0.0, 0);
    buildMeshModel(whole);
    const ads_name first = {lines[longWallStart][0], lines[longWallStart][1]};
    Point3 ends[2];
    ASSERT_TRUE(getLinePoints(first, ends));
    PlanBox place;
    place.add(ends[0]);
    place.add(ends[1]);
    CFACCIATE near(300.0, 0.0, 0);
    buildFacesNear(near, place);
    EXPECT_EQ(countNodes(near.faces) == countNodes(whole.faces), c.whole);
    EXPECT_EQ(describe(near.findFace(first)), describe(whole.findFace(first)));
  }
}

}  // namespace
}  // namespace trlv::test
