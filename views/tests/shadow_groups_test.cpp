// Shadow face groups: which faces group together, the outlines traced around each group with
// their holes bridged in, and the faces culled behind them.
#include <gtest/gtest.h>

#include <cmath>

#include "views/shadow_groups.h"
#include "views/tests/shadow_scene.h"
#include "views/tests/shadow_test_polygons.h"

namespace trlv::test {
namespace {

constexpr double kAreaTolerance = 1e-6;

class ShadowGroups : public ShadowSceneTest {
 protected:
  // Groups the faces; the face list and the groups are freed when the test ends.
  void group(const std::vector<SceneFace>& faces) {
    reset();
    m_faces = groupShadowFaces(faceList(faces), gridOver(faces), m_groups);
  }
  void TearDown() override {
    reset();
    ShadowSceneTest::TearDown();
  }
  void reset() {
    freeFaceList(m_faces);
    m_groups = freeShadowGroups(m_groups);
  }
  int groupCount() const { return countNodes(m_groups); }
  int faceCount() const { return countNodes(m_faces); }
  ShadowGroup* m_groups = nullptr;
  FaceNode* m_faces = nullptr;
};

// The number of outlines and the corner count and plan area of each, in list order.
struct OutlineShape {
  int corners;
  double area;
};

std::vector<OutlineShape> shapesOf(const ShadowGroup* g) {
  std::vector<OutlineShape> shapes;
  for (const ContourNode* o = g->outlines; o != nullptr; o = o->next)
    shapes.push_back({countNodes(o->head), std::fabs(signedArea(o->head))});
  return shapes;
}

TEST_F(ShadowGroups, ExcludedLayerInAnyCaseTakesNoPartButKeepsItsFace) {
  excludeLayers({"3dwin*"});
  group({{quad(0, 0, 10, 10, 5), "3DWINDOWS"}, {quad(20, 0, 30, 10, 5), "3DWALLS"}});
  ASSERT_EQ(groupCount(), 1);
  EXPECT_EQ(m_groups->layer, "3DWALLS");
  EXPECT_EQ(faceCount(), 2) << "the excluded face still takes part in hidden lines";
}

TEST_F(ShadowGroups, FacesGroupByLayerInAnyCaseAndByPlane) {
  group({{quad(0, 0, 10, 10, 5), "3DWALLS"},
         {quad(20, 0, 30, 10, 5), "3dwalls"},
         {quad(40, 0, 50, 10, 5), "3DROOF"},
         {quad(60, 0, 70, 10, 8), "3DWALLS"}});
  ASSERT_EQ(groupCount(), 3);
  int outlines = 0;
  for (const ShadowGroup* g = m_groups; g != nullptr; g = g->next) outlines += countNodes(g->outlines);
  EXPECT_EQ(outlines, 4) << "each standalone quadrilateral is an outline of its own";
}

TEST_F(ShadowGroups, TrianglesTable) {
  const std::array<int, 4> invisibleDiagonal{1, 1, 0, 0};
  struct Case {
    const char* name;
    std::vector<SceneFace> faces;
    std::vector<OutlineShape> outlines;  // in list order
  } cases[] = {
      // Input order is reversed by the depth buckets: the later face is grouped first.
      {"crossing triangles: the one grouped second takes no part",
       {{triangle({0, 0, 5}, {10, 0, 5}, {0, 10, 5})}, {triangle({2, 2, 5}, {12, 2, 5}, {2, 12, 5})}},
       {{3, 50.0}}},
      {"triangles touching at a corner join one group",
       {{triangle({0, 0, 5}, {10, 0, 5}, {0, 10, 5})}, {triangle({10, 0, 5}, {20, 0, 5}, {20, 10, 5})}},
       {{3, 50.0}, {3, 50.0}}},
      {"a quadrilateral split along an invisible diagonal is one outline of four corners",
       {{triangle({0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {1, 1, 0, 0})},
        {triangle({10, 10, 5}, {0, 10, 5}, {0, 0, 5}, invisibleDiagonal)}},
       {{4, 100.0}}},
      {"with a visible diagonal each triangle is an outline",
       {{triangle({0, 0, 5}, {10, 0, 5}, {10, 10, 5})}, {triangle({10, 10, 5}, {0, 10, 5}, {0, 0, 5})}},
       {{3, 50.0}, {3, 50.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group(c.faces);
    ASSERT_EQ(groupCount(), 1);
    const std::vector<OutlineShape> shapes = shapesOf(m_groups);
    ASSERT_EQ(shapes.size(), c.outlines.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      EXPECT_EQ(shapes[i].corners, c.outlines[i].corners);
      EXPECT_NEAR(shapes[i].area, c.outlines[i].area, kAreaTolerance);
    }
  }
}

// The eight cells of a 3 x 3 grid of 10-unit squares around the empty middle one, at depth 5;
// edges on the outer boundary or around the hole are visible, those between cells not.
std::vector<SceneFace> ringOfFaces(double dx, double dy) {
  std::vector<SceneFace> faces;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;
      // Edges: bottom, right, top, left; visible where the neighbour is outside or the hole.
      auto visible = [&](int r, int c) { return r < 0 || r > 2 || c < 0 || c > 2 || (r == 1 && c == 1); };
      std::array<int, 4> v{visible(row - 1, col), visible(row, col + 1), visible(row + 1, col),
                           visible(row, col - 1)};
      faces.push_back({quad(dx + col * 10, dy + row * 10, dx + col * 10 + 10, dy + row * 10 + 10, 5, v)});
    }
  return faces;
}

TEST_F(ShadowGroups, RingOfFacesGivesOneOutlineWithABridgedHoleWhereverItStands) {
  for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {-135.5, 72.25}}) {
    SCOPED_TRACE(dx);
    group(ringOfFaces(dx, dy));
    ASSERT_EQ(groupCount(), 1);
    ASSERT_EQ(countNodes(m_groups->outlines), 1);
    const PointNode* ring = m_groups->outlines->head;
    EXPECT_EQ(countNodes(ring), 10) << "four outer and four hole corners, two repeated by the bridge";
    EXPECT_NEAR(std::fabs(signedArea(ring)), 800.0, kAreaTolerance);
    for (const PointNode* v = ring; v != nullptr; v = v->next)
      EXPECT_NEAR(v->point.z, 5.0, kAreaTolerance) << "outlines come back in view coordinates";
    EXPECT_EQ(m_groups->outlines->link, 0) << "the holes are joined in and freed";
  }
}

// A strip of n squares along x whose shared edges are invisible: one outline of 2n + 2 edges.
std::vector<SceneFace> strip(int n) {
  std::vector<SceneFace> faces;
  for (int i = 0; i < n; ++i) {
    std::array<int, 4> v{1, i == n - 1, 1, i == 0};
    faces.push_back({quad(i, 0, i + 1, 1, 5, v)});
  }
  return faces;
}

TEST_F(ShadowGroups, EdgeChainsLongerThanTheLimitMakeNoOutline) {
  struct Case {
    const char* name;
    int squares;
    int groups;
  } cases[] = {
      {"498 edges", 248, 1},
      {"the limit of 500", 249, 1},
      {"502 edges", 250, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group(strip(c.squares));
    ASSERT_EQ(groupCount(), c.groups);
    if (c.groups == 1) {
      EXPECT_EQ(countNodes(m_groups->outlines->head), 4);
      EXPECT_NEAR(std::fabs(signedArea(m_groups->outlines->head)), c.squares, kAreaTolerance);
    }
  }
}

TEST_F(ShadowGroups, FacesBehindAnOutlineAreCulled) {
  struct Case {
    const char* name;
    Face4 behind;
    int faces;
  } cases[] = {
      {"behind and inside in plan", quad(2, 2, 8, 8, 20), 1},
      {"behind, touching the outline from inside", quad(0, 0, 10, 8, 20), 1},
      {"sticking out beyond the boundary band", quad(2, 2, 10.5, 8, 20), 2},
      {"inside in plan but in front", quad(2, 2, 8, 8, 1), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group({{quad(0, 0, 10, 10, 5), "3DWALLS"}, {c.behind, "3DFURNITURE"}});
    EXPECT_EQ(faceCount(), c.faces);
  }
}

TEST_F(ShadowGroups, FacesComeBackFarthestFirst) {
  group({{quad(0, 0, 10, 10, 1)}, {quad(20, 0, 30, 10, 9)}, {quad(40, 0, 50, 10, 5)}});
  ASSERT_EQ(faceCount(), 3);
  std::vector<double> depths;
  for (const FaceNode* f = m_faces; f != nullptr; f = f->next) depths.push_back(f->corners[0].z);
  EXPECT_EQ(depths, (std::vector<double>{9, 5, 1}));
  std::vector<int> lowK;
  for (const ShadowGroup* g = m_groups; g != nullptr; g = g->next)
    lowK.push_back(g->outlines->values.ints[kLowK]);
  EXPECT_TRUE(std::is_sorted(lowK.begin(), lowK.end())) << "groups sorted nearest first";
}

}  // namespace
}  // namespace trlv::test
