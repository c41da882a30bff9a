// The typed binary stream behind the DWG filers.
#include "db/dwg_stream_filer.h"

#include <cstring>
#include <type_traits>

#include "db/database_store.h"

namespace trlvhost {

enum class DwgStreamFiler::Tag : std::uint8_t {
  Bool = 1, Int8, Int16, Int32, Int64, UInt16, UInt32, Double, String, Point2d, Point3d,
  Vector3d, Handle, HardOwnership, SoftOwnership, HardPointer, SoftPointer,
};

namespace {

std::uint64_t doubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double bitsDouble(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void storeLittleEndian(std::uint8_t* out, std::uint64_t bits, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint64_t loadLittleEndian(const std::uint8_t* in, int bytes) {
  std::uint64_t bits = 0;
  for (int i = 0; i < bytes; ++i) bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return bits;
}

}  // namespace

Acad::ErrorStatus DwgStreamFiler::put(Tag tag, std::uint64_t bits, int bytes) {
  if (m_status != Acad::eOk) return m_status;
  std::uint8_t buffer[9];
  buffer[0] = static_cast<std::uint8_t>(tag);
  storeLittleEndian(buffer + 1, bits, bytes);
  return putBytes(buffer, 1 + bytes) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::expectTag(Tag tag) {
  if (m_status != Acad::eOk) return m_status;
  std::uint8_t found;
  if (!getBytes(&found, 1)) return fail(Acad::eEndOfFile);
  return found == static_cast<std::uint8_t>(tag) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::get(Tag tag, std::uint64_t& bits, int bytes) {
  bits = 0;
  if (expectTag(tag) != Acad::eOk) return m_status;
  std::uint8_t buffer[8];
  if (!getBytes(buffer, bytes)) return fail(Acad::eEndOfFile);
  bits = loadLittleEndian(buffer, bytes);
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::putDoubles(Tag tag, const double* values, int count) {
  if (m_status != Acad::eOk) return m_status;
  std::uint8_t buffer[1 + 3 * 8];
  buffer[0] = static_cast<std::uint8_t>(tag);
  for (int v = 0; v < count; ++v) storeLittleEndian(buffer + 1 + 8 * v, doubleBits(values[v]), 8);
  return putBytes(buffer, 1 + 8 * count) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::getDoubles(Tag tag, double* values, int count) {
  for (int v = 0; v < count; ++v) values[v] = 0.0;
  if (expectTag(tag) != Acad::eOk) return m_status;
  std::uint8_t buffer[3 * 8];
  if (!getBytes(buffer, 8 * count)) return fail(Acad::eEndOfFile);
  for (int v = 0; v < count; ++v) values[v] = bitsDouble(loadLittleEndian(buffer + 8 * v, 8));
  return Acad::eOk;
}

// Integers travel as their two's-complement bits, sizeof(Int) bytes of them.
template <class Int>
Acad::ErrorStatus DwgStreamFiler::putInteger(Tag tag, Int value) {
  return put(tag, static_cast<std::make_unsigned_t<Int>>(value), sizeof(Int));
}

template <class Int>
Acad::ErrorStatus DwgStreamFiler::getInteger(Tag tag, Int* value) {
  std::uint64_t bits;
  get(tag, bits, sizeof(Int));
  *value = static_cast<Int>(static_cast<std::make_unsigned_t<Int>>(bits));
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::putId(Tag tag, const AcDbObjectId& id) {
  return put(tag, id.handle().value(), 8);
}

// Ids are resolved in the filer's database; a handle not seen yet becomes a forward
// reference that the object filling it later completes.
Acad::ErrorStatus DwgStreamFiler::getId(Tag tag, AcDbObjectId* id) {
  *id = AcDbObjectId();
  std::uint64_t bits;
  if (get(tag, bits, 8) != Acad::eOk) return m_status;
  if (bits == 0) return Acad::eOk;
  if (m_db == nullptr) return fail(Acad::eNoDatabase);
  *id = AcDbObjectId(m_db->store().slotFor(AcDbHandle(bits)));
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::readBool(bool* value) {
  std::uint64_t bits;
  get(Tag::Bool, bits, 1);
  *value = bits != 0;
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readInt8(std::int8_t* value) { return getInteger(Tag::Int8, value); }
Acad::ErrorStatus DwgStreamFiler::readInt16(std::int16_t* value) { return getInteger(Tag::Int16, value); }
Acad::ErrorStatus DwgStreamFiler::readInt32(std::int32_t* value) { return getInteger(Tag::Int32, value); }
Acad::ErrorStatus DwgStreamFiler::readInt64(std::int64_t* value) { return getInteger(Tag::Int64, value); }
Acad::ErrorStatus DwgStreamFiler::readUInt16(std::uint16_t* value) { return getInteger(Tag::UInt16, value); }
Acad::ErrorStatus DwgStreamFiler::readUInt32(std::uint32_t* value) { return getInteger(Tag::UInt32, value); }

Acad::ErrorStatus DwgStreamFiler::readDouble(double* value) { return getDoubles(Tag::Double, value, 1); }

Acad::ErrorStatus DwgStreamFiler::readString(std::string* value) {
  value->clear();
  std::uint64_t size;
  if (get(Tag::String, size, 4) != Acad::eOk) return m_status;
  if (size > remaining()) return fail(Acad::eEndOfFile);
  value->resize(size);
  if (size > 0 && !getBytes(value->data(), size)) return fail(Acad::eEndOfFile);
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::readPoint2d(AcGePoint2d* value) {
  double xy[2];
  getDoubles(Tag::Point2d, xy, 2);
  *value = AcGePoint2d(xy[0], xy[1]);
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readPoint3d(AcGePoint3d* value) {
  double xyz[3];
  getDoubles(Tag::Point3d, xyz, 3);
  *value = AcGePoint3d(xyz[0], xyz[1], xyz[2]);
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readVector3d(AcGeVector3d* value) {
  double xyz[3];
  getDoubles(Tag::Vector3d, xyz, 3);
  *value = AcGeVector3d(xyz[0], xyz[1], xyz[2]);
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readDbHandle(AcDbHandle* value) {
  std::uint64_t bits;
  get(Tag::Handle, bits, 8);
  *value = AcDbHandle(bits);
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readHardOwnershipId(AcDbObjectId* value) {
  return getId(Tag::HardOwnership, value);
}
Acad::ErrorStatus DwgStreamFiler::readSoftOwnershipId(AcDbObjectId* value) {
  return getId(Tag::SoftOwnership, value);
}
Acad::ErrorStatus DwgStreamFiler::readHardPointerId(AcDbObjectId* value) {
  return getId(Tag::HardPointer, value);
}
Acad::ErrorStatus DwgStreamFiler::readSoftPointerId(AcDbObjectId* value) {
  return getId(Tag::SoftPointer, value);
}

Acad::ErrorStatus DwgStreamFiler::writeBool(bool value) { return put(Tag::Bool, value ? 1 : 0, 1); }
Acad::ErrorStatus DwgStreamFiler::writeInt8(std::int8_t value) { return putInteger(Tag::Int8, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt16(std::int16_t value) { return putInteger(Tag::Int16, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt32(std::int32_t value) { return putInteger(Tag::Int32, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt64(std::int64_t value) { return putInteger(Tag::Int64, value); }
Acad::ErrorStatus DwgStreamFiler::writeUInt16(std::uint16_t value) { return putInteger(Tag::UInt16, value); }
Acad::ErrorStatus DwgStreamFiler::writeUInt32(std::uint32_t value) { return putInteger(Tag::UInt32, value); }
Acad::ErrorStatus DwgStreamFiler::writeDouble(double value) { return putDoubles(Tag::Double, &value, 1); }

Acad::ErrorStatus DwgStreamFiler::writeString(const std::string& value) {
  if (value.size() > UINT32_MAX) return fail(Acad::eInvalidInput);
  if (put(Tag::String, value.size(), 4) != Acad::eOk) return m_status;
  if (!value.empty() && !putBytes(value.data(), value.size())) return fail(Acad::eFilerError);
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::writePoint2d(const AcGePoint2d& value) {
  double xy[2] = {value.x, value.y};
  return putDoubles(Tag::Point2d, xy, 2);
}
Acad::ErrorStatus DwgStreamFiler::writePoint3d(const AcGePoint3d& value) {
  double xyz[3] = {value.x, value.y, value.z};
  return putDoubles(Tag::Point3d, xyz, 3);
}
Acad::ErrorStatus DwgStreamFiler::writeVector3d(const AcGeVector3d& value) {
  double xyz[3] = {value.x, value.y, value.z};
  return putDoubles(Tag::Vector3d, xyz, 3);
}
Acad::ErrorStatus DwgStreamFiler::writeDbHandle(const AcDbHandle& value) {
  return put(Tag::Handle, value.value(), 8);
}
Acad::ErrorStatus DwgStreamFiler::writeHardOwnershipId(const AcDbObjectId& value) {
  return putId(Tag::HardOwnership, value);
}
Acad::ErrorStatus DwgStreamFiler::writeSoftOwnershipId(const AcDbObjectId& value) {
  return putId(Tag::SoftOwnership, value);
}
Acad::ErrorStatus DwgStreamFiler::writeHardPointerId(const AcDbObjectId& value) {
  return putId(Tag::HardPointer, value);
}
Acad::ErrorStatus DwgStreamFiler::writeSoftPointerId(const AcDbObjectId& value) {
  return putId(Tag::SoftPointer, value);
}

}  // namespace trlvhost
