// ELLIPSE: a centre, a major axis, a normal and the ratio of the axes; an arc of it runs
// between two parameters. DXF files the points in WCS and the parameters in radians.
#include <array>
#include <cmath>

#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "ge/angle_range.h"
#include "rx/host_class.h"

TRLV_HOST_CONCRETE_CLASS(AcDbEllipse, AcDbCurve, "ELLIPSE")

namespace {
using trlvhost::EllipseData;
using trlvhost::kTwoPi;

const std::array<trlvhost::DxfField<EllipseData>, 6> kEllipseFields{{
    {10, &EllipseData::center},
    {11, &EllipseData::majorAxis},
    {210, &EllipseData::normal},
    {40, &EllipseData::radiusRatio},
    {41, &EllipseData::startParam},
    {42, &EllipseData::endParam},
}};

// Chords per full turn of the drawn path: finer than any plotted ellipse needs.
constexpr int kChordsPerTurn = 128;
// Simpson intervals per full turn for arc lengths.
constexpr int kLengthIntervalsPerTurn = 1024;
// How far from perpendicular a major axis may lean on the normal, relative to its length.
constexpr double kPerpendicularTolerance = 1e-9;

bool isValidShape(const EllipseData& data) {
  const double major = data.majorAxis.length();
  if (!(major > 0.0) || !(data.radiusRatio > 0.0) || data.radiusRatio > 1.0) return false;
  return std::abs(data.majorAxis.dotProduct(data.normal)) <= kPerpendicularTolerance * major;
}

AcGeVector3d minorOf(const EllipseData& data) {
  return data.normal.crossProduct(data.majorAxis) * data.radiusRatio;
}

AcGePoint3d pointAt(const EllipseData& data, double param) {
  return data.center + data.majorAxis * std::cos(param) + minorOf(data) * std::sin(param);
}

// The end parameter counted on from the start, so that it lies in (start, start + 2pi].
double sweptEnd(const EllipseData& data) {
  const double sweep = trlvhost::normalizeAngle(data.endParam - data.startParam);
  return data.startParam + (sweep == 0.0 ? kTwoPi : sweep);  // exact: equal ends are filed equal
}

double speedAt(const EllipseData& data, double param) {
  return (minorOf(data) * std::cos(param) - data.majorAxis * std::sin(param)).length();
}

// The arc length from the start to param, by Simpson's rule.
double lengthTo(const EllipseData& data, double param) {
  const double span = param - data.startParam;
  const int n = 2 * std::max(1, static_cast<int>(std::ceil(kLengthIntervalsPerTurn * span / kTwoPi / 2)));
  const double h = span / n;
  double sum = speedAt(data, data.startParam) + speedAt(data, param);
  for (int i = 1; i < n; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * speedAt(data, data.startParam + i * h);
  return sum * h / 3.0;
}

bool inRange(const EllipseData& data, double param) {
  return param >= data.startParam && param <= sweptEnd(data);
}

}  // namespace

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                         const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                         double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio,
                                   double startAngle, double endAngle) {
  EllipseData data;
  data.center = center;
  data.normal = unitNormal;
  data.majorAxis = majorAxis;
  data.radiusRatio = radiusRatio;
  if (!trlvhost::normalizeFiled(data.normal) || !isValidShape(data)) return Acad::eInvalidInput;
  assertWriteEnabled();
  const double start = trlvhost::normalizeAngle(startAngle);
  const double end = trlvhost::normalizeAngle(endAngle);
  m_data = data;
  m_data.startParam = paramAtAngle(start);
  m_data.endParam = start == end ? m_data.startParam + kTwoPi : paramAtAngle(end);
  return Acad::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const { return minorOf(m_data); }

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
  return trlvhost::setField(this, m_data.startParam, trlvhost::normalizeAngle(param));
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
  return trlvhost::setField(this, m_data.endParam, param);
}

// The point in direction angle (from the major axis) satisfies tan t = tan(angle) / ratio.
double AcDbEllipse::paramAtAngle(double angle) const {
  return trlvhost::normalizeAngle(
      std::atan2(std::sin(angle), m_data.radiusRatio * std::cos(angle)));
}

double AcDbEllipse::angleAtParam(double param) const {
  return trlvhost::normalizeAngle(
      std::atan2(m_data.radiusRatio * std::sin(param), std::cos(param)));
}

bool AcDbEllipse::isClosed() const { return sweptEnd(m_data) - m_data.startParam == kTwoPi; }

Acad::ErrorStatus AcDbEllipse::getStartParam(double& param) const {
  param = m_data.startParam;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double& param) const {
  param = sweptEnd(m_data);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getPointAtParam(double param, AcGePoint3d& point) const {
  if (!inRange(m_data, param)) return Acad::eInvalidInput;
  point = pointAt(m_data, param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const AcGeVector3d offset = point - m_data.center;
  const AcGeVector3d minor = minorOf(m_data);
  const double x = offset.dotProduct(m_data.majorAxis) / m_data.majorAxis.dotProduct(m_data.majorAxis);
  const double y = offset.dotProduct(minor) / minor.dotProduct(minor);
  double t = trlvhost::normalizeAngle(std::atan2(y, x));
  if (t < m_data.startParam) t += kTwoPi;
  if (pointAt(m_data, t).distanceTo(point) > AcGeContext::gTol.equalPoint()) return Acad::eInvalidInput;
  if (!inRange(m_data, t)) {
    // Within the tolerance of the start point from below a whole turn back.
    if (pointAt(m_data, m_data.startParam).distanceTo(point) > AcGeContext::gTol.equalPoint())
      return Acad::eInvalidInput;
    t = m_data.startParam;
  }
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getDistAtParam(double param, double& dist) const {
  if (!inRange(m_data, param)) return Acad::eInvalidInput;
  dist = lengthTo(m_data, param);
  return Acad::eOk;
}

// The axes move as vectors; the transform keeps an ellipse only while it keeps their right
// angle and their ratio, which a uniform scale with any turn or mirror does.
Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (!trlvhost::isUniformScale(xform)) return Acad::eNotApplicable;
  EllipseData moved = m_data;
  AcGeVector3d minor = minorOf(m_data);
  moved.center.transformBy(xform);
  moved.majorAxis.transformBy(xform);
  minor.transformBy(xform);
  moved.normal = moved.majorAxis.crossProduct(minor);
  if (!trlvhost::normalizeFiled(moved.normal)) return Acad::eNotApplicable;
  m_data = moved;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getCurvePath(trlvhost::CurvePath& path) const {
  const double end = sweptEnd(m_data);
  const int chords = std::max(
      1, static_cast<int>(std::ceil(kChordsPerTurn * (end - m_data.startParam) / kTwoPi)));
  const double step = (end - m_data.startParam) / chords;
  for (int i = 0; i < chords; ++i) {
    const double t0 = m_data.startParam + i * step;
    const double t1 = i + 1 == chords ? end : t0 + step;
    path.addLine(pointAt(m_data, t0), pointAt(m_data, t1), t0, t1);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data,
      [&](EllipseData& d) {
        Acad::ErrorStatus es = trlvhost::readSection(filer, "AcDbEllipse", std::span(kEllipseFields), d);
        if (es != Acad::eOk) return es;
        if (!trlvhost::normalizeFiled(d.normal) || !isValidShape(d)) return Acad::eInvalidInput;
        d.startParam = trlvhost::normalizeAngle(d.startParam);
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  return es == Acad::eOk ? trlvhost::writeSection(filer, "AcDbEllipse", std::span(kEllipseFields), m_data) : es;
}
