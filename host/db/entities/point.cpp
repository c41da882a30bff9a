// POINT: a position with a thickness along its normal.
#include <array>

#include "db/entities/direct_fields.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Keeps a position with a thickness, a normal and a rotation in m_data, and reads, writes, draws
// and transforms it. The table kPointFields serves both reading and writing. A group cursor
// through takePointSections and a filer through dxfInFields both end in readPoint, which refuses a
// normal that normalizeFiled rejects. Entity-level data is handled by AcDbEntity, whose own fields
// go out before this section.
TRLV_HOST_CONCRETE_CLASS(AcDbPoint, AcDbEntity, "POINT")

namespace {
using trlvhost::PointData;
const std::array<trlvhost::DxfField<PointData>, 4> kPointFields{{
    {10, &PointData::position},
    {39, &PointData::thickness},
    {210, &PointData::normal},
    {50, &PointData::ecsRotation},
}};

// Generic over the source of the sections, so CursorSections and FilerSections share one normal
// check and cannot drift apart.
template <class Sections>
Acad::ErrorStatus readPoint(const Sections& sections, PointData& data) {
  Acad::ErrorStatus es = sections("AcDbPoint", std::span(kPointFields), data);
  // Skipped after a failed read, so that the reader's error is the one returned.
  if (es == Acad::eOk && !trlvhost::normalizeFiled(data.normal)) es = Acad::eInvalidInput;
  return es;
}

}  // namespace

Acad::ErrorStatus trlvhost::takePointSections(GroupCursor& at, PointData& data) {
  return readPoint(CursorSections{at}, data);
}

AcDbPoint::AcDbPoint(const AcGePoint3d& position) { m_data.position = position; }

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_data.position, position);
}
Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}
Acad::ErrorStatus AcDbPoint::setEcsRotation(double rotation) {
  return trlvhost::setField(this, m_data.ecsRotation, rotation);
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The position is a world point and takes the matrix directly; only the normal needs its own
  // transformation rule.
  m_data.position.transformBy(xform);
  m_data.normal = trlvhost::transformedNormal(m_data.normal, xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
  // Both corners are the position, so the box has no size but still marks where the point lies.
  extents = AcDbExtents(m_data.position, m_data.position);
  return Acad::eOk;
}

// The geometry has no dot: a point is a polyline that stays where it starts.
bool AcDbPoint::worldDraw(AcGiWorldDraw* mode) {
  AcGePoint3d dot[2] = {m_data.position, m_data.position};
  mode->geometry().polyline(2, dot);
  return true;
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data,
      [&](PointData& d) { return readPoint(trlvhost::FilerSections{filer}, d); });
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  // The AcDbPoint section is not started once the base class has failed.
  if (es != Acad::eOk) return es;
  return trlvhost::writeSection(filer, "AcDbPoint", std::span(kPointFields), m_data);
}
