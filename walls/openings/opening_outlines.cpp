// The cut outlines of openings on wall faces.
#include "walls/openings/opening_outlines.h"

#include <algorithm>

#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {

PointNode* openingOutlineOnFace(const Point3 faceLine[2], const OpeningTag* tag) {
  auto along = [&](const Point3& p, const Point3& q) {
    return collinear4Plan(faceLine[0], faceLine[1], p, q, drawingTolerance);
  };
  // Only the P1-P2 side is tested: a line off both sides of a straight opening also gets cutB.
  if (tag->kind == kOpeningStraight) return along(tag->P1, tag->P2) ? tag->cutA : tag->cutB;
  if (tag->kind != kOpeningCorner) return nullptr;
  // Legs and outlines are paired by index, so both arrays must keep the same order; the first leg
  // in line with the face wins.
  const std::pair<const Point3*, const Point3*> legs[] = {
      {&tag->P1, &tag->P2}, {&tag->P2, &tag->P3}, {&tag->P4, &tag->P5}, {&tag->P5, &tag->P6}};
  PointNode* const outlines[] = {tag->cutA, tag->cutC, tag->cutB, tag->cutD};
  for (int i = 0; i < 4; ++i) {
    if (along(*legs[i].first, *legs[i].second)) return outlines[i];
  }
  return nullptr;
}

double openingFractionOnSegment(const OpeningTag* tag, const Point3& a, const Point3& b) {
  auto on = [&](const Point3& p) { return isPointOnSegment(p, a, b); };
  if (tag->kind == kOpeningCurved) return 1.0;
  // A corner counts whole or not at all: the segment must hold one jamb point of a face without
  // the other.
  if (tag->kind == kOpeningCorner) return ((on(tag->P1) && !on(tag->P3)) || (on(tag->P4) && !on(tag->P6))) ? 1.0 : 0.0;
  const bool first = collinear4(a, b, tag->P1, tag->P2, drawingTolerance);
  const Point3& p = first ? tag->P1 : tag->P3;
  const Point3& q = first ? tag->P2 : tag->P4;
  const double width = distance3d(p, q);
  const bool pOn = on(p), qOn = on(q);
  if (pOn && qOn) return 1.0;
  if ((!pOn && !qOn) || width < EPS) return 0.0;
  const Point3& off = pOn ? q : p;
  // The part beyond the segment is measured to its nearer end: with a segment from 0 to 10 and
  // jambs at 9.4 and 10.4, 0.4 of the width 1 lies outside and the share is 0.6.
  const double outside = std::min(distance3d(off, a), distance3d(off, b));
  return std::max(0.0, (width - outside) / width);
}

}  // namespace trlv
