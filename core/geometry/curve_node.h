// CurveNode lists: the loose lines and arcs of a contour before they are chained.
//
// Ownership: the holder of a head owns the list (freeCurves; CurveList frees it when it goes).
#pragma once

#include <cstdint>
#include <memory>

#include "core/geometry/point3.h"

namespace trlv {

// Kinds of a curve.
constexpr std::int32_t kCurveLine = 0;
constexpr std::int32_t kCurveArc = 1;
constexpr std::int32_t kCurveAttached = 2;   // written by the chaining on a curve it used
constexpr std::int32_t kCurveArcReversed = -1;  // in the used list: an arc run end to start

struct CurveNode {
  CurveNode* next = nullptr;
  std::int32_t kind = kCurveLine;
  // A line: start x, y, z, end x, y, z. An arc: centre x, y, z (world), radius, start angle,
  // end angle (radians, counter-clockwise in the arc's own plane).
  double values[6] = {};
  Point3 normal{0.0, 0.0, 1.0};
  std::int32_t tag = 0;
};

// Fills the node: the six values, the normal (0, 0, 1 when none is given), the kind, the next
// node and the integer 0; returns the node.
CurveNode* initCurveNode(CurveNode* node, const double values[6], const Point3* normal,
                         std::int32_t kind, CurveNode* next);
// A new node filled by initCurveNode.
CurveNode* newCurveNode(const double values[6], const Point3* normal, std::int32_t kind,
                        CurveNode* next);
CurveNode* freeCurves(CurveNode* head);
// A new node copying the curve as a walk runs it: reversed, a line with its ends exchanged
// and an arc of kind -1 (kCurveArcReversed); otherwise as it is.
CurveNode* copyCurveAlong(const CurveNode& curve, bool reversed);

// A line's ends, and an arc's centre, radius and angles, read from the values.
Point3 curveStart(const CurveNode& line);
Point3 curveEnd(const CurveNode& line);
Point3 arcCentre(const CurveNode& arc);

struct CurveListDeleter {
  void operator()(CurveNode* head) const { freeCurves(head); }
};
using CurveList = std::unique_ptr<CurveNode, CurveListDeleter>;

}  // namespace trlv
