// The plane of a roof slab asked after its contours: a gutter line and the slope, or three
// points (the first vertices when the user answers Enter).
#include <cmath>

#include "core/geometry/planes.h"
#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "coverings/contours/contour_jig.h"

namespace trlv {

// The extern declaration in contour_jig.h gives this constant external linkage; without it a const
// pointer at namespace scope would be local to this file.
const char* const kAlignedDefinitionPoints = "The three points are aligned, so they don't define a plane";

namespace {

enum class Answer { Point, Enter, Cancelled };

// Enter is an answer only when enterAllowed is set; otherwise RSG_NONULL makes the host refuse it.
// Any status besides a point or Enter counts as cancelled, and out is then left alone.
Answer askPoint(const Point3* base, const char* prompt, bool enterAllowed, Point3& out) {
  ads_point from = {0.0, 0.0, 0.0};
  if (base != nullptr) {
    from[0] = base->x;
    from[1] = base->y;
    from[2] = base->z;
  }
  ads_point got;
  acedInitGet(enterAllowed ? 0 : RSG_NONULL, nullptr);
  const int status = acedGetPoint(base != nullptr ? from : nullptr, prompt, got);
  if (status == RTNONE) return Answer::Enter;
  if (status != RTNORM) return Answer::Cancelled;
  out = {got[0], got[1], got[2]};
  return Answer::Point;
}

// Asks until the point differs (in space) from every one of the others.
bool askDistinct(const char* prompt, const Point3* others, int count, Point3& out) {
  for (;;) {
    // The rubber line starts at the last of the others, so count must be at least 1. The callers
    // pass the slot just after the others as out, so a rejected point overwrites nothing it is
    // compared with.
    if (askPoint(&others[count - 1], prompt, false, out) != Answer::Point) return false;
    bool distinct = true;
    for (int i = 0; i < count; ++i) distinct = distinct && distance3d(others[i], out) > EPS;
    if (distinct) return true;
  }
}

// The outer contour's vertex farthest in plan from the gutter line, raised by the slope.
Point3 raisedFarthestVertex(const PointNode* outer, const Point3& g1, const Point3& g2,
                            double slopePercent) {
  Point3 farthest = outer->point;
  // Starts below any real distance so that the first vertex is taken even when it lies on the
  // gutter line. On a tie the earlier vertex stays.
  double distance = -1.0;
  for (const PointNode* v = outer; v != nullptr; v = v->next) {
    Point3 at = v->point, foot;
    // Levelled to the gutter's height, so that the foot and the distance are those of the plan.
    at.z = g1.z;
    perpendicularFoot(at, g1, g2, foot);
    const double d = distance2d(at, foot);
    if (d > distance) {
      distance = d;
      farthest = at;
    }
  }
  // The slope is a percentage of the plan distance: with the gutter at 300, a vertex 400 away and
  // a slope of 30, z is 300 + 0.3 * 400 = 420.
  farthest.z = g1.z + slopePercent / 100.0 * distance;
  return farthest;
}

enum class Start { FromVertices, Given, Cancelled };

// The first point answered to the prompt, or on Enter the outer contour's first count vertices.
Start firstPointOrVertices(const PointNode* outer, const char* prompt, int count, Point3 points[3]) {
  switch (askPoint(nullptr, prompt, true, points[0])) {
    case Answer::Point:
      return Start::Given;
    case Answer::Enter:
      // The walk has no null check: it relies on definePlane having refused outer contours with
      // fewer than three vertices.
      for (int i = 0; i < count; ++i, outer = outer->next) points[i] = outer->point;
      return Start::FromVertices;
    default:
      return Start::Cancelled;
  }
}

bool gutterPlanePoints(const PointNode* outer, double slopePercent, Point3 points[3]) {
  const Start start =
      firstPointOrVertices(outer, "\nFirst point of the gutter side, Enter to use the first two points:", 2, points);
  if (start == Start::Cancelled) return false;
  if (start == Start::Given) {
    do {
      if (askPoint(&points[0], "\nSecond point of the gutter side:", false, points[1]) != Answer::Point) return false;
    } while (distance3d(points[0], points[1]) <= EPS);
  }
  // The gutter must be level: the rise is measured square to it in plan, and a sloping line would
  // give the plane a different pitch from the one asked for.
  points[1].z = points[0].z;
  points[2] = raisedFarthestVertex(outer, points[0], points[1], slopePercent);
  return true;
}

bool definitionPlanePoints(const PointNode* outer, Point3 points[3]) {
  const Start start = firstPointOrVertices(
      outer, "\nFirst point of the definition plan or Enter to use the first three points:", 3, points);
  // Enter has already filled all three points from the vertices, so only a given first point leads
  // to the other two prompts. Those check for distinct points, not for aligned ones; definePlane
  // finds the latter.
  if (start != Start::Given) return start == Start::FromVertices;
  return askDistinct("\nSecond point of the definition plan:", points, 1, points[1]) &&
         askDistinct("\nThird point of the definition plan:", points, 2, points[2]);
}

}  // namespace

// With forceSlope the plane comes from a gutter line and slopePercent, otherwise from three points
// and the slope is not used. No vertex moves before the plane is known, so a cancel leaves the
// contours as drawn.
bool AJIG_COP::definePlane(double slopePercent) {
  const PointNode* outer = contours ? contours->head : nullptr;
  if (countNodes(outer) < 3) return false;
  Point3 points[3];
  if (!(forceSlope ? gutterPlanePoints(outer, slopePercent, points)
                   : definitionPlanePoints(outer, points))) {
    return false;
  }
  double a, b, c, d;
  if (!planeFromPoints(points, a, b, c, d)) {
    acedAlert(kAlignedDefinitionPoints);
    return false;
  }
  // The plane goes to the vertices of the outer contour and the holes; unlike tiltPlane, this
  // leaves the jig's own plane member unchanged.
  setZFromPlane(a, b, c, d);
  return true;
}

}  // namespace trlv
