// The invisible-edge flags of the triangles that cover a covering's area.
#include "core/geometry/point_list.h"
#include "coverings/model/covering_faces.h"
#include "coverings/model/covering_model.h"

namespace trlv {
namespace {

ContourNode* contourNumbered(ContourNode* contours, int number) {
  for (int i = 0; contours != nullptr && i < number; ++i) contours = contours->next;
  return contours;
}

// The edge x-y is an edge of the contour drawn visible: from x with x's code, or from y.
bool visibleContourEdge(ContourNode* contour, const PointNode* x, const PointNode* y) {
  if (contour == nullptr) return false;
  return (nextVertex(contour->head, x) == y && effectiveEdgeCode(x->edgeCode) == 1) ||
         (nextVertex(contour->head, y) == x && effectiveEdgeCode(y->edgeCode) == 1);
}

}  // namespace

void triangleEdgeFlags(int flags[2], const int keyBits[2], const ContourNode* a,
                       const ContourNode* b, const ContourNode* c, ContourNode* contours) {
  flags[0] = flags[1] = kHideEdge41;  // the fourth corner repeats the first
  const ContourNode* edges[3][2] = {{a, b}, {b, c}, {c, a}};
  const int weights[3] = {kHideEdge12, kHideEdge23, kHideEdge34};
  for (int i = 0; i < 3; ++i) {
    const PointNode* x = edges[i][0]->head;
    const PointNode* y = edges[i][1]->head;
    const int weight = weights[i];
    const bool sameContour = x->contourIndex == y->contourIndex;
    if (sameContour && visibleContourEdge(contourNumbered(contours, x->contourIndex), x, y)) {
      if (x->contourIndex == 0) {
        flags[0] += weight * keyBits[0];
        flags[1] += weight * keyBits[1];
      }
      continue;
    }
    flags[0] += weight;
    flags[1] += weight;
  }
}

}  // namespace trlv
