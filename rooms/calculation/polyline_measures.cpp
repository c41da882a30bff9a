// The area, perimeter and first vertex of a lightweight polyline.
#include "rooms/calculation/polyline_measures.h"

#include <cmath>

#include "dbapi.h"

namespace trlv {
namespace {

// The length of the segment from a to b with the bulge (the tangent of a quarter of its
// included angle): the chord, or the radius times the included angle.
double segmentLength(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  if (bulge == 0.0 || chord == 0.0) return chord;  // exact: a straight or coincident segment
  const double included = 4.0 * std::atan(std::fabs(bulge));
  return chord / (2.0 * std::sin(included / 2.0)) * included;
}

double closedLength(const AcDbPolyline& polyline) {
  double length = 0.0;
  const unsigned int n = polyline.numVerts();
  for (unsigned int i = 0; i < n; ++i) {
    AcGePoint2d a, b;
    double bulge = 0.0;
    polyline.getPointAt(i, a);
    polyline.getPointAt((i + 1) % n, b);
    // The closing segment of an open polyline is taken straight, as its area takes it.
    if (polyline.isClosed() || i + 1 < n) polyline.getBulgeAt(i, bulge);
    length += segmentLength(a, b, bulge);
  }
  return length;
}

}  // namespace

std::optional<PolylineMeasures> measureLightweightPolyline(const ads_name entity) {
  AcDbObjectId id;
  AcDbPolyline* polyline = nullptr;
  if (acdbGetObjectId(id, entity) != Acad::eOk ||
      acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk) {
    return std::nullopt;
  }
  PolylineMeasures m;
  m.vertices = polyline->numVerts();
  polyline->getArea(m.area);
  m.perimeter = closedLength(*polyline);
  AcGePoint3d first;
  if (m.vertices > 0 && polyline->getPointAt(0, first) == Acad::eOk) m.firstVertex = {first.x, first.y, first.z};
  polyline->close();
  return m;
}

}  // namespace trlv
