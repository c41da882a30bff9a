// Wall-face hatch tops under the coverings.
#include "utilities/hatch/wall_face_tops.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// Builds the upper edge of a hatch from the cuts of a covering walk. Both functions emit the two
// ends of each stretch at the height found for that stretch, so a change of height at a cut
// becomes two points one above the other. The straight face extends a polygon that already has its
// bottom and then cuts it at the maximum, while the chord only holds each z at the top.
void append(PointNode*& polygon, const Point3& p, double z) { appendPoint(&polygon, {p.x, p.y, z}, 0, 0, 0); }

// A z within EPS of the maximum is neither above nor below, so an edge lying on it is not cut and
// its vertices stay.
bool above(double z, double maximum) { return z > maximum + EPS; }
bool below(double z, double maximum) { return z < maximum - EPS; }

// The vertices where the polygon's edges cross the maximum by more than EPS each way.
void insertCrossings(PointNode* polygon, double maximum) {
  for (PointNode* p = polygon; p != nullptr;) {
    PointNode* next = p->next;
    const Point3& a = p->point;
    const Point3& b = (next != nullptr ? next : polygon)->point;
    if ((above(a.z, maximum) && below(b.z, maximum)) || (below(a.z, maximum) && above(b.z, maximum))) {
      const double t = (maximum - a.z) / (b.z - a.z);
      PointNode* cut = newPointNode(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), maximum, 0, 0, 0, 0);
      cut->next = next;
      p->next = cut;
    }
    p = next;
  }
}

PointNode* capAt(PointNode* polygon, double maximum) {
  // Must come before the removal: dropping a vertex at 600 first would join its neighbours
  // directly and lose the corners at the maximum.
  insertCrossings(polygon, maximum);
  for (PointNode* p = polygon; p != nullptr;) {
    PointNode* next = p->next;
    if (above(p->point.z, maximum)) removePoint(&polygon, p);
    p = next;
  }
  return polygon;
}

}  // namespace

PointNode* wallTopAlongCoverings(const Point3 segment[2], double maximum, const CoveringWalk& coverings,
                                 PointNode* polygon) {
  PointList cuts = coverings.split(segment[0], segment[1]);
  for (const PointNode* p = cuts.get(); p != nullptr && p->next != nullptr; p = p->next) {
    for (const Point3& at : {p->point, p->next->point}) {
      double z = maximum;
      if (coverings.heightOver(p->point, p->next->point, at, z) && std::fabs(z - at.z) <= drawingTolerance)
        z += 3.0 * drawingTolerance;
      append(polygon, at, z);
    }
  }
  polygon = removeDuplicatePoints(polygon);
  return capAt(polygon, maximum);
}

PointList chordTopAlongCoverings(const Point3 chord[2], double top, const CoveringWalk& coverings) {
  const Point3 start = {chord[0].x, chord[0].y, 0.0}, end = {chord[1].x, chord[1].y, 0.0};
  PointNode* points = nullptr;
  if (distance2d(start, end) < drawingTolerance) return PointList(points);
  // The walk comes from the end to the start; the points are released for reversing and owned
  // again by cuts.
  PointList cuts(reversePoints(coverings.split(start, end).release()));
  for (const PointNode* p = cuts.get(); p != nullptr && p->next != nullptr; p = p->next) {
    for (const Point3& at : {p->point, p->next->point}) {
      double z = top;
      if (coverings.heightOver(p->point, p->next->point, at, z)) z = std::min(z, top);
      append(points, at, z);
    }
  }
  return PointList(points);
}

}  // namespace trlv
