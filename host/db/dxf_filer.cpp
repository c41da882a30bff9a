// The typed write helpers of the DXF filer, each one group through writeItem.
#include <type_traits>

#include "dbapi.h"
#include "rx/host_class.h"

// Packs each typed value into a result buffer and passes it to writeItem, whose status comes back
// unchanged. The other integer and boolean helpers reduce to the signed writes, handles to
// writeString, and points and vectors to writePoint, with a flag that is false only for 2D points.
TRLV_HOST_CLASS(AcDbDwgFiler, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcDbDxfFiler, AcRxObject, "", nullptr)

namespace {

resbuf group(int code) {
  // Zeroed first, so rbnext is null and the group stands alone.
  resbuf rb{};
  rb.restype = static_cast<short>(code);
  return rb;
}

// One group whose value sits in the given member of the value union.
template <class T>
resbuf group(int code, T ads_u_val::*field, std::type_identity_t<T> value) {
  // T is deduced from the member alone; the value then converts to that member's type.
  resbuf rb = group(code);
  rb.resval.*field = value;
  return rb;
}

}  // namespace

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const char* value) {
  // The buffer borrows the text without copying it, so value must stay alive until writeItem
  // returns.
  return writeItem(group(code, &ads_u_val::rstring, const_cast<char*>(value == nullptr ? "" : value)));
}

Acad::ErrorStatus AcDbDxfFiler::writeBool(int code, bool value) {
  return writeInt16(code, value ? 1 : 0);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt16(int code, std::int16_t value) {
  return writeItem(group(code, &ads_u_val::rint, value));
}

Acad::ErrorStatus AcDbDxfFiler::writeUInt16(int code, std::uint16_t value) {
  // Keeps the 16 bits but not the sign: 40000 goes out as -25536, and a reader must cast back.
  return writeInt16(code, static_cast<std::int16_t>(value));
}

Acad::ErrorStatus AcDbDxfFiler::writeInt32(int code, std::int32_t value) {
  return writeItem(group(code, &ads_u_val::rlong, value));
}

Acad::ErrorStatus AcDbDxfFiler::writeUInt32(int code, std::uint32_t value) {
  return writeInt32(code, static_cast<std::int32_t>(value));
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value) {
  return writeItem(group(code, &ads_u_val::rreal, value));
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& value) {
  return writePoint(code, AcGePoint3d(value.x, value.y, 0.0), false);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& value) {
  return writePoint(code, value, true);
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& value) {
  return writePoint(code, AcGePoint3d(value.x, value.y, value.z), true);
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, const AcDbObjectId& value) {
  resbuf rb = group(code);
  acdbGetAdsName(rb.resval.rlname, value);  // a null id gives the null name, as wanted
  return writeItem(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeHandle(int code, const AcDbHandle& value) {
  return writeString(code, value.toString());
}
