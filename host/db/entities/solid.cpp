// SOLID: four corners filed in the OCS of its normal, with a thickness.
#include <array>

#include "db/entities/corners.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Keeps the four corners in world coordinates and takes them to the plane of the normal when DXF
// groups are read or written. The corner setter and the field setters change m_data through shared
// helpers that are given the entity as well, while transformBy asserts write access itself before
// it touches the data. Drawing and extents use the stored corners as they are.
TRLV_HOST_CONCRETE_CLASS(AcDbSolid, AcDbEntity, "SOLID")

namespace {
using trlvhost::CornerData;
// The corners are not in this table: readCorner takes them on reading and writeCorners files them
// on writing.
const std::array<trlvhost::DxfField<CornerData>, 2> kSolidFields{{
    {39, &CornerData::thickness},
    {210, &CornerData::normal},
}};
}  // namespace

AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                     const AcGePoint3d& pt3) {
  trlvhost::setCorners(m_data, pt0, pt1, pt2, pt3);
}

Acad::ErrorStatus AcDbSolid::getPointAt(std::uint16_t index, AcGePoint3d& point) const {
  return trlvhost::getCorner(m_data, index, point);
}

Acad::ErrorStatus AcDbSolid::setPointAt(std::uint16_t index, const AcGePoint3d& point) {
  return trlvhost::setCorner(this, m_data, index, point);
}

Acad::ErrorStatus AcDbSolid::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}
Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

Acad::ErrorStatus AcDbSolid::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  trlvhost::transformCorners(m_data, xform);
  m_data.normal = trlvhost::transformedNormal(m_data.normal, xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::getCornerExtents(m_data, extents);
}

// The platform fills a solid through its corners in the order 0, 1, 3, 2.
bool AcDbSolid::worldDraw(AcGiWorldDraw* mode) {
  // Corners (0,0), (1,0), (0,1), (1,1) come out as (0,0), (1,0), (1,1), (0,1), a square; the
  // stored order would draw a bow tie.
  AcGePoint3d outline[4] = {m_data.corners[0], m_data.corners[1], m_data.corners[3],
                            m_data.corners[2]};
  mode->geometry().polygon(4, outline);
  return true;
}

Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](CornerData& d) {
        // The corners go to the plane of the present normal first, so that a corner the input does
        // not give still has plane coordinates when all are taken back with the normal just read.
        trlvhost::transformCorners(d, AcGeMatrix3d::worldToPlane(d.normal));
        Acad::ErrorStatus es = trlvhost::readSection(
            filer, "AcDbTrace", std::span(kSolidFields), d,
            [&](const resbuf& item) { return trlvhost::readCorner(item, d); });
        if (es != Acad::eOk) return es;
        // The check comes before planeToWorld, which needs a direction to build its plane from.
        if (!trlvhost::normalizeFiled(d.normal)) return Acad::eInvalidInput;
        trlvhost::transformCorners(d, AcGeMatrix3d::planeToWorld(d.normal));
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbTrace");
  trlvhost::OcsFrame frame(m_data.normal);
  if (es == Acad::eOk) es = trlvhost::writeCorners(filer, m_data, &frame);
  if (es != Acad::eOk) return es;
  return trlvhost::writeFields(filer, std::span(kSolidFields), m_data);
}
