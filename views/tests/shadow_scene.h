// Face lists for the shadow tests: faces in view coordinates on named layers, the grid over
// their extents, and the shadow fixture's drawing with its shadow-layer record.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "views/face_node.h"
#include "views/shadow_grid.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {

struct SceneFace {
  Face4 face;
  std::string layer = "3DWALLS";
};

// A triangle as four corners, the last repeated.
inline Face4 triangle(const Point3& a, const Point3& b, const Point3& c,
                      std::array<int, 4> visibility = {1, 1, 1, 1}) {
  return {{a, b, c, c}, visibility};
}

// The quadrilateral (x0, y0)-(x1, y1) at depth z, counter-clockwise in plan.
inline Face4 quad(double x0, double y0, double x1, double y1, double z,
                  std::array<int, 4> visibility = {1, 1, 1, 1}) {
  return {{Point3{x0, y0, z}, Point3{x1, y0, z}, Point3{x1, y1, z}, Point3{x0, y1, z}}, visibility};
}

// The faces as records, in the given order.
inline FaceNode* faceList(const std::vector<SceneFace>& faces) {
  FaceNode* head = nullptr;
  for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
    auto* node = new FaceNode;
    makeFaceNode(*node, it->face.c.data(), it->face.v.data(), 1, it->layer.c_str());
    EXPECT_TRUE(node->valid) << "a test face makes a record";
    node->next = head;
    head = node;
  }
  return head;
}

inline ShadowGrid gridOver(const std::vector<SceneFace>& faces) {
  std::array<double, 6> extents{};
  for (int axis = 0; axis < 3; ++axis) {
    extents[axis] = std::numeric_limits<double>::infinity();
    extents[axis + 3] = -std::numeric_limits<double>::infinity();
  }
  for (const SceneFace& f : faces)
    for (const Point3& p : f.face.c) {
      const double v[3] = {p.x, p.y, p.z};
      for (int axis = 0; axis < 3; ++axis) {
        extents[axis] = std::min(extents[axis], v[axis]);
        extents[axis + 3] = std::max(extents[axis + 3], v[axis]);
      }
    }
  return makeShadowGrid(extents);
}

class ShadowSceneTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    TRLV_LAYEROMBRA::rxInit();
  }
  // Replaces the drawing's shadow-free layer wildcards.
  void excludeLayers(const std::vector<std::string>& wildcards) {
    TRLV_LAYEROMBRA* record = openShadowLayers();
    ASSERT_NE(record, nullptr);
    record->shadowFreeLayers().assign(wildcards.begin(), wildcards.end());
    record->close();
  }
};

}  // namespace trlv::test
