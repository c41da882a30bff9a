// 3DFACE: four WCS corners and the invisible-edge flags.
#include <array>

#include "db/entities/corners.h"
#include "db/entities/entity_common.h"
#include "rx/host_class.h"

// Implements the four-cornered face on top of shared corner helpers, which handle vertex access,
// the transform and the extents. Its own part is edge visibility: edge i runs from corner i to the
// next, and a set bit i in edgeFlags hides it. The constructor, the visibility methods and the
// drawing all reach these bits through edgeBit, while DXF carries the whole number as group 70.
TRLV_HOST_CONCRETE_CLASS(AcDbFace, AcDbEntity, "3DFACE")

namespace {
using trlvhost::CornerData;
const std::array<trlvhost::DxfField<CornerData>, 1> kFaceFlags{{{70, &CornerData::edgeFlags}}};

// Indexes 0 to 3 give 1, 2, 4 and 8; the methods that take an index from a caller check it first.
std::int16_t edgeBit(std::uint16_t index) { return static_cast<std::int16_t>(1 << index); }
}  // namespace

AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2,
                   const AcGePoint3d& pt3, bool e0vis, bool e1vis, bool e2vis, bool e3vis) {
  trlvhost::setCorners(m_data, pt0, pt1, pt2, pt3);
  bool visible[4] = {e0vis, e1vis, e2vis, e3vis};
  // The arguments mean visible but the bits mean hidden: hiding edges 1 and 3 sets 2 + 8 = 10.
  for (std::uint16_t i = 0; i < 4; ++i)
    if (!visible[i]) m_data.edgeFlags |= edgeBit(i);
}

Acad::ErrorStatus AcDbFace::getVertexAt(std::uint16_t index, AcGePoint3d& point) const {
  return trlvhost::getCorner(m_data, index, point);
}

Acad::ErrorStatus AcDbFace::setVertexAt(std::uint16_t index, const AcGePoint3d& point) {
  return trlvhost::setCorner(this, m_data, index, point);
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(std::uint16_t index, bool& visible) const {
  Acad::ErrorStatus es = trlvhost::checkCornerIndex(index);
  // visible keeps its old value when the index is refused.
  if (es == Acad::eOk) visible = (m_data.edgeFlags & edgeBit(index)) == 0;
  return es;
}

Acad::ErrorStatus AcDbFace::setEdgeVisibilityAt(std::uint16_t index, bool visible) {
  Acad::ErrorStatus es = trlvhost::checkCornerIndex(index);
  if (es != Acad::eOk) return es;
  // Only one bit changes: from 10, showing edge 1 clears 2 and leaves 8.
  std::int16_t flags = visible ? (m_data.edgeFlags & ~edgeBit(index)) : (m_data.edgeFlags | edgeBit(index));
  return trlvhost::setField(this, m_data.edgeFlags, flags);
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(std::uint16_t index) {
  return setEdgeVisibilityAt(index, true);
}
Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(std::uint16_t index) {
  return setEdgeVisibilityAt(index, false);
}

Acad::ErrorStatus AcDbFace::transformBy(const AcGeMatrix3d& xform) {
  // The corners are changed without setField, so the write check is made here.
  assertWriteEnabled();
  trlvhost::transformCorners(m_data, xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::getCornerExtents(m_data, extents);
}

// The visible edges, each on its own; the edge of a triangle's repeated corner is left out.
bool AcDbFace::worldDraw(AcGiWorldDraw* mode) {
  for (std::uint16_t i = 0; i < 4; ++i) {
    // The modulo closes the outline, as edge 3 runs from corner 3 back to corner 0.
    AcGePoint3d edge[2] = {m_data.corners[i], m_data.corners[(i + 1) % 4]};
    if ((m_data.edgeFlags & edgeBit(i)) != 0 || edge[0] == edge[1]) continue;
    mode->geometry().polyline(2, edge);
  }
  return true;
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](CornerData& d) {
        // The flag table and readCorner both work on d, the copy, so m_data changes only after the
        // whole read succeeds. The corners are in WCS, so no OCS conversion surrounds the section.
        return trlvhost::readSection(filer, "AcDbFace", std::span(kFaceFlags), d,
                                     [&](const resbuf& item) { return trlvhost::readCorner(item, d); });
      });
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
  // The parent's fields go first, then the same marker that dxfInFields passes to readSection; the
  // first failure stops the writing.
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbFace");
  if (es == Acad::eOk) es = trlvhost::writeCorners(filer, m_data);
  if (es != Acad::eOk) return es;
  return trlvhost::writeFields(filer, std::span(kFaceFlags), m_data);
}
