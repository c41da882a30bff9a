// DWG filers over a typed binary stream: every value is a one-byte type tag and its
// little-endian payload (strings: a 32-bit byte count and UTF-8 bytes; ids: their 64-bit
// handle). A read past the end sets eEndOfFile, a tag of another type eFilerError; the first
// failure sticks, later reads return it and writes write nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

class DwgStreamFiler : public AcDbDwgFiler {
 public:
  DwgStreamFiler(AcDbDatabase* db, AcDb::FilerType type) : m_db(db), m_type(type) {}
  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return m_type; }
  AcDbDatabase* database() const override { return m_db; }
  // Where the next read or write happens, in bytes from the start of the stream.
  virtual std::uint64_t position() const = 0;
  // Forget a failure (a caller that handled it and goes on).
  void resetStatus() { m_status = Acad::eOk; }

  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus readInt8(std::int8_t* value) override;
  Acad::ErrorStatus readInt16(std::int16_t* value) override;
  Acad::ErrorStatus readInt32(std::int32_t* value) override;
  Acad::ErrorStatus readInt64(std::int64_t* value) override;
  Acad::ErrorStatus readUInt16(std::uint16_t* value) override;
  Acad::ErrorStatus readUInt32(std::uint32_t* value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus readString(std::string* value) override;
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
  // Bytes left to read (a string longer than this is a truncation, not an allocation).
  virtual std::uint64_t remaining() const = 0;

 private:
  enum class Tag : std::uint8_t;
  Acad::ErrorStatus put(Tag tag, std::uint64_t bits, int bytes);
  Acad::ErrorStatus get(Tag tag, std::uint64_t& bits, int bytes);
  Acad::ErrorStatus putDoubles(Tag tag, const double* values, int count);
  Acad::ErrorStatus getDoubles(Tag tag, double* values, int count);
  Acad::ErrorStatus expectTag(Tag tag);
  template <class Int>
  Acad::ErrorStatus putInteger(Tag tag, Int value);
  template <class Int>
  Acad::ErrorStatus getInteger(Tag tag, Int* value);
  Acad::ErrorStatus putId(Tag tag, const AcDbObjectId& id);
  Acad::ErrorStatus getId(Tag tag, AcDbObjectId* id);
  Acad::ErrorStatus fail(Acad::ErrorStatus es) { return m_status = es; }

  AcDbDatabase* m_db;
  AcDb::FilerType m_type;
  Acad::ErrorStatus m_status = Acad::eOk;
};

// A DWG filer over a growing byte buffer: write, rewind, read back (undo snapshots, copies).
class MemoryDwgFiler : public DwgStreamFiler {
 public:
  explicit MemoryDwgFiler(AcDbDatabase* db, AcDb::FilerType type = AcDb::kUndoFiler)
      : DwgStreamFiler(db, type) {}
  std::uint64_t position() const override { return m_pos; }
  // Reads start again at the first byte; the status is cleared.
  void rewind();
  const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
  // Replaces the content (to read bytes kept elsewhere) and rewinds.
  void setBytes(std::vector<std::uint8_t> bytes);

 protected:
  bool putBytes(const void* data, std::size_t size) override;
  bool getBytes(void* data, std::size_t size) override;
  std::uint64_t remaining() const override { return m_bytes.size() - m_pos; }

 private:
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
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

 protected:
  bool putBytes(const void* data, std::size_t size) override;
  bool getBytes(void* data, std::size_t size) override;
  std::uint64_t remaining() const override { return m_size - m_pos; }

 private:
  std::FILE* m_file = nullptr;
  std::uint64_t m_pos = 0;
  std::uint64_t m_size = 0;
};

}  // namespace trlvhost
