// The command TRLVDTMPLANE: the edges shared by coplanar triangles of the terrain model made
// invisible, so that flat areas show as polygons. Shared edges are found through an index of
// edges whose corners are matched within the drawing tolerance, not by comparing every pair
// of faces.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "edapi.h"
#include "geapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/selection_set.h"

namespace trlv {
namespace {

constexpr const char* kModelLayer = "3DDTMODEL";

struct PlaneFace {
  ads_name entity;
  double a, b, c, d;
  std::array<Point3, 3> corners;
  int bits = 0;
};

// The three distinct corners of a triangular 3DFACE (one corner repeats the next, the fourth
// compared with the first), not collinear; false for other faces.
bool triangleCorners(const Point3 (&corners)[4], std::array<Point3, 3>& kept) {
  int count = 0, left = 0;
  for (int i = 0; i < 4; ++i) {
    if (samePoint(corners[i], corners[(i + 1) % 4], true)) {
      ++left;
      continue;
    }
    if (count < 3) kept[count] = corners[i];
    ++count;
  }
  return left == 1 && count == 3 && !collinear3(kept[0], kept[1], kept[2], EPS);
}

std::vector<PlaneFace> readFaces(const SelectionSet& set) {
  std::vector<PlaneFace> faces;
  for (std::int32_t i = 0; i < set.size(); ++i) {
    PlaneFace face;
    Point3 corners[4];
    if (!set.at(i, face.entity) || !get3dFacePoints(face.entity, corners) || !triangleCorners(corners, face.corners) ||
        !planeFrom3Points(face.corners[0], face.corners[1], face.corners[2], face.a, face.b, face.c, face.d))
      continue;
    faces.push_back(face);
  }
  // The list is built at its head: the last face read comes first.
  std::reverse(faces.begin(), faces.end());
  return faces;
}

bool coplanar(const PlaneFace& f, const PlaneFace& g) {
  auto plane = [](const PlaneFace& face) {
    const Point3& p = face.corners[0];
    return AcGePlane(AcGePoint3d(p.x, p.y, p.z), AcGeVector3d(face.a, face.b, face.c));
  };
  const AcGePlane p = plane(f), q = plane(g);
  return p.isCoplanarTo(q, AcGeContext::gTol);
}

int edgeInvisibleBits(int edge, int bits) {
  constexpr int kEdgeBit[3] = {1, 2, 8};
  constexpr int kEdgeAdds[3] = {1, 2, 12};  // the third edge hides the fourth with it
  return (bits & kEdgeBit[edge]) == 0 ? kEdgeAdds[edge] : 0;
}

// Canonical corner numbers: corners equal within the drawing tolerance share one, found in
// the tolerance cells around them.
class CornerIndex {
 public:
  int number(const Point3& p) {
    const double cell = drawingTolerance > 0.0 ? drawingTolerance : 1.0;
    const auto key = [cell](double v) { return static_cast<std::int64_t>(std::floor(v / cell)); };
    const std::int64_t cx = key(p.x), cy = key(p.y), cz = key(p.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          auto it = m_cells.find({cx + dx, cy + dy, cz + dz});
          if (it == m_cells.end()) continue;
          for (int n : it->second)
            if (samePoint(m_points[static_cast<std::size_t>(n)], p, true)) return n;
        }
    m_points.push_back(p);
    const int n = static_cast<int>(m_points.size()) - 1;
    m_cells[{cx, cy, cz}].push_back(n);
    return n;
  }

 private:
  std::map<std::array<std::int64_t, 3>, std::vector<int>> m_cells;
  std::vector<Point3> m_points;
};

// For each pair of faces, in list order, that share an edge and lie in one plane, both
// edges' bits. One pass sets every bit: a second would find them set.
void hideSharedEdges(std::vector<PlaneFace>& faces) {
  CornerIndex corners;
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> edges;  // face, edge
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (int k = 0; k < 3; ++k) {
      const int u = corners.number(faces[f].corners[k]), v = corners.number(faces[f].corners[(k + 1) % 3]);
      edges[{std::min(u, v), std::max(u, v)}].push_back({static_cast<int>(f), k});
    }
  }
  for (const auto& [key, sharing] : edges) {
    for (std::size_t i = 0; i < sharing.size(); ++i)
      for (std::size_t j = i + 1; j < sharing.size(); ++j) {
        PlaneFace& f = faces[static_cast<std::size_t>(sharing[i].first)];
        PlaneFace& g = faces[static_cast<std::size_t>(sharing[j].first)];
        if (&f == &g || !coplanar(f, g)) continue;
        f.bits += edgeInvisibleBits(sharing[i].second, f.bits);
        g.bits += edgeInvisibleBits(sharing[j].second, g.bits);
      }
  }
}

void writeBack(const PlaneFace& face) {
  ResbufPtr data = entityDataWithXData(face.entity);
  if (!data) return;
  for (int k = 0; k < 4; ++k) {
    const Point3& p = face.corners[static_cast<std::size_t>(k % 3)];
    const ads_point at = {p.x, p.y, p.z};
    setPointGroup(data.get(), 10 + k, at);
  }
  setIntGroup(data.get(), 70, face.bits);
  (void)acdbEntMod(data.get());  // a face the host refuses keeps its edges
}

}  // namespace

void cmd_DTMPLANE() {
  SelectionSet set;
  if (!selectOnLayer("3DFACE", kModelLayer, false, set.fill(), false)) return;
  set.held();
  if (set.size() <= 1) return;
  std::vector<PlaneFace> faces = readFaces(set);
  hideSharedEdges(faces);
  for (const PlaneFace& face : faces)
    if (face.bits != 0) writeBack(face);
}

}  // namespace trlv
