// The row of girders and the hanging of one girder.
#include "coverings/girders/girder_row.h"

#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "coverings/girders/girder_block.h"

namespace trlv {
namespace {

// The cosine of the angle at the vertex between the directions to a and to b is positive.
bool acuteAt(const Point3& vertex, const Point3& a, const Point3& b) {
  return (a.x - vertex.x) * (b.x - vertex.x) + (a.y - vertex.y) * (b.y - vertex.y) > 0.0;
}

// Each vertex's foot on the line e-f replaces e or f when it lies beyond it.
void stretchOverContour(Point3& e, Point3& f, PointNode* planContour) {
  for (const PointNode* v = planContour; v != nullptr; v = v->next) {
    Point3 p;
    perpendicularFoot(v->point, e, f, p);
    const double length = distance2d(e, f);
    if (distance2d(p, f) - length > drawingTolerance && acuteAt(f, e, p)) {
      e = p;
    } else if (distance2d(p, e) - length > drawingTolerance && acuteAt(e, f, p)) {
      f = p;
    }
  }
}

void baseLine(const SlabEdge& edge, std::optional<double> angle, Point3& e, Point3& f) {
  e = edge.start;
  f = edge.end;
  if (!angle) return;
  Point3 along;
  polarPoint(e, *angle, 1.0, along);
  perpendicularFoot(edge.end, e, along, f);
  // An angle square to the edge leaves the foot on the start: the line keeps the angle.
  if (samePoint(e, f, false)) f = along;
}

bool onEdge(const Point3& p, const GirderRecess& recess) {
  return isPointOnSegment(p, recess.edgeStart, recess.edgeEnd);
}

void moveEnds(Point3& a, Point3& b, const GirderRecess& recess) {
  if (!onEdge(a, recess) || !onEdge(b, recess)) return;
  polarPoint(a, recess.direction, recess.length, a);
  polarPoint(b, recess.direction, recess.length, b);
}

}  // namespace

bool layOutGirderRow(const SlabEdge& edge, PointNode* planContour, std::optional<double> angle,
                     const GirderSettings& settings, GirderRow& row) {
  Point3 e, f;
  baseLine(edge, angle, e, f);
  stretchOverContour(e, f, planContour);
  int kind = kSlopeNone;
  const double percent = planeSlopePercent(edge.contour.get(), kind);
  const double alpha = kind == kSlopeSloped ? std::atan(percent / 100.0) : 0.0;
  double width = settings.width;
  double length = distance2d(e, f);
  if (settings.rotate) {
    width *= std::cos(alpha);
    length /= std::cos(alpha);
  }
  // One girder has no spacing: it needs only its width between the two distances.
  const int gaps = settings.count > 1 ? settings.count - 1 : 1;
  double spacing = (length - settings.start - settings.end - width) / gaps;
  if (settings.count < 1 || (settings.count == 1 ? spacing < 0.0 : width > spacing)) return false;
  double first = settings.start;
  if (settings.rotate) {
    first = std::sin(alpha) * settings.height + std::cos(alpha) * settings.start;
    spacing *= std::cos(alpha);
  }
  row = {e, planAngle(e, f), first, spacing, width, alpha * 180.0 / piValue};
  return true;
}

void prepareGirderCovering(CFALDA& girder, const GirderSettings& settings, double slopeDegrees) {
  girder.contours = freeContours(girder.contours);
  girder.layerPrefix = settings.layer;
  girder.hatchPattern.clear();
  girder.hatchAngle = 0.0;
  girder.hatchScale = 1.0;
  girder.slope = slopeDegrees;
  girder.edgeKey = kKeyNone;
  girder.thickness = settings.height;
  girder.representation2d = false;
  girder.oneFaceLayer = true;
  girder.makeLayerNames();
}

bool hangGirder(CFALDA& girder, Point3 corners[4], const SlabPlane& slab, const GirderRecess& recess,
                double distance, bool rotate, bool with2D) {
  moveEnds(corners[0], corners[2], recess);
  if (recess.farEnds) moveEnds(corners[1], corners[3], recess);
  const double drop = slopeLength(girder.thickness, girder.slope) + distance;
  PointNode* underside = nullptr;
  for (int i : {0, 1, 3, 2}) {
    const Point3& c = corners[i];
    appendPoint(&underside, {c.x, c.y, slab.heightAt(c.x, c.y) - drop}, kEdgeStraight, 0, 0);
  }
  girder.contours = freeContours(girder.contours);
  girder.contours = newContour(underside);
  return makeGirder(girder, rotate, with2D);
}

}  // namespace trlv
