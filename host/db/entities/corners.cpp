// Corner filing and geometry shared by SOLID and 3DFACE.
#include "db/entities/corners.h"

#include "db/entities/entity_common.h"

namespace trlvhost {

// Files, edits and moves the array of four points held in CornerData, for the entities that own
// one. Writing and reading pair each array position with the group code ten above it, and the
// indexed getter and setter share one bounds check. A write stops at the first filer error; points
// are converted only when a frame is given, and otherwise go out as stored.
Acad::ErrorStatus writeCorners(AcDbDxfFiler* filer, const CornerData& data, const OcsFrame* frame) {
  for (int i = 0; i < kCornerCount; ++i) {
    AcGePoint3d p = frame != nullptr ? frame->toOcs(data.corners[i]) : data.corners[i];
    Acad::ErrorStatus es = filer->writePoint3d(kFirstCornerCode + i, p);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus readCorner(const resbuf& item, CornerData& data) {
  // Group 12 gives index 2; group 14 gives 4 and group 9 gives -1, both answered eNotHandled.
  int index = item.restype - kFirstCornerCode;
  if (index < 0 || index >= kCornerCount) return Acad::eNotHandled;
  assignValue(data.corners[index], item);
  return Acad::eOk;
}

void transformCorners(CornerData& data, const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : data.corners) p.transformBy(xform);
}

void setCorners(CornerData& data, const AcGePoint3d& p0, const AcGePoint3d& p1,
                const AcGePoint3d& p2, const AcGePoint3d& p3) {
  data.corners[0] = p0;
  data.corners[1] = p1;
  data.corners[2] = p2;
  data.corners[3] = p3;
}

Acad::ErrorStatus getCorner(const CornerData& data, std::uint16_t index, AcGePoint3d& point) {
  Acad::ErrorStatus es = checkCornerIndex(index);
  // On a bad index the caller's point is left unchanged.
  if (es == Acad::eOk) point = data.corners[index];
  return es;
}

Acad::ErrorStatus setCorner(AcDbObject* object, CornerData& data, std::uint16_t index,
                            const AcGePoint3d& point) {
  Acad::ErrorStatus es = checkCornerIndex(index);
  return es == Acad::eOk ? setField(object, data.corners[index], point) : es;
}

Acad::ErrorStatus getCornerExtents(const CornerData& data, AcDbExtents& extents) {
  AcDbExtents box;
  for (const AcGePoint3d& p : data.corners) box.addPoint(p);
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus checkCornerIndex(std::uint16_t index) {
  return index < kCornerCount ? Acad::eOk : Acad::eInvalidIndex;
}

}  // namespace trlvhost
