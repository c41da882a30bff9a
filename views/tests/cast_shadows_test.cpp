// Cast shadows on small scenes under a fixed light: which groups receive, the area and the
// corners of what they receive, and the cuts where a nearer wall hides a shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "views/cast_shadows.h"
#include "views/tests/shadow_scene.h"
#include "views/tests/shadow_test_polygons.h"

namespace trlv::test {
namespace {

// Areas and corners of shadows cast from exact corners agree to this (units).
constexpr double kShadowTolerance = 1e-3;
constexpr double kFloorDepth = 100.0;

// The scenes are given in view coordinates: the floor at depth 100 faces the viewer and what
// stands on it comes toward the viewer (smaller z). The view matrix turns the depth axis away
// from the viewer, as a view's matrix does: world z is minus the depth.
std::vector<SceneFace> floorFace() { return {{quad(-100, -100, 100, 100, kFloorDepth), "3DFLOOR"}}; }

// A box of footprint [0, 10] x [0, 10], 20 high, on the floor.
std::vector<SceneFace> boxOnFloor() {
  std::vector<SceneFace> faces = floorFace();
  const double top = kFloorDepth - 20;
  faces.push_back({quad(0, 0, 10, 10, top), "3DBOX"});
  auto side = [&](Point3 a, Point3 b) {
    faces.push_back({{{a, b, Point3{b.x, b.y, top}, Point3{a.x, a.y, top}}}, "3DBOX"});
  };
  side({0, 0, kFloorDepth}, {10, 0, kFloorDepth});
  side({10, 0, kFloorDepth}, {10, 10, kFloorDepth});
  side({10, 10, kFloorDepth}, {0, 10, kFloorDepth});
  side({0, 10, kFloorDepth}, {0, 0, kFloorDepth});
  return faces;
}

// A plate [0, 10] x [0, 10] floating 20 above the floor, and optionally a wall nearer still.
std::vector<SceneFace> plateOverFloor(std::vector<Face4> walls = {}) {
  std::vector<SceneFace> faces = floorFace();
  faces.push_back({quad(0, 0, 10, 10, kFloorDepth - 20), "3DPLATE"});
  for (const Face4& w : walls) faces.push_back({w, "3DWALL"});
  return faces;
}

std::vector<SceneFace> moved(std::vector<SceneFace> faces, const Point3& by, bool mirror) {
  for (SceneFace& f : faces) {
    for (Point3& p : f.face.c) p = {(mirror ? -p.x : p.x) + by.x, p.y + by.y, p.z + by.z};
    if (mirror) std::swap(f.face.c[1], f.face.c[3]);
  }
  return faces;
}

struct Received {
  int entries = 0;
  double floorArea = 0.0;
  std::set<std::pair<long, long>> floorCorners;  // in thousandths, relative to the shift
};

class CastShadows : public ShadowSceneTest {
 protected:
  // The light vector is given in view coordinates too.
  Received cast(const std::vector<SceneFace>& faces, const Point3& light, const Point3& shift = {}) {
    ShadowGroup* groups = nullptr;
    FaceNode* list = groupShadowFaces(faceList(faces), gridOver(faces), groups);
    Matrix4 view;
    scalingMatrix(view, {1, 1, -1});
    bool cancelled = false;
    const Point3 worldLight{light.x, light.y, -light.z};
    ShadowEntry* entries = computeShadows(groups, view, worldLight, cancelled);
    EXPECT_FALSE(cancelled);
    Received r;
    for (const ShadowEntry* e = entries; e != nullptr; e = e->next) {
      ++r.entries;
      for (const ContourNode* p = e->polygons; p != nullptr; p = p->next) {
        EXPECT_GE(countNodes(p->head), 3);
        for (const PointNode* v = p->head; v != nullptr; v = v->next) {
          EXPECT_TRUE(std::isfinite(v->point.x) && std::isfinite(v->point.y));
          if (std::fabs(v->point.z - (kFloorDepth + shift.z)) > kShadowTolerance) continue;
          r.floorCorners.insert({std::lround((v->point.x - shift.x) * 1000),
                                 std::lround((v->point.y - shift.y) * 1000)});
        }
        if (std::fabs(p->head->point.z - (kFloorDepth + shift.z)) <= kShadowTolerance)
          r.floorArea += std::fabs(signedArea(p->head));
      }
    }
    freeShadowEntries(entries);
    freeShadowGroups(groups);
    freeFaceList(list);
    return r;
  }
};

std::set<std::pair<long, long>> corners(std::initializer_list<std::pair<long, long>> units) {
  std::set<std::pair<long, long>> out;
  for (auto [x, y] : units) out.insert({x * 1000, y * 1000});
  return out;
}

const Point3 kFromFront{1, 1, -2};  // toward the light: up from the floor, toward +x and +y

TEST_F(CastShadows, ScenesTable) {
  struct Case {
    const char* name;
    std::vector<SceneFace> faces;
    Point3 light;
    int entries;
    double floorArea;
    std::set<std::pair<long, long>> floorCorners;  // empty: not checked
  } cases[] = {
      {"a box on the floor: its shadow merged round the footprint the top hides",
       boxOnFloor(), kFromFront, 1, 200.0, corners({{-10, -10}, {0, -10}, {10, 0}, {0, 0}, {0, 10}, {-10, 0}})},
      {"a plate's square shadow", plateOverFloor(), kFromFront, 1, 100.0,
       corners({{-10, -10}, {0, -10}, {0, 0}, {-10, 0}})},
      {"lit from behind: faces turned away from the light get no entry", plateOverFloor(),
       {1, 1, 2}, 0, 0.0, {}},
      {"a light parallel to the faces: they neither cast nor receive", plateOverFloor(), {1, 0, 0}, 0, 0.0, {}},
      {"a light vector of zero length casts nothing", plateOverFloor(), {0, 0, 0}, 0, 0.0, {}},
      {"a nearer wall hides part of the shadow: cut along its outline",
       plateOverFloor({quad(-5, -20, 5, 20, 50)}), kFromFront, 1, 50.0 + 400.0, {}},
      {"a nearer wall hides all of it: removed", plateOverFloor({quad(-15, -20, 5, 20, 50)}),
       kFromFront, 1, 800.0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [shift, mirror] : {std::pair{Point3{}, false}, {Point3{37.5, -12.25, 3}, false},
                                        {Point3{}, true}}) {
      SCOPED_TRACE(mirror ? "mirrored" : "moved");
      const Point3 light{mirror ? -c.light.x : c.light.x, c.light.y, c.light.z};
      const Received r = cast(moved(c.faces, shift, mirror), light, shift);
      EXPECT_EQ(r.entries, c.entries);
      EXPECT_NEAR(r.floorArea, c.floorArea, kShadowTolerance);
      if (!c.floorCorners.empty() && !mirror) {
        EXPECT_EQ(r.floorCorners, c.floorCorners);
      }
    }
  }
}

}  // namespace
}  // namespace trlv::test
