// The lines and arcs of a lightweight polyline, and its closed point polygon.
#include "core/geometry/polyline_curves.h"

#include <utility>

#include "core/geometry/angles.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/host_points.h"
#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/segments.h"
#include "dbapi.h"

namespace trlv {

namespace {

// The least number of vertices of a polygon that encloses anything.
constexpr int kPolygonMinimumPoints = 3;
// The chain grows from the start segment's two points.
constexpr int kChainMinimumPoints = 2;
// Asks chainCurves for the chord of the current plot scale.
constexpr double kPlotScaleChord = -1.0;

Point3 toPoint(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

// The polyline open for read, or null; the caller closes it.
AcDbPolyline* openPolyline(const ads_name polyline) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, polyline) != Acad::eOk) return nullptr;
  AcDbPolyline* opened = nullptr;
  if (acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return opened;
}

CurveNode* lineCurve(const AcGeLineSeg3d& line) {
  Point3 s = toPoint(line.startPoint()), e = toPoint(line.endPoint());
  double values[6] = {s.x, s.y, s.z, e.x, e.y, e.z};
  return newCurveNode(values, nullptr, kCurveLine, nullptr);
}

// The arc counter-clockwise about a normal whose z is not negative, its angles those of its
// end points seen from the centre in the arc's own plane. Null for a zero normal.
CurveNode* arcCurve(const AcGeCircArc3d& arc) {
  AcGeVector3d n = arc.normal();
  Point3 normal{n.x, n.y, n.z};
  Point3 start = toPoint(arc.startPoint()), end = toPoint(arc.endPoint());
  if (normal.z < 0.0) {
    normal = {-normal.x, -normal.y, -normal.z};
    std::swap(start, end);
  }
  Point3 centre = toPoint(arc.center()), c, s, e;
  if (!worldToEntity(centre, normal, c) || !worldToEntity(start, normal, s) ||
      !worldToEntity(end, normal, e))
    return nullptr;
  double values[6] = {centre.x, centre.y, centre.z, arc.radius(), planAngle(c, s), planAngle(c, e)};
  return newCurveNode(values, &normal, kCurveArc, nullptr);
}

// The curve of segment index; null for a point, coincident ends or the missing closing
// segment of an open polyline.
CurveNode* segmentCurve(const AcDbPolyline& polyline, unsigned int index) {
  switch (polyline.segType(index)) {
    case AcDbPolyline::kLine: {
      AcGeLineSeg3d line;
      return polyline.getLineSegAt(index, line) == Acad::eOk ? lineCurve(line) : nullptr;
    }
    case AcDbPolyline::kArc: {
      AcGeCircArc3d arc;
      return polyline.getArcSegAt(index, arc) == Acad::eOk ? arcCurve(arc) : nullptr;
    }
    default:
      return nullptr;
  }
}

// The pick point lies on the line, or on the arc (angle range and radius, in the arc's plane).
bool holdsPick(const CurveNode& curve, const Point3& pick) {
  if (curve.kind == kCurveLine) return isPointOnSegment(pick, curveStart(curve), curveEnd(curve));
  Point3 centre, point;
  if (!worldToEntity(arcCentre(curve), curve.normal, centre) ||
      !worldToEntity(pick, curve.normal, point))
    return false;
  ArcData arc{centre, curve.values[3], curve.values[4], curve.values[5]};
  return isPointOnArc(point, arc, true);
}

// The curves of the polyline, picked segment first; false when it cannot be opened.
bool readPolylineCurves(const ads_name polyline, const Point3& pick, CurveList& curves) {
  AcDbPolyline* opened = openPolyline(polyline);
  if (opened == nullptr) return false;
  CurveNode* picked = nullptr;
  CurveNode* rest = nullptr;
  for (unsigned int i = 0; i < opened->numVerts(); ++i) {
    CurveNode* curve = segmentCurve(*opened, i);
    if (curve == nullptr) continue;
    if (picked == nullptr && holdsPick(*curve, pick)) {
      picked = curve;
      continue;
    }
    curve->next = rest;
    rest = curve;
  }
  opened->close();
  if (picked != nullptr) {
    picked->next = rest;
    rest = picked;
  }
  curves.reset(rest);
  return true;
}

// The chord that cuts the arc into that many equal parts.
double divisionChord(const CurveNode& arc, int divisions) {
  double radius = arc.values[3], startAngle = arc.values[4];
  double sweep = angleSweep(startAngle, arc.values[5]);
  Point3 a, b;
  polarPoint(arcCentre(arc), startAngle, radius, a);
  polarPoint(arcCentre(arc), startAngle + sweep / divisions, radius, b);
  return distance3d(a, b);
}

}  // namespace

PointNode* startSegmentPoints(const CurveNode& first, int arcDivisions, Point3& start,
                              Point3& end) {
  if (first.kind == kCurveLine) {
    start = curveStart(first);
    end = curveEnd(first);
    PointNode* points = nullptr;
    appendPoint(&points, start, kEdgeStraight, 0, 0);
    appendPoint(&points, end, kEdgeStraight, 0, 0);
    return points;
  }
  double chord = arcDivisions >= 2 ? divisionChord(first, arcDivisions) : plotScaleChord();
  PointNode* points = arcToPoints(chord, arcCentre(first), first.values[3], first.values[4],
                                  first.values[5], nullptr, false, nullptr);
  if (points == nullptr) return nullptr;
  for (PointNode* n = points; n != nullptr; n = n->next) n->edgeCode = kEdgeArc;
  start = points->point;
  end = lastNode(points)->point;
  return points;
}

namespace {

PointNode* failContour() {
  printMessage(kContourNotClosedMessage);
  return nullptr;
}

}  // namespace

CurveNode* polylineCurves(const ads_name polyline, const Point3& pickPoint) {
  CurveList curves;
  if (!readPolylineCurves(polyline, pickPoint, curves)) return nullptr;
  return curves.release();
}

PointNode* polylineToPolygon(const ads_name polyline, const Point3& pickPoint, int arcDivisions) {
  CurveList curves;
  if (!readPolylineCurves(polyline, pickPoint, curves)) return nullptr;
  if (!curves) return failContour();
  Point3 start, end;
  PointNode* first = startSegmentPoints(*curves, arcDivisions, start, end);
  if (first == nullptr) {
    showAlert(kArcApproximationAlert);
    return nullptr;
  }
  PointList chain(chainCurves(arcDivisions, curves->next, start, end, first, kChainMinimumPoints,
                              true, kPlotScaleChord, nullptr));
  if (!chain) return nullptr;  // chainCurves said why
  PointList polygon(removeStraightVertices(removeDuplicatePoints(chain.release()), true));
  if (countNodes(polygon.get()) < kPolygonMinimumPoints) return failContour();
  return polygon.release();
}

}  // namespace trlv
