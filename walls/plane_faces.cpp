// The plane-region faces through the geometry library's bridging, ear clipping and face
// writer.
#include "walls/plane_faces.h"

#include "core/geometry/bridge_holes.h"
#include "core/geometry/face_writer.h"
#include "core/geometry/triangulate.h"

namespace trlv {
namespace {

// Vertex indices in one run over all contours, each contour its own number: the
// triangulation knows an outline edge by consecutive indices, the closing one by the last
// index of the outer polygon.
int numberVertices(ContourNode* contours) {
  int index = 0;
  int contour = 0;
  int lastOuter = -1;
  for (ContourNode* node = contours; node != nullptr; node = node->next, ++contour) {
    for (PointNode* p = node->head; p != nullptr; p = p->next) {
      p->vertexIndex = index++;
      p->contourIndex = contour;
    }
    if (contour == 0) lastOuter = index - 1;
  }
  return lastOuter;
}

}  // namespace

ContourNode* joinHolesToOutline(ContourNode* contours) { return bridgeHoles(contours); }

void triangulateToFaces(const char* layer, ContourNode* contours, ContourNode* ring,
                        const Matrix4& matrix) {
  VertexRing owned(ring);
  if (owned == nullptr || countNodes(owned.get()) < 3) return;
  int lastIndex = numberVertices(contours);
  ContourNode* triangles = triangulatePolygon(ringToPolygon(owned.get()), lastIndex, matrix);
  writeFaces(layer, triangles);  // a face the host refuses is lost alone; the others stand
}

}  // namespace trlv
