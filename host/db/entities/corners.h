// The four corners that SOLID and 3DFACE file as groups 10 to 13.
#pragma once

#include "db/entities/dxf_fields.h"
#include "dbapi.h"

namespace trlvhost {

constexpr int kFirstCornerCode = 10;
constexpr int kCornerCount = 4;

// Writes the corners in order, through the frame when given.
Acad::ErrorStatus writeCorners(AcDbDxfFiler* filer, const CornerData& data,
                               const OcsFrame* frame = nullptr);
// Takes a corner group (eOk), or answers eNotHandled for any other.
Acad::ErrorStatus readCorner(const resbuf& item, CornerData& data);
void transformCorners(CornerData& data, const AcGeMatrix3d& xform);
// The corners in the order given.
void setCorners(CornerData& data, const AcGePoint3d& p0, const AcGePoint3d& p1,
                const AcGePoint3d& p2, const AcGePoint3d& p3);
// The corner at index; eInvalidIndex unless 0 to 3.
Acad::ErrorStatus getCorner(const CornerData& data, std::uint16_t index, AcGePoint3d& point);
// [open for write] Sets the corner at index; eInvalidIndex (and nothing set) unless 0 to 3.
Acad::ErrorStatus setCorner(AcDbObject* object, CornerData& data, std::uint16_t index,
                            const AcGePoint3d& point);
// The box around the corners.
Acad::ErrorStatus getCornerExtents(const CornerData& data, AcDbExtents& extents);
// eInvalidIndex unless 0 to 3.
Acad::ErrorStatus checkCornerIndex(std::uint16_t index);

}  // namespace trlvhost
