// Transforms of normals and arcs, bulge segments and curve paths.
#include "db/entities/entity_geometry.h"

#include <algorithm>
#include <cmath>

namespace trlvhost {

// Does the mathematics behind curve entities: it classifies matrices, carries normals, angles and
// points between OCS and WCS, and models a curve as a list of line and arc segments. A CurvePath
// is filled by its add methods in order of growing parameter and then queried. A query finds a
// segment, by parameter or by testing a point against one after another, and CurveSegment answers
// in fractions from 0 to 1, which the path maps to and from the segment's parameter range. Arcs
// turn counter-clockwise about their own normal, so a clockwise bulge is stored with its normal
// reversed.
AcGeVector3d transformedAxis(const AcGeMatrix3d& xform, int axis) {
  return {xform(0, axis), xform(1, axis), xform(2, axis)};
}

bool isUniformScale(const AcGeMatrix3d& xform) {
  AcGeVector3d x = transformedAxis(xform, 0), y = transformedAxis(xform, 1),
               z = transformedAxis(xform, 2);
  double lx = x.length();
  if (lx == 0.0) return false;  // exact: a collapsed axis is never uniform
  // Dot products grow with the square of the scale, so they are held to tol * lx: at scale 2,
  // lengths may differ by 2e-9 and dot products by 4e-9. A mirror passes too.
  double tol = kUniformScaleTolerance * lx;
  return std::fabs(y.length() - lx) <= tol && std::fabs(z.length() - lx) <= tol &&
         std::fabs(x.dotProduct(y)) <= tol * lx && std::fabs(y.dotProduct(z)) <= tol * lx &&
         std::fabs(x.dotProduct(z)) <= tol * lx;
}

// The unit vector of v; scaled down to its largest component first, so that the squares
// behind the length cannot overflow for a vector of finite but large components.
AcGeVector3d unitOf(AcGeVector3d v) {
  // The square of 1e200 is beyond a double, but after the division no component exceeds 1. A zero
  // or infinite largest is not divided by.
  const double largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  if (largest > 0.0 && std::isfinite(largest)) v = v * (1.0 / largest);
  return v.normal();
}

// Mirrors along two axes cancel to a rotation with a positive determinant. A flattening transform,
// with determinant 0, counts as not mirroring.
bool isMirroring(const AcGeMatrix3d& xform) { return xform.det() < 0.0; }

// Positive for a mirror as well, and meaningful only once isUniformScale holds.
double uniformScale(const AcGeMatrix3d& xform) { return transformedAxis(xform, 0).length(); }

AcGeVector3d transformedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& xform) {
  // The normal is rebuilt from two in-plane axes because its own image may not stay perpendicular.
  // With X doubled, a plane of normal (1,0,1) containing (1,0,-1) then contains (2,0,-1), whose
  // normal runs along (1,0,2) and not (2,0,1).
  AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
  AcGeVector3d x = transformedAxis(toWorld, 0), y = transformedAxis(toWorld, 1);
  x.transformBy(xform);
  y.transformBy(xform);
  AcGeVector3d n = unitOf(unitOf(x).crossProduct(unitOf(y)));
  // With X negated, the axes of the XY plane cross to -Z; the minus brings back +Z.
  return isMirroring(xform) ? -n : n;
}


double ocsAngle(const AcGeVector3d& direction, const AcGeVector3d& normal) {
  AcGeVector3d local = direction;
  // Any part of the direction along the normal is dropped. For normal +Z, direction -Y gives
  // -pi/2, normalized to 3pi/2.
  local.transformBy(AcGeMatrix3d::worldToPlane(normal));
  return normalizeAngle(std::atan2(local.y, local.x));
}

AcGeVector3d ocsDirection(double angle, const AcGeVector3d& normal) {
  AcGeVector3d local(std::cos(angle), std::sin(angle), 0.0);
  return local.transformBy(AcGeMatrix3d::planeToWorld(normal));
}

AcGePoint3d ocsPointToWorld(const AcGePoint2d& point, double elevation, const AcGeVector3d& normal) {
  // The elevation serves as the OCS z, measured along the normal.
  return AcGeMatrix3d::planeToWorld(normal) * AcGePoint3d(point.x, point.y, elevation);
}

// --- segments ---------------------------------------------------------------------------

double CurveSegment::length() const {
  return isArc ? radius * sweep : start.distanceTo(end);
}

AcGePoint3d CurveSegment::pointAt(double fraction) const {
  if (!isArc) return start + (end - start) * fraction;
  double a = startAngle + sweep * fraction;
  AcGeVector3d y = normal.crossProduct(xAxis);
  return center + (xAxis * std::cos(a) + y * std::sin(a)) * radius;
}

bool CurveSegment::fractionOf(const AcGePoint3d& point, double& fraction) const {
  double tol = AcGeContext::gTol.equalPoint();
  if (!isArc) {
    AcGeVector3d d = end - start;
    double len2 = d.dotProduct(d);
    double t = len2 > 0.0 ? (point - start).dotProduct(d) / len2 : 0.0;
    // A point beyond an end is compared with that end, so it still counts within tolerance. A
    // zero-length line uses its start. fraction is written even when the answer is false.
    t = std::clamp(t, 0.0, 1.0);
    fraction = t;
    return pointAt(t).distanceTo(point) <= tol;
  }
  AcGeVector3d v = point - center;
  if (std::fabs(v.dotProduct(normal)) > tol) return false;
  if (std::fabs(v.length() - radius) > tol) return false;
  AcGeVector3d y = normal.crossProduct(xAxis);
  double a = normalizeAngle(std::atan2(v.dotProduct(y), v.dotProduct(xAxis)) - startAngle);
  // The distance tolerance as an angle: 0.001 at radius 10 is 0.0001 radians.
  double angleTol = radius > 0.0 ? tol / radius : 0.0;
  if (a > sweep + angleTol) {
    // Just below the start wraps around to nearly 2 pi.
    if (kTwoPi - a > angleTol) return false;
    a = 0.0;
  }
  // A point slightly past the end was accepted above, so its fraction is cut to 1.
  fraction = sweep > 0.0 ? std::min(a / sweep, 1.0) : 0.0;
  return true;
}

void CurveSegment::addExtents(AcDbExtents& extents) const {
  extents.addPoint(start);
  extents.addPoint(end);
  if (!isArc) return;
  AcGeVector3d y = normal.crossProduct(xAxis);
  for (int k = 0; k < 3; ++k) {
    // Coordinate k of the arc is extreme where its derivative vanishes.
    double a0 = std::atan2(y[k], xAxis[k]);
    for (double a : {a0, a0 + kTwoPi / 2}) {
      // a0 and the angle half a turn on give the maximum and minimum, which count only inside the
      // sweep. A half circle from 0 to pi in the XY plane gets its top at pi/2, while 3pi/2 falls
      // outside.
      double rel = normalizeAngle(a - startAngle);
      if (rel <= sweep) extents.addPoint(pointAt(sweep > 0.0 ? rel / sweep : 0.0));
    }
  }
}

// --- paths ------------------------------------------------------------------------------

void CurvePath::addLine(const AcGePoint3d& start, const AcGePoint3d& end, double param0,
                        double param1) {
  CurveSegment s;
  s.start = start;
  s.end = end;
  s.param0 = param0;
  s.param1 = param1;
  // Segments must arrive in growing parameter order, since segmentAt takes the curve's range from
  // the first and last.
  m_segments.push_back(s);
}

void CurvePath::addArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                       double startAngle, double sweep, double param0, double param1) {
  CurveSegment s;
  s.isArc = true;
  s.center = center;
  s.normal = normal.normal();
  // This is the zero direction that ocsAngle measures from, so its results fit startAngle.
  s.xAxis = ocsDirection(0.0, s.normal);
  s.radius = radius;
  s.startAngle = startAngle;
  s.sweep = sweep;
  s.param0 = param0;
  s.param1 = param1;
  s.start = s.pointAt(0.0);
  s.end = s.pointAt(1.0);
  m_segments.push_back(s);
}

void CurvePath::addBulge(const AcGePoint3d& p0, const AcGePoint3d& p1, double bulge,
                         const AcGeVector3d& normal, double param0, double param1) {
  double chord = p0.distanceTo(p1);
  if (bulge == 0.0 || chord == 0.0) {  // exact: a zero bulge is filed as 0
    addLine(p0, p1, param0, param1);
    return;
  }
  // Clockwise about normal is counter-clockwise about its reverse, which keeps the sweep positive
  // for a negative bulge.
  AcGeVector3d n = bulge > 0.0 ? normal.normal() : -normal.normal();
  // The bulge is the tangent of a quarter of the sweep. From (0,0) to (2,0) about +Z, bulge 1
  // gives sweep pi, radius 1 and centre (1,0); bulge 0.414 gives about a quarter turn, radius
  // 1.414 and centre (1,1).
  double sweep = 4.0 * std::atan(std::fabs(bulge));
  double radius = chord / (2.0 * std::sin(sweep / 2.0));
  AcGePoint3d mid = p0 + (p1 - p0) * 0.5;
  AcGeVector3d toCenter = n.crossProduct(p1 - p0).normal();
  // The centre lies on the left of the chord (about n) at the apothem's signed distance.
  double apothem = radius * std::cos(sweep / 2.0);
  // Above bulge 1 the sweep passes pi, the cosine turns negative and the centre moves to the
  // chord's other side.
  AcGePoint3d center = mid + toCenter * apothem;
  CurveSegment s;
  s.isArc = true;
  s.center = center;
  s.normal = n;
  s.xAxis = ocsDirection(0.0, n);
  s.radius = radius;
  AcGeVector3d y = n.crossProduct(s.xAxis);
  AcGeVector3d v0 = p0 - center;
  s.startAngle = normalizeAngle(std::atan2(v0.dotProduct(y), v0.dotProduct(s.xAxis)));
  s.sweep = sweep;
  // The given points are kept, not recomputed, so that neighbouring segments meet without rounding
  // gaps.
  s.start = p0;
  s.end = p1;
  s.param0 = param0;
  s.param1 = param1;
  m_segments.push_back(s);
}

const CurveSegment* CurvePath::segmentAt(double param) const {
  if (m_segments.empty()) return nullptr;
  double tol = AcGeContext::gTol.equalPoint();
  if (param < m_segments.front().param0 - tol || param > m_segments.back().param1 + tol)
    return nullptr;
  // A parameter on a shared boundary belongs to the earlier segment, at its end.
  for (const CurveSegment& s : m_segments)
    if (param <= s.param1 + tol) return &s;
  return &m_segments.back();
}

static double fractionInSegment(const CurveSegment& s, double param) {
  double span = s.param1 - s.param0;
  // The clamp absorbs what segmentAt let through by tolerance; a segment without parameter span
  // answers with its start.
  return span > 0.0 ? std::clamp((param - s.param0) / span, 0.0, 1.0) : 0.0;
}

Acad::ErrorStatus CurvePath::pointAtParam(double param, AcGePoint3d& point) const {
  const CurveSegment* s = segmentAt(param);
  if (s == nullptr) return Acad::eInvalidInput;
  point = s->pointAt(fractionInSegment(*s, param));
  return Acad::eOk;
}

Acad::ErrorStatus CurvePath::paramAtPoint(const AcGePoint3d& point, double& param) const {
  // The first segment holding the point wins, so where segments meet or cross the earlier one
  // gives the parameter.
  for (const CurveSegment& s : m_segments) {
    double fraction = 0.0;
    if (!s.fractionOf(point, fraction)) continue;
    param = s.param0 + (s.param1 - s.param0) * fraction;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus CurvePath::distAtParam(double param, double& dist) const {
  const CurveSegment* at = segmentAt(param);
  if (at == nullptr) return Acad::eInvalidInput;
  dist = 0.0;
  for (const CurveSegment& s : m_segments) {
    // With lengths 3 and 4 over parameters 0 to 1 and 1 to 2, parameter 1.5 gives 3 + 4 * 0.5 = 5.
    if (&s == at) {
      dist += s.length() * fractionInSegment(s, param);
      return Acad::eOk;
    }
    dist += s.length();
  }
  return Acad::eOk;
}

void CurvePath::addExtents(AcDbExtents& extents) const {
  for (const CurveSegment& s : m_segments) s.addExtents(extents);
}

// Runs of lines go out as one polyline, arcs as arcs, a full circle as a circle.
void CurvePath::draw(AcGiWorldGeometry& geometry) const {
  std::vector<AcGePoint3d> run;
  auto flush = [&] {
    if (run.size() >= 2) geometry.polyline(static_cast<std::uint32_t>(run.size()), run.data());
    run.clear();
  };
  for (const CurveSegment& s : m_segments) {
    if (!s.isArc) {
      // Only the first line adds its start; each later one is taken to begin where the last ended.
      if (run.empty()) run.push_back(s.start);
      run.push_back(s.end);
      continue;
    }
    // Pending lines go out before the arc, which keeps the drawing in path order.
    flush();
    if (fullCircle) {
      geometry.circle(s.center, s.radius, s.normal);
      continue;
    }
    geometry.circularArc(s.center, s.radius, s.normal, s.start - s.center, s.sweep);
  }
  // Lines at the end of the path have no arc after them to send them out.
  flush();
}

}  // namespace trlvhost
