// What the wall jig shows of the segment being dragged.
#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "walls/drawing/wall_segment.h"

namespace trlv {

namespace {

// Draws both sides of the dragged segment straight from its current fields, so these must be set
// before the host asks for a redraw. Curved sides are drawn as arcs through three points worked
// out from the centre, radius and angles.
constexpr std::uint16_t kPreviewColour = 2;

AcGePoint3d toGe(const Point3& p) { return AcGePoint3d(p.x, p.y, p.z); }

AcGePoint3d onArc(const SegmentSide& side, double angle) {
  Point3 p;
  polarPoint(side.centre, angle, side.radius, p);
  return toGe(p);
}

void drawSide(AcGiWorldGeometry& geometry, const SegmentSide& side, bool curved) {
  if (!curved) {
    const AcGePoint3d points[2] = {toGe(side.start), toGe(side.end)};
    geometry.polyline(2, points);
    return;
  }
  // Half the sweep is added to the first angle because a plain average fails across zero: from 350
  // to 10 degrees the middle is 360, not 180.
  double middle = side.firstAngle + angleSweep(side.firstAngle, side.secondAngle) / 2.0;
  geometry.circularArc(onArc(side, side.firstAngle), onArc(side, middle),
                       onArc(side, side.secondAngle));
}

}  // namespace

bool TRLV_MUROJ::worldDraw(AcGiWorldDraw* mode) {
  mode->subEntityTraits().setColor(kPreviewColour);
  AcGiWorldGeometry& geometry = mode->geometry();
  drawSide(geometry, side1, isCurved());
  drawSide(geometry, side2, isCurved());
  if (headAtStart) {
    Point3 start1, start2;
    sideStart(side1, start1);
    sideStart(side2, start2);
    const AcGePoint3d head[2] = {toGe(start1), toGe(start2)};
    geometry.polyline(2, head);
  }
  return true;
}

}  // namespace trlv
