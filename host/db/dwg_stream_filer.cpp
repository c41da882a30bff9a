// The compact typed binary stream behind the DWG filers.
#include "db/dwg_stream_filer.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "db/database_store.h"
#include "db/dxf_groups_dwg.h"

namespace trlvhost {

// Turns typed values into a tagged byte stream and back. A write packs type and variant into one
// byte, adds the payload through putTagged and hands both to putBytes; a read passes expectTag,
// which must find the same type, then decodes the payload from the lent window or through
// getBytes. Reads must therefore follow the order and types of the writes. Both directions share
// m_status, where the first failure stops what follows until it is reset. The tag numbers, counted
// from Bool = 1, are themselves written, so inserting or reordering one makes bytes written
// earlier unreadable.
enum class DwgStreamFiler::Tag : std::uint8_t {
  Bool = 1, Int8, Int16, Int32, Int64, UInt16, UInt32, Double, String, Point2d, Point3d,
  Vector3d, Handle, HardOwnership, SoftOwnership, HardPointer, SoftPointer,
};

namespace {

// Five bits leave room for tag values up to 31; the last one in use, SoftPointer, is 17.
constexpr std::uint8_t kTypeBits = 0x1F;
// The three bits above the type hold a variant of 0 to 7, just enough for one zero flag per
// coordinate of a 3D point.
constexpr int kVariantShift = 5;
constexpr std::uint8_t kStringByIndex = 1;  // the variant of a string given by its table index
// 64 bits in groups of seven: nine bytes carry 63 bits and a tenth the last one.
constexpr int kMaxVarintBytes = 10;

// Copies the bit pattern, so that -0.0 and the payload of a NaN survive the round trip and only
// +0.0 gives 0.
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

// Shifts rather than copies memory, so the stream is the same whatever the byte order of the
// machine.
void storeLittleEndian(std::uint8_t* out, std::uint64_t bits) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint64_t loadLittleEndian(const std::uint8_t* in) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return bits;
}

// Low seven bits first, the high bit meaning that more follow: 300 becomes AC 02. Zero still takes
// one byte; out must have room for kMaxVarintBytes.
std::size_t storeVarint(std::uint8_t* out, std::uint64_t value) {
  std::size_t size = 0;
  while (value >= 0x80) {
    out[size++] = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  out[size++] = static_cast<std::uint8_t>(value);
  return size;
}

// Signed integers zigzag-coded, so that small negative values stay short.
template <class Int>
std::uint64_t zigzag(Int value) {
  // Widened first, so that the shift by 63 spreads the sign over all bits: 0 gives 0, -1 gives 1,
  // 1 gives 2, -3 gives 5.
  auto wide = static_cast<std::int64_t>(value);
  return (static_cast<std::uint64_t>(wide) << 1) ^ static_cast<std::uint64_t>(wide >> 63);
}

// The low bit is the sign: 5 gives 2 with all bits flipped, which is -3.
std::int64_t unzigzag(std::uint64_t bits) {
  return static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1);
}

// The decoded bits fit Int (a wider value is damage, not a value to cut).
template <class Int>
bool decodeInteger(std::uint64_t bits, Int& value) {
  // Example for an Int8: the bits 400 decode to 200, above 127, and are refused; value is then
  // left as it was.
  if constexpr (std::is_signed_v<Int>) {
    std::int64_t wide = unzigzag(bits);
    if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) return false;
    value = static_cast<Int>(wide);
  } else {
    if (bits > std::numeric_limits<Int>::max()) return false;
    value = static_cast<Int>(bits);
  }
  return true;
}

}  // namespace

// Tag and payload go out in a single putBytes call. The payload may have at most 24 bytes, the
// size of three doubles; longer data, such as a string's text, has to follow through writeBytes.
Acad::ErrorStatus DwgStreamFiler::putTagged(Tag tag, std::uint8_t variant,
                                            const std::uint8_t* payload, std::size_t size) {
  if (m_status != Acad::eOk) return m_status;
  std::uint8_t buffer[1 + 3 * 8];
  buffer[0] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(tag) | variant << kVariantShift);
  // A bool passes a null payload, which memcpy must not be given even for zero bytes.
  if (size > 0) std::memcpy(buffer + 1, payload, size);
  return putBytes(buffer, 1 + size) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::putVarint(Tag tag, std::uint64_t value) {
  std::uint8_t buffer[kMaxVarintBytes];
  return putTagged(tag, 0, buffer, storeVarint(buffer, value));
}

// The readers below are inline: each value goes through several of them, and a call from
// one to another in a shared library would go through its table of symbols.
inline Acad::ErrorStatus DwgStreamFiler::expectTag(Tag tag, std::uint8_t& variant) {
  // Set before anything can fail: readBool looks at the variant without checking the result, and a
  // leftover value would replace the real error with its own.
  variant = 0;
  if (m_status != Acad::eOk) return m_status;
  // Recorded before the tag is taken but after the status check, so later reads that return the
  // old failure leave valueStart() at the value at fault.
  m_valueStart = m_windowBegin != nullptr ? windowPosition() : position();  // in memory: no call
  std::uint8_t found;
  if (!takeByte(found)) return fail(Acad::eEndOfFile);
  if ((found & kTypeBits) != static_cast<std::uint8_t>(tag)) return fail(Acad::eFilerError);
  variant = found >> kVariantShift;
  return Acad::eOk;
}

inline Acad::ErrorStatus DwgStreamFiler::readVarint(std::uint64_t& value) {
  // Most numbers are below 128: one byte without its high bit.
  if (m_next != m_end && *m_next < 0x80) {
    value = *m_next++;
    return Acad::eOk;
  }
  value = 0;
  for (int i = 0; i < kMaxVarintBytes; ++i) {
    std::uint8_t byte;
    if (!takeByte(byte)) return fail(Acad::eEndOfFile);
    std::uint64_t part = byte & 0x7F;
    // The tenth byte lands at bit 63, so anything above 1 would be shifted out of the number
    // unnoticed.
    if (i == kMaxVarintBytes - 1 && part > 1) return fail(Acad::eFilerError);
    value |= part << (7 * i);
    if ((byte & 0x80) == 0) return Acad::eOk;
  }
  // Ten bytes that all announce another one cannot be a 64-bit number.
  return fail(Acad::eFilerError);
}

inline Acad::ErrorStatus DwgStreamFiler::getVarint(Tag tag, std::uint64_t& value) {
  value = 0;
  std::uint8_t variant;
  if (expectTag(tag, variant) != Acad::eOk) return m_status;
  // Integers, handles and ids are written with variant 0; other high bits mean a damaged tag.
  if (variant != 0) return fail(Acad::eFilerError);
  return readVarint(value);
}

// The variant bits say which values are +0.0: those are left out of the payload.
Acad::ErrorStatus DwgStreamFiler::putDoubles(Tag tag, const double* values, int count) {
  if (m_status != Acad::eOk) return m_status;
  std::uint8_t payload[3 * 8];
  std::size_t size = 0;
  std::uint8_t zeros = 0;
  for (int v = 0; v < count; ++v) {
    // Checked before any byte of the value is written, so a refused point leaves no half in the
    // stream. The flag set here outlasts resetStatus.
    if (m_refuseNonFinite && !std::isfinite(values[v])) {
      m_refusedNonFinite = true;
      return fail(Acad::eInvalidInput);
    }
    std::uint64_t bits = doubleBits(values[v]);
    // Compares bits, not values, because -0.0 == 0.0 would lose the sign. The point (0, 5, 0) gets
    // zeros = 101 in binary, so its tag byte is 11 + 5 * 32 = 171 and eight bytes follow instead
    // of 24.
    if (bits == 0) {
      zeros |= static_cast<std::uint8_t>(1 << v);
    } else {
      storeLittleEndian(payload + size, bits);
      size += 8;
    }
  }
  return putTagged(tag, zeros, payload, size);
}

inline Acad::ErrorStatus DwgStreamFiler::getDoubles(Tag tag, double* values, int count) {
  // Cleared first for two reasons: coordinates flagged as zero are skipped below, and the point
  // readers use the array even when the read failed.
  for (int v = 0; v < count; ++v) values[v] = 0.0;
  std::uint8_t zeros;
  if (expectTag(tag, zeros) != Acad::eOk) return m_status;
  // A flag beyond the value's own coordinates, such as bit 2 on a 2D point, is damage.
  if (zeros >> count != 0) return fail(Acad::eFilerError);
  for (int v = 0; v < count; ++v) {
    if (zeros & (1 << v)) continue;
    std::uint8_t buffer[8];
    if (!take(buffer, 8)) return fail(Acad::eEndOfFile);
    values[v] = bitsDouble(loadLittleEndian(buffer));
  }
  return Acad::eOk;
}

template <class Int>
Acad::ErrorStatus DwgStreamFiler::putInteger(Tag tag, Int value) {
  if constexpr (std::is_signed_v<Int>) return putVarint(tag, zigzag(value));
  return putVarint(tag, value);
}

template <class Int>
Acad::ErrorStatus DwgStreamFiler::getInteger(Tag tag, Int* value) {
  *value = 0;
  std::uint64_t bits;
  if (getVarint(tag, bits) != Acad::eOk) return m_status;
  return decodeInteger(bits, *value) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::putId(Tag tag, const AcDbObjectId& id) {
  return putVarint(tag, id.handle().value());
}

// Ids are resolved in the filer's database; a handle not seen yet becomes a forward
// reference that the object filling it later completes.
inline Acad::ErrorStatus DwgStreamFiler::getId(Tag tag, AcDbObjectId* id) {
  *id = AcDbObjectId();
  std::uint64_t bits;
  if (getVarint(tag, bits) != Acad::eOk) return m_status;
  // Handle 0 stands for the null id and needs no database; any other handle does.
  if (bits == 0) return Acad::eOk;
  if (m_db == nullptr) return fail(Acad::eNoDatabase);
  *id = AcDbObjectId(m_db->store().slotFor(AcDbHandle(bits)));
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::writeBytes(const void* data, std::size_t size) {
  if (m_status != Acad::eOk) return m_status;
  return putBytes(data, size) ? Acad::eOk : fail(Acad::eFilerError);
}

Acad::ErrorStatus DwgStreamFiler::skipBytes(std::uint64_t size) {
  if (m_status != Acad::eOk) return m_status;
  // Checked up front, so that a length beyond the end fails without consuming a byte.
  if (size > remaining()) return fail(Acad::eEndOfFile);
  // Passes over the bytes by reading them in pieces, which works for every kind of stream: 600
  // bytes go as 256, 256 and 88.
  std::uint8_t buffer[256];
  while (size > 0) {
    std::size_t part = size < sizeof buffer ? static_cast<std::size_t>(size) : sizeof buffer;
    if (!take(buffer, part)) return fail(Acad::eEndOfFile);
    size -= part;
  }
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::readBool(bool* value) {
  std::uint8_t variant;
  expectTag(Tag::Bool, variant);
  // The value sits in the variant itself and no payload follows. After a failed expectTag the
  // variant is 0, so *value becomes false and the first error is returned.
  if (variant > 1) return fail(Acad::eFilerError);
  *value = variant != 0;
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readInt8(std::int8_t* value) { return getInteger(Tag::Int8, value); }
Acad::ErrorStatus DwgStreamFiler::readInt16(std::int16_t* value) { return getInteger(Tag::Int16, value); }
Acad::ErrorStatus DwgStreamFiler::readInt32(std::int32_t* value) { return getInteger(Tag::Int32, value); }
Acad::ErrorStatus DwgStreamFiler::readInt64(std::int64_t* value) { return getInteger(Tag::Int64, value); }
Acad::ErrorStatus DwgStreamFiler::readUInt16(std::uint16_t* value) { return getInteger(Tag::UInt16, value); }
Acad::ErrorStatus DwgStreamFiler::readUInt32(std::uint32_t* value) { return getInteger(Tag::UInt32, value); }

Acad::ErrorStatus DwgStreamFiler::readDouble(double* value) { return getDoubles(Tag::Double, value, 1); }

inline Acad::ErrorStatus DwgStreamFiler::getString(const std::string** shared, std::string* value) {
  *shared = nullptr;
  value->clear();
  std::uint8_t variant;
  std::uint64_t number;
  // The number after the tag is a table index or a byte count, depending on the variant.
  if (expectTag(Tag::String, variant) != Acad::eOk || readVarint(number) != Acad::eOk) return m_status;
  if (variant == kStringByIndex) {
    *shared = m_strings != nullptr ? m_strings->at(number) : nullptr;
    return *shared != nullptr ? Acad::eOk : fail(Acad::eFilerError);
  }
  if (variant != 0) return fail(Acad::eFilerError);
  // Must come before the resize: a damaged count could otherwise ask for an enormous allocation.
  if (number > remaining()) return fail(Acad::eEndOfFile);
  value->resize(number);
  if (number > 0 && !take(value->data(), number)) return fail(Acad::eEndOfFile);
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::readSharedString(const std::string** shared, std::string* value) {
  return getString(shared, value);
}

Acad::ErrorStatus DwgStreamFiler::readString(std::string* value) {
  const std::string* shared = nullptr;
  if (getString(&shared, value) != Acad::eOk) return m_status;
  // Only a string filed by index needs this copy; one written out is already in *value.
  if (shared != nullptr) *value = *shared;
  return Acad::eOk;
}

Acad::ErrorStatus DwgStreamFiler::readGroupValues(std::span<const GroupCode> codes, resbuf* nodes,
                                                  std::vector<std::string>& texts) {
  // Indexed by the number of the kind that idKindOf returns, so the order here must stay that of
  // its enumeration.
  static constexpr Tag kIdTags[] = {Tag::SoftPointer, Tag::HardPointer, Tag::SoftOwnership,
                                    Tag::HardOwnership};
  // Stops at the first failure; the nodes after it are not touched. The cases below can thus
  // ignore the results of their reads.
  for (std::size_t i = 0; i < codes.size() && m_status == Acad::eOk; ++i) {
    resbuf& rb = nodes[i];
    switch (codes[i].type) {
      case RTSTR: {
        const std::string* text = nullptr;
        std::string written;
        if (getString(&text, &written) != Acad::eOk) break;
        if (text == nullptr) {
          // The nodes keep pointers into these strings, and a short string may hold its characters
          // inside the object, so the vector must not reallocate while the list is read. Hence
          // room for the worst case, every group a text. A vector passed in with capacity must
          // already have enough, and texts must outlive the use of the nodes.
          if (texts.capacity() == 0) texts.reserve(codes.size());
          text = &texts.emplace_back(std::move(written));
        }
        // Group lists are read, never written, through their strings.
        rb.resval.rstring = const_cast<char*>(text->c_str());
        break;
      }
      case RTREAL: getDoubles(Tag::Double, &rb.resval.rreal, 1); break;
      case RT3DPOINT: getDoubles(Tag::Point3d, rb.resval.rpoint, 3); break;
      case RTSHORT: getInteger(Tag::Int16, &rb.resval.rint); break;
      case RTLONG: getInteger(Tag::Int32, &rb.resval.rlong); break;
      case RTENAME: {
        AcDbObjectId id;
        getId(kIdTags[static_cast<int>(idKindOf(rb.restype))], &id);
        acdbGetAdsName(rb.resval.rlname, id);  // the null id gives the null name
        break;
      }
      default: break;  // a group without a value (-3)
    }
  }
  return m_status;
}

Acad::ErrorStatus DwgStreamFiler::readPoint2d(AcGePoint2d* value) {
  double xy[2];
  // The result can be ignored: a failure leaves zeros for what was not read and is returned
  // through m_status.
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

// The bare number, not resolved in the database, so unlike an id it can be read by a filer that
// has none.
Acad::ErrorStatus DwgStreamFiler::readDbHandle(AcDbHandle* value) {
  std::uint64_t bits;
  getVarint(Tag::Handle, bits);
  *value = AcDbHandle(bits);
  return m_status;
}

// Each kind of reference has its own tag, so reading an id as another kind than it was written
// fails with eFilerError.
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

Acad::ErrorStatus DwgStreamFiler::writeBool(bool value) {
  // One byte in all: 1 for false, 1 + 32 = 33 for true.
  return putTagged(Tag::Bool, value ? 1 : 0, nullptr, 0);
}
Acad::ErrorStatus DwgStreamFiler::writeInt8(std::int8_t value) { return putInteger(Tag::Int8, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt16(std::int16_t value) { return putInteger(Tag::Int16, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt32(std::int32_t value) { return putInteger(Tag::Int32, value); }
Acad::ErrorStatus DwgStreamFiler::writeInt64(std::int64_t value) { return putInteger(Tag::Int64, value); }
Acad::ErrorStatus DwgStreamFiler::writeUInt16(std::uint16_t value) { return putInteger(Tag::UInt16, value); }
Acad::ErrorStatus DwgStreamFiler::writeUInt32(std::uint32_t value) { return putInteger(Tag::UInt32, value); }
// +0.0 takes just the tag byte, 8 + 32 = 40; other numbers take nine bytes.
Acad::ErrorStatus DwgStreamFiler::writeDouble(double value) { return putDoubles(Tag::Double, &value, 1); }

Acad::ErrorStatus DwgStreamFiler::writeString(const std::string& value) {
  std::uint8_t buffer[kMaxVarintBytes];
  if (m_strings != nullptr) {
    // Only the index enters the stream, so it can be read back only with a table holding the same
    // texts in the same order.
    return putTagged(Tag::String, kStringByIndex, buffer, storeVarint(buffer, m_strings->enter(value)));
  }
  // The text can be longer than putTagged's buffer, so its byte count goes with the tag and the
  // bytes follow on their own.
  if (putTagged(Tag::String, 0, buffer, storeVarint(buffer, value.size())) != Acad::eOk) return m_status;
  return writeBytes(value.data(), value.size());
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
  // Written like an id but under the Handle tag, so readDbHandle alone takes it back.
  return putVarint(Tag::Handle, value.value());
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
