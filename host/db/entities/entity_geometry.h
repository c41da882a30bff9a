// Geometry shared by the entity classes: the named tolerances, what a transform does to a
// normal and to an arc, bulge segments, and curves as paths of line and arc segments.
//
// Tolerance rule: points are on a curve within the host's global equal-point tolerance;
// a transform is a uniform scale when its axes' lengths agree within kUniformScaleTolerance
// relative to the first and they stay perpendicular within the same relative amount.
#pragma once

#include "ge/angle_range.h"

#include <vector>

#include "dbapi.h"

namespace trlvhost {

// Relative difference of axis lengths (and of their dot products) still taken as uniform.
constexpr double kUniformScaleTolerance = 1e-9;
// Segments of a full circle drawn as a polyline under a non-uniform transform.
constexpr int kCircleTessellation = 64;
// The host has no fonts: a character advances by its height times the width factor.
constexpr double kCharAdvanceRatio = 1.0;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// The transformed axes of xform's upper 3x3.
AcGeVector3d transformedAxis(const AcGeMatrix3d& xform, int axis);
bool isUniformScale(const AcGeMatrix3d& xform);
bool isMirroring(const AcGeMatrix3d& xform);
// The unit vector of v, also where the squares of its components would overflow.
AcGeVector3d unitOf(AcGeVector3d v);
// The scale of a uniform transform (length of the transformed X axis).
double uniformScale(const AcGeMatrix3d& xform);
// The normal of a plane after the transform, oriented so that a mirror keeps it on the side
// the transformed normal points to (the curve's direction reverses instead).
AcGeVector3d transformedNormal(const AcGeVector3d& normal, const AcGeMatrix3d& xform);
// The angle of a WCS direction in the OCS of normal, in [0, 2pi).
double ocsAngle(const AcGeVector3d& direction, const AcGeVector3d& normal);
// The WCS direction of an OCS angle.
AcGeVector3d ocsDirection(double angle, const AcGeVector3d& normal);

// One line or arc of a curve, with the parameter range it covers.
struct CurveSegment {
  bool isArc = false;
  AcGePoint3d start;
  AcGePoint3d end;
  // Arcs: counter-clockwise about normal from startAngle by sweep (> 0), angles from xAxis.
  AcGePoint3d center;
  AcGeVector3d normal{0, 0, 1};
  AcGeVector3d xAxis{1, 0, 0};
  double radius = 0.0;
  double startAngle = 0.0;
  double sweep = 0.0;
  double param0 = 0.0;
  double param1 = 0.0;

  double length() const;
  AcGePoint3d pointAt(double fraction) const;
  // The fraction of point along the segment; false when the point is not on it.
  bool fractionOf(const AcGePoint3d& point, double& fraction) const;
  void addExtents(AcDbExtents& extents) const;
};

// A curve as segments in order; parameters grow along it.
class CurvePath {
 public:
  void addLine(const AcGePoint3d& start, const AcGePoint3d& end, double param0, double param1);
  // An arc in the OCS of normal, angles from the OCS X axis.
  void addArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
              double startAngle, double sweep, double param0, double param1);
  // The segment from p0 to p1 (WCS) with the bulge, in the plane of normal.
  void addBulge(const AcGePoint3d& p0, const AcGePoint3d& p1, double bulge,
                const AcGeVector3d& normal, double param0, double param1);
  const std::vector<CurveSegment>& segments() const { return m_segments; }
  bool isEmpty() const { return m_segments.empty(); }
  bool fullCircle = false;

  Acad::ErrorStatus pointAtParam(double param, AcGePoint3d& point) const;
  Acad::ErrorStatus paramAtPoint(const AcGePoint3d& point, double& param) const;
  Acad::ErrorStatus distAtParam(double param, double& dist) const;
  void addExtents(AcDbExtents& extents) const;
  void draw(AcGiWorldGeometry& geometry) const;

 private:
  // The segment holding param, or null when param is off the curve.
  const CurveSegment* segmentAt(double param) const;
  std::vector<CurveSegment> m_segments;
};

// The WCS points of 2D vertices in the OCS of normal at an elevation.
AcGePoint3d ocsPointToWorld(const AcGePoint2d& point, double elevation, const AcGeVector3d& normal);

}  // namespace trlvhost
