// The eave polygon of a hip roof from its plan contour: the contour cleaned, counted, turned
// counter-clockwise, put at the eave elevation and offset outward by the overhang.
//
// Tolerance rule: vertices within drawingTolerance of each other are one vertex; a vertex
// within drawingTolerance of the segment between its neighbours, or the tip of an outline
// that folds straight back, bounds no eave of its own and is removed, so that every eave
// vertex is the meeting of two offset lines that are not parallel.
#pragma once

#include <vector>

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

constexpr int kMaxHipRoofPoints = 23;

enum class HipEaveStatus {
  Made,
  TooFewPoints,   // fewer than 3 vertices bound an area
  TooManyPoints,  // more than kMaxHipRoofPoints
  ContourCrosses,   // two edges of the contour meet away from their shared vertex
  OverhangCrosses,  // the contour is simple but its offset by the overhang is not
};

struct HipEaves {
  HipEaveStatus status = HipEaveStatus::Made;
  int count = 0;  // the vertices left after the clean-up
  std::vector<Point3> points;  // the eave polygon, counter-clockwise; empty unless made
};

// The contour's vertices all get z = elevation (it is the caller's to lower it for an
// elevation at the wall top); the contour list is consumed. Prints the failure's message:
// "\nThere are not enough points", the count, a colon and "Too much number of points.",
// "\nThe roof contour crosses itself." or "\nThe overhang makes the contour cross itself.".
HipEaves hipRoofEaves(PointList contour, double elevation, double overhang);

// The vertices given (the contour being drawn, its rubber band last), cleaned up as the eaves
// clean them: true, with the count, a colon and "Too much number of points.", when there are
// more than the solver takes, so that the input stops at the first vertex too many.
bool tooManyHipRoofVertices(const PointNode* head);

// The edge V->N and the edge P->V, each moved to its right by the overhang, meet at V's eave
// vertex; false when the two lines are parallel.
bool eaveVertex(const Point3& previous, const Point3& vertex, const Point3& next, double overhang,
                Point3& out);
// The eave vertex of every vertex of the closed polygon, in order; null when made, else the
// first vertex whose offset lines are parallel (eaves then empty).
PointNode* offsetContour(PointNode* head, double overhang, std::vector<Point3>& eaves);

}  // namespace trlv
