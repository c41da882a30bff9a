// The sides of a wall segment: straight and curved geometry and the mitre of two segments.
#include "walls/drawing/wall_segment.h"

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"

namespace trlv {

namespace {

// The share of the thickness that lies on side 1's side of the drawn line, and on side 2's.
struct SideShares {
  double side1;
  double side2;
};

// Left puts the whole thickness on side 1, so the drawn line is the wall's left face; Right puts
// it all on side 2. With a thickness of 0.3, Centre gives 0.15 to each side. Right leaves the
// switch and takes the final return, which also serves a value outside the enum.
SideShares sharesOf(WallJustification justification) {
  switch (justification) {
    case WallJustification::Left:
      return {1.0, 0.0};
    case WallJustification::Centre:
      return {0.5, 0.5};
    case WallJustification::Right:
      break;
  }
  return {0.0, 1.0};
}

// Moves both touching ends to one common point, so the two sides meet in a corner without gap or
// overshoot. Without a crossing, as with parallel sides, the newer side simply starts where the
// older one ends.
void mitreStraightSides(SegmentSide& newer, SegmentSide& older) {
  Point3 meet;
  if (intersectHostLines(newer.start, newer.end, older.start, older.end, false, meet)) {
    meet.z = newer.start.z;
    newer.start = meet;
    older.end = meet;
  } else {
    newer.start = older.end;
  }
}

// The crossing of the line a-b with the side's circle nearer reference; false when it misses.
bool nearerCrossing(const Point3& a, const Point3& b, const SegmentSide& arc,
                    const Point3& reference, Point3& out) {
  Point3 first, second;
  if (!intersectLineCircle(a, b, arc.centre, arc.radius, first, second)) return false;
  nearerPoint(reference, first, second, out);
  return true;
}

// The older arc ends and the newer line starts at the same crossing. A line can cut the circle
// twice, so the one nearer the newer segment's axisStart is taken. When the line misses the
// circle, both sides stay as they were.
void mitreLineAfterArc(SegmentSide& line, SegmentSide& arc, const Point3& axisStart,
                       bool arcAnticlockwise) {
  Point3 meet;
  if (!nearerCrossing(line.start, line.end, arc, axisStart, meet)) return;
  meet.z = line.start.z;
  line.start = meet;
  (arcAnticlockwise ? arc.secondAngle : arc.firstAngle) = planAngle(arc.centre, meet);
}

// The counterpart for a line followed by an arc: the line's end moves to the crossing, and the
// arc's beginning turns to it, which is the first angle when drawn anticlockwise and the second
// when drawn clockwise.
void mitreArcAfterLine(SegmentSide& arc, SegmentSide& line, bool arcAnticlockwise) {
  Point3 meet;
  if (!nearerCrossing(line.start, line.end, arc, line.start, meet)) return;
  meet.z = line.end.z;
  line.end = meet;
  (arcAnticlockwise ? arc.firstAngle : arc.secondAngle) = planAngle(arc.centre, meet);
}

}  // namespace

// Until the caller replaces axisStart, setStraightSides still measures from the previous segment's
// start.
void TRLV_MUROJ::continueFrom(const TRLV_MUROJ& previous) {
  side1 = previous.side1;
  side2 = previous.side2;
  layerName = previous.layerName;
  typeName = previous.typeName;
  startThickness = previous.startThickness;
  endThickness = previous.endThickness;
  axisStart = previous.axisStart;
  kind = kStraight;
  anticlockwise = true;
  headAtStart = false;
  headAtEnd = false;
  closeWall = false;
  // With the previous names left in place, updateSideEntities would rewrite the previous segment's
  // entities instead of this one's.
  side1Entity[0] = side1Entity[1] = 0;
  side2Entity[0] = side2Entity[1] = 0;
}

void TRLV_MUROJ::sideStart(const SegmentSide& side, Point3& out) const {
  if (!isCurved()) {
    out = side.start;
    return;
  }
  polarPoint(side.centre, anticlockwise ? side.firstAngle : side.secondAngle, side.radius, out);
}

void setStraightSides(const Point3& end, TRLV_MUROJ& segment, WallJustification justification,
                      double elevation) {
  // The caller sets axisStart and both thicknesses first. For a start (0,0), an end (10,0), Centre
  // and thicknesses 0.4 and 0.2, side 1 runs from (0,-0.2) to (10,-0.1) and side 2 from (0,0.2) to
  // (10,0.1).
  const Point3& start = segment.axisStart;
  double along = planAngle(start, end);
  double right = along - piValue / 2.0;
  double left = along + piValue / 2.0;
  SideShares shares = sharesOf(justification);
  polarPoint(start, right, segment.startThickness * shares.side1, segment.side1.start);
  polarPoint(end, right, segment.endThickness * shares.side1, segment.side1.end);
  polarPoint(start, left, segment.startThickness * shares.side2, segment.side2.start);
  polarPoint(end, left, segment.endThickness * shares.side2, segment.side2.end);
  for (Point3* p : {&segment.side1.start, &segment.side1.end, &segment.side2.start, &segment.side2.end}) {
    p->z = elevation;
  }
}

void setArcSides(const Point3& start, const Point3& end, TRLV_MUROJ& segment,
                 WallJustification justification) {
  const Point3& centre = segment.side1.centre;
  double toStart = planAngle(centre, start);
  double toEnd = planAngle(centre, end);
  // The stored angles are read anticlockwise whatever the drawing direction, so a clockwise
  // segment swaps them and begins at its second angle.
  double first = segment.anticlockwise ? toStart : toEnd;
  double second = segment.anticlockwise ? toEnd : toStart;
  double d = distance2d(centre, start);
  // Drawn clockwise, the right of the drawing direction is inside the arc.
  double outward = segment.anticlockwise ? segment.startThickness : -segment.startThickness;
  SideShares shares = sharesOf(justification);
  // With the start 5 from the centre, thickness 0.4 and Centre, an anticlockwise segment gets
  // radius 5.2 for side 1 and 4.8 for side 2; a clockwise one gets 4.8 and 5.2.
  segment.side1.radius = d + outward * shares.side1;
  segment.side2.radius = d - outward * shares.side2;
  for (SegmentSide* side : {&segment.side1, &segment.side2}) {
    side->firstAngle = first;
    side->secondAngle = second;
  }
}

// Side 1 is joined to side 1 and side 2 to side 2. Only the segment objects change here; side
// entities already written follow through updateSideEntities.
void JoinWallSegments(TRLV_MUROJ& newer, TRLV_MUROJ& older) {
  if (!newer.isCurved() && !older.isCurved()) {
    mitreStraightSides(newer.side1, older.side1);
    mitreStraightSides(newer.side2, older.side2);
  } else if (!newer.isCurved()) {
    mitreLineAfterArc(newer.side1, older.side1, newer.axisStart, older.anticlockwise);
    mitreLineAfterArc(newer.side2, older.side2, newer.axisStart, older.anticlockwise);
  } else if (!older.isCurved()) {
    mitreArcAfterLine(newer.side1, older.side1, newer.anticlockwise);
    mitreArcAfterLine(newer.side2, older.side2, newer.anticlockwise);
  }
}

}  // namespace trlv
