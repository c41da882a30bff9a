// Corner filing and geometry shared by SOLID and 3DFACE.
#include "db/entities/corners.h"

namespace trlvhost {

Acad::ErrorStatus writeCorners(AcDbDxfFiler* filer, const CornerData& data, const OcsFrame* frame) {
  for (int i = 0; i < kCornerCount; ++i) {
    AcGePoint3d p = frame != nullptr ? frame->toOcs(data.corners[i]) : data.corners[i];
    Acad::ErrorStatus es = filer->writePoint3d(kFirstCornerCode + i, p);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus readCorner(const resbuf& item, CornerData& data) {
  int index = item.restype - kFirstCornerCode;
  if (index < 0 || index >= kCornerCount) return Acad::eNotHandled;
  assignValue(data.corners[index], item);
  return Acad::eOk;
}

void transformCorners(CornerData& data, const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : data.corners) p.transformBy(xform);
}

void addCornerExtents(const CornerData& data, AcDbExtents& extents) {
  for (const AcGePoint3d& p : data.corners) extents.addPoint(p);
}

Acad::ErrorStatus checkCornerIndex(std::uint16_t index) {
  return index < kCornerCount ? Acad::eOk : Acad::eInvalidIndex;
}

}  // namespace trlvhost
