// Reading and writing the groups of entity subclass sections.
#include "db/entities/dxf_fields.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "db/resbuf_dxf_filer.h"

namespace trlvhost {

// Peeks by reading one group and pushing it back, so the filer stays where it was. A failed read,
// the end of the object included, counts as no marker and pushes nothing back.
bool nextIsSubclassMarker(AcDbDxfFiler* filer) {
  if (filer->atExtendedData()) return false;
  resbuf item{};
  if (filer->readItem(&item) != Acad::eOk) return false;
  bool marker = item.restype == 100;
  // Pushing back the item just read cannot fail.
  (void)filer->pushBackItem();
  return marker;
}

Acad::ErrorStatus enterSection(AcDbDxfFiler* filer, const char* marker, bool& marked) {
  marked = filer->atSubclassData(marker);
  // Outside a file a missing marker passes with marked false, unless the next group is a 100,
  // which then belongs to another section.
  if (!marked && (filer->filerType() == AcDb::kFileFiler || nextIsSubclassMarker(filer)))
    return Acad::eBadDxfSequence;
  return Acad::eOk;
}

Acad::ErrorStatus readSectionGroups(AcDbDxfFiler* filer, const char* marker,
                                    const ExtraGroupReader& take) {
  bool marked = false;
  Acad::ErrorStatus entered = enterSection(filer, marker, marked);
  if (entered != Acad::eOk) return entered;
  // Tested before each read, so the extended data groups stay unread for the caller.
  while (!filer->atExtendedData()) {
    resbuf item{};
    Acad::ErrorStatus es = filer->readItem(&item);
    if (es == Acad::eEndOfFile) return Acad::eOk;
    if (es != Acad::eOk) return es;
    // The marker goes back because the next section's enterSection has to find it.
    if (item.restype == 100) return filer->pushBackItem();
    es = take(item);
    // With the ellipse table, which has no 39, a 39 after the marker is refused; without the
    // marker it is pushed back and the section ends with eOk.
    if (es == Acad::eNotHandled) return marked ? Acad::eInvalidDxfCode : filer->pushBackItem();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

namespace {

// The arbitrary-axis rule gives the identity, bit for bit, for the default normal, which most
// entities have: it is not worked out again for each. A -0.0 would give -0.0 entries, so the
// test is on the bits.
bool isDefaultNormal(const AcGeVector3d& normal) {
  // Plain == would accept -0.0 for x and y; for z it is enough, as 1.0 has a single bit pattern.
  return std::bit_cast<std::uint64_t>(normal.x) == 0 && std::bit_cast<std::uint64_t>(normal.y) == 0 &&
         normal.z == 1.0;
}

}  // namespace

OcsFrame::OcsFrame(const AcGeVector3d& normal)
    : worldToOcs(isDefaultNormal(normal) ? AcGeMatrix3d() : AcGeMatrix3d::worldToPlane(normal)),
      ocsToWorld(isDefaultNormal(normal) ? AcGeMatrix3d() : AcGeMatrix3d::planeToWorld(normal)) {}

AcGePoint3d OcsFrame::toOcs(const AcGePoint3d& world) const { return worldToOcs * world; }
AcGePoint3d OcsFrame::toWorld(const AcGePoint3d& ocs) const { return ocsToWorld * ocs; }

// The target's type alone picks the resval member read, and restype is not checked, so a table
// row's member type must fit its group code.
void assignValue(double& target, const resbuf& item) { target = item.resval.rreal; }
void assignValue(std::int16_t& target, const resbuf& item) { target = item.resval.rint; }
void assignValue(std::int32_t& target, const resbuf& item) { target = item.resval.rlong; }
void assignValue(std::string& target, const resbuf& item) {
  target = item.resval.rstring != nullptr ? item.resval.rstring : "";
}
void assignValue(AcGePoint3d& target, const resbuf& item) {
  target = {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}
// Stored as filed, not normalised: a class that needs a unit normal normalises it after the
// section is read, as AcDbEllipse does.
void assignValue(AcGeVector3d& target, const resbuf& item) {
  target = {item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]};
}

// Thickness (39) at 0 is left out, as other writers do; a complete writer takes it.
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, double value) {
  constexpr int kThicknessCode = 39;
  // A 0.0 under code 40 is still written. A complete writer must file the 39 even at 0, because
  // takeSection refuses a record lacking a row that has no writeIf.
  bool omitted = code == kThicknessCode && value == 0.0 && !writesEveryGroup(filer);  // exact: unset
  return omitted ? Acad::eOk : filer->writeDouble(code, value);
}
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, std::int16_t value) {
  return filer->writeInt16(code, value);
}
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, std::int32_t value) {
  return filer->writeInt32(code, value);
}
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const std::string& value) {
  return filer->writeString(code, value);
}
// The point is filed as given; writeFields has already taken OCS points through the frame.
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const AcGePoint3d& value) {
  return filer->writePoint3d(code, value);
}
Acad::ErrorStatus writeValue(AcDbDxfFiler* filer, int code, const AcGeVector3d& value) {
  return filer->writeVector3d(code, value);
}

bool isOneOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace trlvhost
