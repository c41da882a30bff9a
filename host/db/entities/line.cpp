// LINE: two points, a thickness along its normal.
#include <array>

#include "db/entities/direct_fields.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Keeps a straight segment as two end points, a thickness and a normal in m_data, and reads,
// writes, edits and transforms it. The table kLineFields serves both reading and writing. Data
// comes in from a group cursor through takeLineSections or from a filer through dxfInFields, and
// both routes end in readLine, so the normal is checked the same way. The setters go through
// shared field helpers, while transformBy asserts write access itself.
TRLV_HOST_CONCRETE_CLASS(AcDbLine, AcDbCurve, "LINE")

namespace {
using trlvhost::LineData;
const std::array<trlvhost::DxfField<LineData>, 4> kLineFields{{
    {39, &LineData::thickness},
    {10, &LineData::start},
    {11, &LineData::end},
    {210, &LineData::normal},
}};

template <class Sections>
Acad::ErrorStatus readLine(const Sections& sections, LineData& data) {
  Acad::ErrorStatus es = sections("AcDbLine", std::span(kLineFields), data);
  // The normal is checked only after a successful read, so a reader's own error is returned
  // unchanged.
  if (es == Acad::eOk && !trlvhost::normalizeFiled(data.normal)) es = Acad::eInvalidInput;
  return es;
}

}  // namespace

Acad::ErrorStatus trlvhost::takeLineSections(GroupCursor& at, LineData& data) {
  return readLine(CursorSections{at}, data);
}

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) {
  m_data.start = start;
  m_data.end = end;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_data.start, point);
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
  return trlvhost::setField(this, m_data.end, point);
}
Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_data.start.transformBy(xform);
  m_data.end.transformBy(xform);
  // Must run before the normal is replaced below. The length drops the sign, so it is put back:
  // thickness -2 under a uniform scale of 3 gives a vector of length 6 and is stored as -6.
  AcGeVector3d along = m_data.normal * m_data.thickness;
  m_data.thickness = along.transformBy(xform).length() * (m_data.thickness < 0.0 ? -1.0 : 1.0);
  m_data.normal = trlvhost::transformedNormal(m_data.normal, xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getCurvePath(trlvhost::CurvePath& path) const {
  // The parameter is the distance from the start: a line from (0,0,0) to (3,4,0) runs from 0 to 5.
  path.addLine(m_data.start, m_data.end, 0.0, m_data.start.distanceTo(m_data.end));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data,
      [&](LineData& d) { return readLine(trlvhost::FilerSections{filer}, d); });
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  return trlvhost::writeSection(filer, "AcDbLine", std::span(kLineFields), m_data);
}
