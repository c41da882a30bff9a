// The plane-region faces through the geometry library's bridging, ear clipping and face
// writer, the visibility of each triangle edge taken from the outline's edge codes.
#include "walls/plane_faces.h"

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

// An edge is drawn when it runs along a contour and the vertex it starts from (in the
// contour's own order) carries a non-zero edge code.
bool isVisibleOutlineEdge(const std::vector<NumberedVertex>& byIndex, const PointNode& a, const PointNode& b) {
  if (a.contourIndex != b.contourIndex) return false;
  const NumberedVertex& va = byIndex[a.vertexIndex];
  const NumberedVertex& vb = byIndex[b.vertexIndex];
  if (nextVertex(va.contour, va.vertex) == vb.vertex) return va.vertex->edgeCode != 0;
  if (nextVertex(vb.contour, vb.vertex) == va.vertex) return vb.vertex->edgeCode != 0;
  return false;
}

void applyEdgeCodes(const std::vector<NumberedVertex>& byIndex, ContourNode* triangles) {
  for (ContourNode* t = triangles; t != nullptr; t = t->next) {
    PointNode* c[4] = {t->head, t->head->next, t->head->next->next, t->head->next->next->next};
    for (int i = 0; i < 3; ++i) {
      bool drawn = c[i]->edgeCode == kVisible && isVisibleOutlineEdge(byIndex, *c[i], *c[(i + 1) % 3]);
      c[i]->edgeCode = drawn ? kVisible : kInvisible;
    }
    c[3]->edgeCode = kInvisible;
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
  ContourNode* triangles = triangulatePolygon(ringToPolygon(owned.get()), lastIndex, matrix);
  applyEdgeCodes(byIndex, triangles);
  writeFaces(layer, triangles);  // a face the host refuses is lost alone; the others stand
}

}  // namespace trlv
