// CurveNode lists.
#include "core/geometry/curve_node.h"

#include <utility>

#include "core/geometry/point_list.h"

namespace trlv {

// Makes, copies and frees the nodes of curve lists. Lines and arcs share the six values, a line's
// start lying in the same three places as an arc's centre, so the kind decides how they are read.
CurveNode* initCurveNode(CurveNode* node, const double values[6], const Point3* normal,
                         std::int32_t kind, CurveNode* next) {
  for (int i = 0; i < 6; ++i) node->values[i] = values[i];
  node->normal = normal != nullptr ? *normal : Point3{0.0, 0.0, 1.0};
  node->kind = kind;
  node->next = next;
  node->tag = 0;
  return node;
}

CurveNode* newCurveNode(const double values[6], const Point3* normal, std::int32_t kind,
                        CurveNode* next) {
  return initCurveNode(new CurveNode, values, normal, kind, next);
}

CurveNode* freeCurves(CurveNode* head) { return freeNodes(head); }

Point3 curveStart(const CurveNode& line) { return {line.values[0], line.values[1], line.values[2]}; }
Point3 curveEnd(const CurveNode& line) { return {line.values[3], line.values[4], line.values[5]}; }
Point3 arcCentre(const CurveNode& arc) { return curveStart(arc); }

CurveNode* copyCurveAlong(const CurveNode& curve, bool reversed) {
  CurveNode* copy = newCurveNode(curve.values, &curve.normal, curve.kind, nullptr);
  // The angles keep their counter-clockwise order; the kind alone tells that the arc is run from
  // end to start.
  if (reversed && curve.kind == kCurveArc) copy->kind = kCurveArcReversed;
  if (reversed && curve.kind == kCurveLine) {
    // Exchanges values 0 to 2 with 3 to 5, the start with the end.
    for (int i = 0; i < 3; ++i) std::swap(copy->values[i], copy->values[i + 3]);
  }
  return copy;
}

}  // namespace trlv
