// DWG filers over a compact typed binary stream. Every value starts with a tag byte: its type
// in the low five bits and, in the high three, what lets the payload be short (a bool's
// value, which coordinates of a point are zero, a zero double, a string given by its index).
// Integers, handles and ids are LEB128 varints (signed ones zigzag-coded), doubles their
// eight little-endian bytes, strings a varint byte count and their UTF-8 bytes, or their
// index in a shared string table. A read past the end sets eEndOfFile, a tag of another type
// or a value out of range eFilerError; the first failure sticks, later reads return it and
// writes write nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// The strings of a whole file, each kept once: writers enter them and write their index,
// readers are given the table the file starts with.
class DwgStringTable {
 public:
  DwgStringTable() = default;
  // The index refers to the table's own texts.
  DwgStringTable(const DwgStringTable&) = delete;
  DwgStringTable& operator=(const DwgStringTable&) = delete;
  // The index of text, entered at the end when it is new.
  std::uint64_t enter(const std::string& text);
  // Appends text (a table being read), even when it is there already (enter then gives the
  // first index).
  void append(std::string text) { m_texts.push_back(std::move(text)); }
  void reserve(std::size_t count) { m_texts.reserve(count); }
  // Null when index is out of the table.
  const std::string* at(std::uint64_t index) const {
    return index < m_texts.size() ? &m_texts[index] : nullptr;
  }
  const std::vector<std::string>& texts() const { return m_texts; }

 private:
  // The places of texts in m_texts, hashed and compared by the texts they name, so that the
  // index of a large file's table holds no text a second time.
  struct ByText {
    using is_transparent = void;
    const std::vector<std::string>* texts;
    std::string_view of(std::uint64_t index) const { return (*texts)[index]; }
    std::string_view of(std::string_view text) const { return text; }
  };
  struct TextHash : ByText {
    template <class Key>
    std::size_t operator()(const Key& key) const { return std::hash<std::string_view>()(of(key)); }
  };
  struct TextEqual : ByText {
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return of(a) == of(b); }
  };

  std::vector<std::string> m_texts;
  std::unordered_set<std::uint64_t, TextHash, TextEqual> m_index{0, TextHash{{&m_texts}}, TextEqual{{&m_texts}}};
  std::size_t m_indexed = 0;  // m_texts before this are in m_index
};

class DwgStreamFiler : public AcDbDwgFiler {
 public:
  DwgStreamFiler(AcDbDatabase* db, AcDb::FilerType type) : m_db(db), m_type(type) {}
  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return m_type; }
  AcDbDatabase* database() const override { return m_db; }
  // Where the next read or write happens, in bytes from the start of the stream.
  virtual std::uint64_t position() const = 0;
  // Where the value last read starts (after a failed read: the value at fault).
  std::uint64_t valueStart() const { return m_valueStart; }
  // Forget a failure (a caller that handled it and goes on).
  void resetStatus() { m_status = Acad::eOk; }
  // [table outlives the filer] Strings go through table from now on: written as their index,
  // read from an index. A filer without a table writes them out and refuses an index.
  void shareStrings(DwgStringTable* table) { m_strings = table; }
  // A file does not take numbers that are not finite: with refuse set, writing one fails
  // with eInvalidInput and refusedNonFinite() answers true (snapshots keep every value).
  void refuseNonFiniteNumbers(bool refuse) { m_refuseNonFinite = refuse; }
  bool refusedNonFinite() const { return m_refusedNonFinite; }
  // Raw bytes in the stream, outside of any value (a record of known length); skipBytes
  // passes over them when reading.
  Acad::ErrorStatus writeBytes(const void* data, std::size_t size);
  Acad::ErrorStatus skipBytes(std::uint64_t size);
  // Bytes left to read (a string longer than this is a truncation, not an allocation).
  virtual std::uint64_t remaining() const = 0;

  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus readInt8(std::int8_t* value) override;
  Acad::ErrorStatus readInt16(std::int16_t* value) override;
  Acad::ErrorStatus readInt32(std::int32_t* value) override;
  Acad::ErrorStatus readInt64(std::int64_t* value) override;
  Acad::ErrorStatus readUInt16(std::uint16_t* value) override;
  Acad::ErrorStatus readUInt32(std::uint32_t* value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus readString(std::string* value) override;
  // A string as readString reads it, without a copy when it is filed by its index: then
  // *shared is the table's text (it lives as long as the table), else null and *value the text.
  Acad::ErrorStatus readSharedString(const std::string** shared, std::string* value);
  // A group of a DXF group list: its code and the type of its value (acdbGroupCodeToType).
  struct GroupCode {
    short code;
    int type;
  };
  // The values of a DXF group list that writeGroupsToDwg filed, into nodes (one per code, of
  // that code), ids as entity names. A string of the string table is pointed at; one written
  // out is held in texts, which takes room for the list's groups at its first one. The group
  // lists of a drawing are most of its values: they are read here without a call per value.
  Acad::ErrorStatus readGroupValues(std::span<const GroupCode> codes, resbuf* nodes,
                                    std::vector<std::string>& texts);
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus readDbHandle(AcDbHandle* value) override;
  Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* value) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* value) override;
  Acad::ErrorStatus readHardPointerId(AcDbObjectId* value) override;
  Acad::ErrorStatus readSoftPointerId(AcDbObjectId* value) override;

  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus writeInt8(std::int8_t value) override;
  Acad::ErrorStatus writeInt16(std::int16_t value) override;
  Acad::ErrorStatus writeInt32(std::int32_t value) override;
  Acad::ErrorStatus writeInt64(std::int64_t value) override;
  Acad::ErrorStatus writeUInt16(std::uint16_t value) override;
  Acad::ErrorStatus writeUInt32(std::uint32_t value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus writeString(const std::string& value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus writeDbHandle(const AcDbHandle& value) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& value) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& value) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& value) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& value) override;

 protected:
  // Raw bytes; false when the stream cannot take or give them all.
  virtual bool putBytes(const void* data, std::size_t size) = 0;
  virtual bool getBytes(void* data, std::size_t size) = 0;
  // A stream held in memory lends its unread bytes [next, end) out of the run that starts at
  // begin: reads take them without a call per value, and getBytes is asked only for bytes
  // past end. Writes through putBytes must lend the window again (it may have moved).
  void lendWindow(const std::uint8_t* begin, const std::uint8_t* next, const std::uint8_t* end) {
    m_windowBegin = begin;
    m_next = next;
    m_end = end;
  }
  std::uint64_t windowPosition() const { return static_cast<std::uint64_t>(m_next - m_windowBegin); }
  std::uint64_t windowRemaining() const { return static_cast<std::uint64_t>(m_end - m_next); }

 private:
  enum class Tag : std::uint8_t;
  Acad::ErrorStatus putTagged(Tag tag, std::uint8_t variant, const std::uint8_t* payload,
                              std::size_t size);
  Acad::ErrorStatus putVarint(Tag tag, std::uint64_t value);
  Acad::ErrorStatus getVarint(Tag tag, std::uint64_t& value);
  Acad::ErrorStatus readVarint(std::uint64_t& value);
  Acad::ErrorStatus putDoubles(Tag tag, const double* values, int count);
  Acad::ErrorStatus getDoubles(Tag tag, double* values, int count);
  // The variant bits of the next tag, which must be of type tag.
  Acad::ErrorStatus expectTag(Tag tag, std::uint8_t& variant);
  template <class Int>
  Acad::ErrorStatus putInteger(Tag tag, Int value);
  template <class Int>
  Acad::ErrorStatus getInteger(Tag tag, Int* value);
  Acad::ErrorStatus putId(Tag tag, const AcDbObjectId& id);
  Acad::ErrorStatus getId(Tag tag, AcDbObjectId* id);
  Acad::ErrorStatus getString(const std::string** shared, std::string* value);
  Acad::ErrorStatus fail(Acad::ErrorStatus es) { return m_status = es; }
  bool takeByte(std::uint8_t& byte) {
    if (m_next == m_end) return getBytes(&byte, 1);
    byte = *m_next++;
    return true;
  }
  bool take(void* data, std::size_t size) {
    if (static_cast<std::size_t>(m_end - m_next) < size) return getBytes(data, size);
    std::memcpy(data, m_next, size);
    m_next += size;
    return true;
  }

  AcDbDatabase* m_db;
  AcDb::FilerType m_type;
  Acad::ErrorStatus m_status = Acad::eOk;
  DwgStringTable* m_strings = nullptr;
  std::uint64_t m_valueStart = 0;
  bool m_refuseNonFinite = false;
  bool m_refusedNonFinite = false;
  const std::uint8_t* m_windowBegin = nullptr;
  const std::uint8_t* m_next = nullptr;
  const std::uint8_t* m_end = nullptr;
};

// A DWG filer over a growing byte buffer: write, rewind, read back (undo snapshots, copies).
// A write puts its bytes at the end and leaves nothing to read until a rewind.
class MemoryDwgFiler : public DwgStreamFiler {
 public:
  explicit MemoryDwgFiler(AcDbDatabase* db, AcDb::FilerType type = AcDb::kUndoFiler)
      : DwgStreamFiler(db, type) {}
  std::uint64_t position() const override { return windowPosition(); }
  std::uint64_t remaining() const override { return windowRemaining(); }
  // Reads start again at the first byte; the status is cleared.
  void rewind();
  // The bytes written or given by setBytes (not those of a borrowed view).
  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
  // Replaces the content (to read bytes kept elsewhere) and rewinds.
  void setBytes(std::vector<std::uint8_t> bytes);
  // [view outlives the reads] Reads view where it is, without a copy, and rewinds; a write
  // takes a copy of it first.
  void borrow(std::span<const std::uint8_t> view);
  // Empties the stream for new writes, keeping its memory; the status is cleared.
  void clear();

 protected:
  bool putBytes(const void* data, std::size_t size) override;
  bool getBytes(void* data, std::size_t size) override;

 private:
  std::span<const std::uint8_t> content() const;
  std::vector<std::uint8_t> m_bytes;
  std::span<const std::uint8_t> m_view;
  bool m_borrowed = false;
};

// A DWG filer over a file, read or written from its start.
class FileDwgFiler : public DwgStreamFiler {
 public:
  enum class Mode { Read, Write };
  explicit FileDwgFiler(AcDbDatabase* db, AcDb::FilerType type = AcDb::kFileFiler)
      : DwgStreamFiler(db, type) {}
  ~FileDwgFiler() override;
  FileDwgFiler(const FileDwgFiler&) = delete;
  FileDwgFiler& operator=(const FileDwgFiler&) = delete;
  // eFileNotFound (read) or eFileAccessErr (write) when the file cannot be opened.
  Acad::ErrorStatus open(const std::string& path, Mode mode);
  // Flushes and closes; eFileSystemErr when the written bytes did not all reach the file.
  Acad::ErrorStatus close();
  std::uint64_t position() const override { return m_pos; }
  std::uint64_t remaining() const override { return m_size - m_pos; }

 protected:
  bool putBytes(const void* data, std::size_t size) override;
  bool getBytes(void* data, std::size_t size) override;

 private:
  std::FILE* m_file = nullptr;
  std::uint64_t m_pos = 0;
  std::uint64_t m_size = 0;
};

}  // namespace trlvhost
