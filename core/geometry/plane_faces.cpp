// The plane-region faces through the geometry library's bridging, ear clipping and face
// writer, the visibility of each triangle edge taken from the outline's edge codes.
#include "core/geometry/plane_faces.h"

#include <vector>

#include "core/geometry/bridge_holes.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/triangulate.h"

namespace trlv {
namespace {

constexpr std::int32_t kVisible = 0;
constexpr std::int32_t kInvisible = 1;

// Vertex indices in one run over all contours, each contour its own number: the
// triangulation knows an outline edge by consecutive indices, the closing one by the last
// index of the outer polygon. Gives the vertices by index, with the head of their contour.
struct NumberedVertex {
  PointNode* vertex;
  PointNode* contour;
};

std::vector<NumberedVertex> numberVertices(ContourNode* contours, int& lastOuter) {
  std::vector<NumberedVertex> byIndex;
  int contour = 0;
  lastOuter = -1;
  for (ContourNode* node = contours; node != nullptr; node = node->next, ++contour) {
    for (PointNode* p = node->head; p != nullptr; p = p->next) {
      p->vertexIndex = static_cast<std::int32_t>(byIndex.size());
      p->contourIndex = contour;
      byIndex.push_back({p, node->head});
    }
    if (contour == 0) lastOuter = static_cast<int>(byIndex.size()) - 1;
  }
  return byIndex;
}

// The contour vertex at exactly the point (the triangulation copies points unchanged when it
// maps them by the identity); null when none.
const NumberedVertex* vertexAt(const std::vector<NumberedVertex>& byIndex, const Point3& p) {
  for (const NumberedVertex& v : byIndex) {
    const Point3& q = v.vertex->point;
    if (q.x == p.x && q.y == p.y && q.z == p.z) return &v;  // exact: the same copied point
  }
  return nullptr;
}

// An edge is drawn when it runs along a contour and the vertex it starts from (in the
// contour's own order) carries a non-zero edge code.
bool isVisibleOutlineEdge(const std::vector<NumberedVertex>& byIndex, const Point3& a, const Point3& b) {
  const NumberedVertex* va = vertexAt(byIndex, a);
  const NumberedVertex* vb = vertexAt(byIndex, b);
  if (va == nullptr || vb == nullptr || va->contour != vb->contour) return false;
  if (nextVertex(va->contour, va->vertex) == vb->vertex) return va->vertex->edgeCode != 0;
  if (nextVertex(vb->contour, vb->vertex) == va->vertex) return vb->vertex->edgeCode != 0;
  return false;
}

// Gives each corner the visibility of the edge leaving it and maps the corners by the matrix.
void applyEdgeCodes(const std::vector<NumberedVertex>& byIndex, ContourNode* triangles, const Matrix4& matrix) {
  for (ContourNode* t = triangles; t != nullptr; t = t->next) {
    PointNode* c[4] = {t->head, t->head->next, t->head->next->next, t->head->next->next->next};
    bool drawn[3];
    for (int i = 0; i < 3; ++i) {
      drawn[i] = c[i]->edgeCode == kVisible && isVisibleOutlineEdge(byIndex, c[i]->point, c[(i + 1) % 3]->point);
    }
    for (int i = 0; i < 4; ++i) {
      c[i]->edgeCode = i < 3 && drawn[i] ? kVisible : kInvisible;
      Point3 mapped;
      transformPoint(matrix, c[i]->point, mapped);
      c[i]->point = mapped;
    }
  }
}

}  // namespace

ContourNode* joinHolesToOutline(ContourNode* contours) { return bridgeHoles(contours); }

void triangulateToFaces(const char* layer, ContourNode* contours, ContourNode* ring,
                        const Matrix4& matrix) {
  VertexRing owned(ring);
  if (owned == nullptr || countNodes(owned.get()) < 3) return;
  int lastIndex = -1;
  std::vector<NumberedVertex> byIndex = numberVertices(contours, lastIndex);
  Matrix4 identity;
  identityMatrix(identity);
  ContourNode* triangles = triangulatePolygon(ringToPolygon(owned.get()), lastIndex, identity);
  applyEdgeCodes(byIndex, triangles, matrix);
  writeFaces(layer, triangles);  // a face the host refuses is lost alone; the others stand
}

}  // namespace trlv
