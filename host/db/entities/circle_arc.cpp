// CIRCLE and ARC: a centre, a radius and a normal; an arc adds its two angles in the OCS.
#include <array>

#include "db/entities/direct_fields.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Implements the circle and arc curve entities over plain data structs: ArcData extends
// CircleData, so the arc reuses the circle's field table, reader, writer and transform and adds
// its two angles. Two field tables drive filing in both directions, and the same readers serve a
// group cursor or a DXF filer through the Sections parameter. Points are kept in WCS while angles
// are measured in the OCS of the normal, so a transform has to work the angles out again. Curve
// queries are not answered here; getCurvePath gives one arc segment from which AcDbCurve derives
// them.
TRLV_HOST_CONCRETE_CLASS(AcDbCircle, AcDbCurve, "CIRCLE")
TRLV_HOST_CONCRETE_CLASS(AcDbArc, AcDbCurve, "ARC")

namespace {
using trlvhost::ArcData;
using trlvhost::CircleData;
using trlvhost::PointSpace;

const std::array<trlvhost::DxfField<CircleData>, 4> kCircleFields{{
    {39, &CircleData::thickness},
    {10, &CircleData::center, PointSpace::kOcs},
    {40, &CircleData::radius},
    {210, &CircleData::normal},
}};
const std::array<trlvhost::DxfField<ArcData>, 2> kArcFields{{
    {50, &ArcData::startAngle},
    {51, &ArcData::endAngle},
}};

// Moves a circle; only a uniform scale keeps it a circle.
Acad::ErrorStatus transformCircle(CircleData& data, const AcGeMatrix3d& xform) {
  // This test comes before the first change, so a refused matrix leaves data as it was;
  // AcDbCircle::transformBy relies on that, since it passes m_data itself.
  if (!trlvhost::isUniformScale(xform)) return Acad::eNotApplicable;
  double scale = trlvhost::uniformScale(xform);
  data.center.transformBy(xform);
  data.radius *= scale;
  data.thickness *= scale;
  data.normal = trlvhost::transformedNormal(data.normal, xform);
  return Acad::eOk;
}

template <class Sections>
Acad::ErrorStatus readCircle(const Sections& sections, CircleData& data) {
  Acad::ErrorStatus es = trlvhost::readInOcs(std::span(kCircleFields), data, [&] {
    return sections("AcDbCircle", std::span(kCircleFields), data);
  });
  // Written as a negation so that NaN is refused along with zero and negative radii.
  if (es == Acad::eOk && !(data.radius > 0.0)) es = Acad::eInvalidInput;
  return es;
}

template <class Sections>
Acad::ErrorStatus readArc(const Sections& sections, ArcData& data) {
  Acad::ErrorStatus es = readCircle(sections, data);
  return es == Acad::eOk ? sections("AcDbArc", std::span(kArcFields), data) : es;
}

Acad::ErrorStatus writeCircle(AcDbDxfFiler* filer, const CircleData& data) {
  trlvhost::OcsFrame frame(data.normal);
  return trlvhost::writeSection(filer, "AcDbCircle", std::span(kCircleFields), data, &frame);
}

// Steps from the centre along the OCS direction of the angle, giving a WCS point. With centre
// (1,2,0), radius 3, normal +Z and angle 0 the result is (4,2,0).
AcGePoint3d pointAtAngle(const CircleData& data, double angle) {
  return data.center + trlvhost::ocsDirection(angle, data.normal) * data.radius;
}

// The counter-clockwise sweep from start to end; equal angles make a full turn.
double arcSweep(double startAngle, double endAngle) {
  // From 3pi/2 to pi/2 the difference is -pi, which becomes a sweep of pi across angle zero.
  double sweep = trlvhost::normalizeAngle(endAngle - startAngle);
  return sweep == 0.0 ? trlvhost::kTwoPi : sweep;  // exact: equal angles are filed equal
}

}  // namespace

Acad::ErrorStatus trlvhost::takeCircleSections(GroupCursor& at, CircleData& data) {
  return readCircle(CursorSections{at}, data);
}

Acad::ErrorStatus trlvhost::takeArcSections(GroupCursor& at, ArcData& data) {
  return readArc(CursorSections{at}, data);
}

// --- AcDbCircle -----------------------------------------------------------------------------

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
  m_data.center = center;
  m_data.normal = normal.normal();
  m_data.radius = radius;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
  return trlvhost::setField(this, m_data.center, center);
}
Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
  return trlvhost::setPositive(this, m_data.radius, radius);
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}
Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return transformCircle(m_data, xform);
}

Acad::ErrorStatus AcDbCircle::getCurvePath(trlvhost::CurvePath& path) const {
  // One segment whose parameter is the angle itself, running from 0 to a full turn, so a parameter
  // on the circle can be read as an OCS angle in radians.
  path.addArc(m_data.center, m_data.normal, m_data.radius, 0.0, trlvhost::kTwoPi, 0.0,
              trlvhost::kTwoPi);
  path.fullCircle = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data,
      [&](CircleData& d) { return readCircle(trlvhost::FilerSections{filer}, d); });
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  return es == Acad::eOk ? writeCircle(filer, m_data) : es;
}

// --- AcDbArc --------------------------------------------------------------------------------

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                 double startAngle, double endAngle) {
  m_data.center = center;
  m_data.normal = normal.normal();
  m_data.radius = radius;
  m_data.startAngle = startAngle;
  m_data.endAngle = endAngle;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
  return trlvhost::setField(this, m_data.center, center);
}
Acad::ErrorStatus AcDbArc::setRadius(double radius) {
  return trlvhost::setPositive(this, m_data.radius, radius);
}
Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  return trlvhost::setField(this, m_data.startAngle, angle);
}
Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  return trlvhost::setField(this, m_data.endAngle, angle);
}
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}
Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}

// The ends move with the arc; a mirror reverses the arc's direction, so they swap.
Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The end points are taken from the old centre, radius and normal, so this must come before
  // anything is moved.
  AcGePoint3d start = pointAtAngle(m_data, m_data.startAngle);
  AcGePoint3d end = pointAtAngle(m_data, m_data.endAngle);
  // Work goes on in a copy; a matrix that transformCircle refuses leaves the arc untouched.
  ArcData moved = m_data;
  Acad::ErrorStatus es = transformCircle(moved, xform);
  if (es != Acad::eOk) return es;
  start.transformBy(xform);
  end.transformBy(xform);
  // Take an arc from 0 to pi/2 mirrored in x with its normal still +Z: its ends land at angles pi
  // and pi/2. Swapped, it runs from pi/2 to pi; unswapped, it would sweep the other three
  // quarters.
  if (trlvhost::isMirroring(xform)) std::swap(start, end);
  // Measured from the moved centre about the moved normal. Equal angles give equal points and so
  // equal angles again, which keeps a full-turn arc full.
  moved.startAngle = trlvhost::ocsAngle(start - moved.center, moved.normal);
  moved.endAngle = trlvhost::ocsAngle(end - moved.center, moved.normal);
  m_data = moved;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getCurvePath(trlvhost::CurvePath& path) const {
  double sweep = arcSweep(m_data.startAngle, m_data.endAngle);
  // The end parameter is start plus sweep, not endAngle, so parameters rise along the arc even
  // across zero: an arc from 3pi/2 to pi/2 gets parameters 3pi/2 to 5pi/2.
  path.addArc(m_data.center, m_data.normal, m_data.radius, m_data.startAngle, sweep,
              m_data.startAngle, m_data.startAngle + sweep);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data,
      [&](ArcData& d) { return readArc(trlvhost::FilerSections{filer}, d); });
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  // The circle section goes out before the arc section, the order readArc takes them in.
  if (es == Acad::eOk) es = writeCircle(filer, m_data);
  if (es != Acad::eOk) return es;
  return trlvhost::writeSection(filer, "AcDbArc", std::span(kArcFields), m_data);
}
