// Writing and reading the host's binary drawing format.
#include "io/binary_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/dwg_stream_filer.h"
#include "io/drawing_completion.h"
#include "io/drawing_walk.h"
#include "io/dxf_tables.h"
#include "io/file_extents.h"
#include "io/non_finite_refusal.h"
#include "io/scratch_file.h"

namespace trlvhost {
namespace {

constexpr std::string_view kMagic = "TRLVDWG\n";
// Version 1 tagged every value with fixed-size payloads and repeated each group code; its
// files are refused by name (see readPreamble).
constexpr std::uint32_t kFormatVersion = 2;
constexpr std::uint32_t kFirstFormatVersion = 1;
constexpr const char* kEndMarker = "EOF";

// The standard ids in their fixed order in the file.
constexpr AcDbObjectId StandardIds::*kStandardIds[] = {
    &StandardIds::blockTable,    &StandardIds::layerTable,   &StandardIds::linetypeTable,
    &StandardIds::textStyleTable, &StandardIds::dimStyleTable, &StandardIds::regAppTable,
    &StandardIds::viewportTable, &StandardIds::viewTable,    &StandardIds::ucsTable,
    &StandardIds::namedObjects,  &StandardIds::modelSpace,   &StandardIds::paperSpace,
};

// --- writing ---------------------------------------------------------------------------------

// The first coordinate of value that is not finite: 0 for a real.
int nonFiniteComponent(const resbuf& value) {
  if (value.restype == RTREAL) return 0;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(value.resval.rpoint[i])) return i;
  }
  return 0;
}

Acad::ErrorStatus writeHeaderValue(DwgStreamFiler& out, const resbuf& value) {
  out.writeInt16(value.restype);
  switch (value.restype) {
    case RTSTR:
      return out.writeString(value.resval.rstring ? value.resval.rstring : "");
    case RTREAL:
      return out.writeDouble(value.resval.rreal);
    case RTSHORT:
      return out.writeInt16(value.resval.rint);
    default: {
      const double* p = value.resval.rpoint;
      return out.writePoint3d(AcGePoint3d(p[0], p[1], p[2]));
    }
  }
}

// The bytes a buffer of the writer gathers before they go on to the file.
constexpr std::size_t kPieceBytes = 1 << 20;

// The objects' records, the most of the file, go to a scratch file as they are made: the
// string table, which comes before them in the file, is whole only once they are all
// written. The file is then put together a piece at a time, so that the drawing is never
// held in memory as bytes.
class BinaryDrawingWriter {
 public:
  explicit BinaryDrawingWriter(AcDbDatabase& db)
      : m_db(db), m_body(&db, AcDb::kFileFiler), m_objects(&db, AcDb::kFileFiler),
        m_object(&db, AcDb::kFileFiler), m_end(&db, AcDb::kFileFiler) {
    for (DwgStreamFiler* filer : {&m_body, &m_objects, &m_object, &m_end}) {
      filer->shareStrings(&m_strings);
      filer->refuseNonFiniteNumbers(true);
    }
  }

  // The objects are written first, as the DXF writer does, so that both refuse the same value
  // first; the header goes before them in the file. A failure of the sink is left for its
  // owner to tell.
  IoResult write(ByteSink& sink, const std::string& scratchFolder) {
    IoResult result = m_records.open(scratchFolder);
    if (result.ok()) result = writeObjects();
    if (!result.ok()) return result;
    m_body.writeDbHandle(m_db.handseed());
    for (AcDbObjectId StandardIds::*member : kStandardIds) {
      m_body.writeDbHandle((m_db.store().ids.*member).handle());
    }
    result = writeHeaderVars();
    if (!result.ok()) return result;
    m_end.writeString(kEndMarker);
    for (const DwgStreamFiler* filer : {&m_objects, &m_body, &m_end}) {
      if (filer->filerStatus() != Acad::eOk) {
        return IoResult::failure(filer->filerStatus(), "cannot write the drawing's data");
      }
    }
    return assemble(sink);
  }

 private:
  IoResult writeHeaderVars();
  IoResult writeObjects();
  IoResult writeObject(AcDbObjectId id);
  IoResult flushRecords();
  IoResult assemble(ByteSink& sink);
  IoResult scratchFailure() const;

  AcDbDatabase& m_db;
  DwgStringTable m_strings;
  MemoryDwgFiler m_body;     // what comes after the string table, up to the objects
  MemoryDwgFiler m_objects;  // the objects' records not yet in m_records
  MemoryDwgFiler m_object;   // one object's data at a time
  MemoryDwgFiler m_end;      // the end marker
  ScratchFile m_records;     // the objects' records
};

IoResult BinaryDrawingWriter::writeHeaderVars() {
  std::vector<std::string> names;
  for (const std::string& name : m_db.headerVarNames()) {
    resbuf value{};
    if (m_db.getHeaderVar(name.c_str(), value)) names.push_back(name);
  }
  m_body.writeUInt32(static_cast<std::uint32_t>(names.size()));
  for (const std::string& name : names) {
    resbuf value{};
    m_db.getHeaderVar(name.c_str(), value);  // listed above: it answers
    m_body.writeString(name);
    if (writeHeaderValue(m_body, value) != Acad::eOk && m_body.refusedNonFinite()) {
      return nonFiniteInHeaderVar(name, nonFiniteComponent(value));
    }
  }
  return IoResult::success();
}

IoResult BinaryDrawingWriter::writeObjects() {
  AcDbObjectIdArray ids = m_db.allObjectIds();
  std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
  m_objects.writeUInt32(static_cast<std::uint32_t>(ids.size()));
  for (AcDbObjectId id : ids) {
    IoResult result = writeObject(id);
    if (result.ok() && m_objects.bytes().size() >= kPieceBytes) result = flushRecords();
    if (!result.ok()) return result;
  }
  return flushRecords();
}

// A failed record stays in m_objects, where write() finds its status.
IoResult BinaryDrawingWriter::flushRecords() {
  if (m_objects.filerStatus() != Acad::eOk) return IoResult::success();
  const std::vector<std::uint8_t>& bytes = m_objects.bytes();
  if (!m_records.append({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
    return scratchFailure();
  }
  m_objects.clear();
  return IoResult::success();
}

IoResult BinaryDrawingWriter::scratchFailure() const {
  return IoResult::failure(Acad::eFileSystemErr, std::string("cannot write the drawing's scratch file: ") +
                                                     std::strerror(m_records.error()));
}

// The class name, the handle, then the object's data as a run of bytes of known length, so
// that a reader can pass over a class it does not know.
IoResult BinaryDrawingWriter::writeObject(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
  if (es != Acad::eOk) return objectFailure("write", id, es);
  m_object.clear();
  es = obj->dwgOut(&m_object);
  IoResult refused = m_object.refusedNonFinite() ? nonFiniteInObject(*obj) : IoResult::success();
  std::string className = obj->isA()->name();
  obj->close();
  if (!refused.ok()) return refused;
  if (es != Acad::eOk) return objectFailure("write", id, es);
  const std::vector<std::uint8_t>& data = m_object.bytes();
  if (data.size() > UINT32_MAX) return objectFailure("write", id, Acad::eOutOfMemory);
  m_objects.writeString(className);
  m_objects.writeDbHandle(id.handle());
  m_objects.writeUInt32(static_cast<std::uint32_t>(data.size()));
  m_objects.writeBytes(data.data(), data.size());
  return IoResult::success();
}

void appendBytes(ByteSink& sink, const std::vector<std::uint8_t>& bytes) {
  sink.append({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// The magic, the version and the string table, then the body that refers to the table.
IoResult BinaryDrawingWriter::assemble(ByteSink& sink) {
  sink.append(kMagic);
  MemoryDwgFiler head(&m_db, AcDb::kFileFiler);
  head.writeUInt32(kFormatVersion);
  head.writeUInt32(static_cast<std::uint32_t>(m_strings.texts().size()));
  for (const std::string& text : m_strings.texts()) {
    head.writeString(text);
    if (head.bytes().size() < kPieceBytes) continue;
    appendBytes(sink, head.bytes());
    head.clear();
  }
  appendBytes(sink, head.bytes());
  appendBytes(sink, m_body.bytes());
  if (!m_records.copyTo(sink) && !sink.failed()) return scratchFailure();
  appendBytes(sink, m_end.bytes());
  return IoResult::success();
}

// --- reading ---------------------------------------------------------------------------------

class BinaryDrawingReader {
 public:
  // [bytes outlive the reader] They are read where they are.
  BinaryDrawingReader(std::string_view bytes, AcDbDatabase& db, SkipLog& skipped,
                      const ReadUpTo& readUpTo)
      : m_db(db), m_skipped(skipped), m_in(&db, AcDb::kFileFiler),
        m_body(bytes.data() + kMagic.size()), m_progress(readUpTo, bytes.data()) {
    std::string_view body = bytes.substr(kMagic.size());
    m_in.borrow({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
  }

  IoResult read() {
    IoResult result = readPreamble();
    if (result.ok()) result = readStrings();
    if (result.ok()) result = readHeaderVars();
    if (result.ok()) result = readObjects();
    if (result.ok()) result = readEnd();
    if (result.ok()) result = linkSubEntities();
    if (result.ok()) result = completeDrawing(m_db);
    if (result.ok()) applyHeaderVars();
    return result;
  }

 private:
  struct HeaderVar {
    std::string name;
    short type = RTNONE;
    std::string text;
    double real = 0.0;
    std::int16_t integer = 0;
    AcGePoint3d point;
  };

  std::uint64_t offset() const { return kMagic.size() + m_in.position(); }
  IoResult failure(const std::string& what, std::uint64_t at) const {
    Acad::ErrorStatus es = m_in.filerStatus() == Acad::eEndOfFile ? Acad::eEndOfFile
                                                                   : Acad::eBadDwgHeader;
    std::string why = m_in.filerStatus() == Acad::eEndOfFile ? " (the file is truncated)" : "";
    return IoResult::failure(es, what + " at byte " + std::to_string(at) + why);
  }
  // Reads one value with read; a failure names the byte where the value starts.
  template <class Read>
  bool failed(Read read, const std::string& what, IoResult& result) const {
    std::uint64_t at = offset();
    if (read() == Acad::eOk) return false;
    result = failure(what, at);
    return true;
  }

  IoResult readPreamble();
  IoResult readStrings();
  IoResult readHeaderVars();
  IoResult readObjects();
  IoResult readObject();
  // The class of name (null when it is no known class); a name of the string table is looked
  // up once for the whole file.
  struct KnownClass {
    AcRxClass* cls = nullptr;
    std::optional<bool> complex;  // whether its entities hold sub-entities, once one is read
  };
  KnownClass& classNamed(const std::string* shared, const std::string& name);
  // Whether entity, of known, is a complex entity; asked of the object once per class.
  static bool isComplex(KnownClass& known, const AcDbEntity* entity);
  IoResult readEnd();
  IoResult linkSubEntities();
  void applyHeaderVars();

  AcDbDatabase& m_db;
  SkipLog& m_skipped;
  MemoryDwgFiler m_in;
  const char* m_body = nullptr;  // where m_in reads from
  ReadProgress m_progress;
  DwgStringTable m_strings;
  // In file order; a deque grows without copying, so that a large drawing's list is never
  // held twice over.
  std::deque<std::pair<AcDbObjectId, AcDbObjectId>> m_entityOwners;
  std::set<AcDbObjectId> m_complexIds;
  std::unordered_map<const std::string*, KnownClass> m_classes;  // by their text in m_strings
  KnownClass m_unshared;  // a class named outside the string table, looked up each time
  std::vector<HeaderVar> m_header;
  FileExtents m_extents;
};

IoResult BinaryDrawingReader::readPreamble() {
  IoResult result;
  std::uint32_t version = 0;
  if (failed([&] { return m_in.readUInt32(&version); }, "bad format version", result)) return result;
  if (version == kFirstFormatVersion) {
    return IoResult::failure(Acad::eInvalidDwgVersion,
                             "format version 1 of an earlier release of this host is no longer "
                             "read (this release reads version " + std::to_string(kFormatVersion) +
                                 "), at byte " + std::to_string(kMagic.size()));
  }
  if (version != kFormatVersion) {
    return IoResult::failure(Acad::eInvalidDwgVersion,
                             "format version " + std::to_string(version) +
                                 " is not supported, at byte " + std::to_string(kMagic.size()));
  }
  return IoResult::success();
}

// The strings of the file, each once; from here on strings are read by their index.
IoResult BinaryDrawingReader::readStrings() {
  IoResult result;
  std::uint32_t count = 0;
  if (failed([&] { return m_in.readUInt32(&count); }, "bad string table", result)) return result;
  m_strings.reserve(std::min<std::uint64_t>(count, m_in.remaining()));  // a string takes a byte at least
  // Most strings of a file are here: a failure is placed by the value that failed, without
  // asking the place of each.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string text;
    if (m_in.readString(&text) != Acad::eOk) {
      return failure("bad string table entry", kMagic.size() + m_in.valueStart());
    }
    m_strings.append(std::move(text));
  }
  m_in.shareStrings(&m_strings);
  AcDbHandle seed;
  if (failed([&] { return m_in.readDbHandle(&seed); }, "bad handle seed", result)) return result;
  for (AcDbObjectId StandardIds::*member : kStandardIds) {
    AcDbHandle handle;
    if (failed([&] { return m_in.readDbHandle(&handle); }, "bad standard object", result)) return result;
    if (!handle.isNull()) m_db.getAcDbObjectId(m_db.store().ids.*member, true, handle);
  }
  m_db.store().handseed = std::max(m_db.store().handseed, seed.value());
  return IoResult::success();
}

IoResult BinaryDrawingReader::readHeaderVars() {
  IoResult result;
  std::uint32_t count = 0;
  if (failed([&] { return m_in.readUInt32(&count); }, "bad header", result)) return result;
  for (std::uint32_t i = 0; i < count; ++i) {
    HeaderVar var;
    std::uint64_t at = offset();
    Acad::ErrorStatus es = m_in.readString(&var.name);
    if (es == Acad::eOk) es = m_in.readInt16(&var.type);
    if (es == Acad::eOk) {
      switch (var.type) {
        case RTSTR: es = m_in.readString(&var.text); break;
        case RTREAL: es = m_in.readDouble(&var.real); break;
        case RTSHORT: es = m_in.readInt16(&var.integer); break;
        case RTPOINT:
        case RT3DPOINT: es = m_in.readPoint3d(&var.point); break;
        default: return failure("bad header variable kind " + std::to_string(var.type), at);
      }
    }
    if (es != Acad::eOk) return failure("bad header variable", at);
    m_header.push_back(std::move(var));
  }
  return IoResult::success();
}

void BinaryDrawingReader::applyHeaderVars() {
  for (const HeaderVar& var : m_header) {
    resbuf value{};
    value.restype = var.type;
    if (var.type == RTSTR) value.resval.rstring = const_cast<char*>(var.text.c_str());
    if (var.type == RTREAL) value.resval.rreal = var.real;
    if (var.type == RTSHORT) value.resval.rint = var.integer;
    if (var.type == RTPOINT || var.type == RT3DPOINT) {
      value.resval.rpoint[0] = var.point.x;
      value.resval.rpoint[1] = var.point.y;
      value.resval.rpoint[2] = var.point.z;
    }
    bool corner = var.name == "EXTMIN" || var.name == "EXTMAX";
    if (corner) {
      (var.name == "EXTMIN" ? m_extents.min : m_extents.max) = var.point;
      ++m_extents.found;
    } else if (!m_db.setHeaderVar(var.name.c_str(), value)) {
      m_skipped.skip("header variable");
    }
  }
  m_extents.applyTo(m_db);
}

IoResult BinaryDrawingReader::readObjects() {
  IoResult result;
  std::uint32_t count = 0;
  if (failed([&] { return m_in.readUInt32(&count); }, "bad object count", result)) return result;
  for (std::uint32_t i = 0; i < count; ++i) {
    IoResult result = readObject();
    if (!result.ok()) return result;
    m_progress.tell(m_body + m_in.position());
  }
  return IoResult::success();
}

BinaryDrawingReader::KnownClass& BinaryDrawingReader::classNamed(const std::string* shared,
                                                                 const std::string& name) {
  if (shared != nullptr) {
    if (auto known = m_classes.find(shared); known != m_classes.end()) return known->second;
  }
  AcRxObject* entry = acrxClassDictionary->at(name.c_str());
  auto* cls = entry != nullptr && entry->isKindOf(AcRxClass::desc()) ? static_cast<AcRxClass*>(entry)
                                                                      : nullptr;
  KnownClass& known = shared != nullptr ? m_classes[shared] : m_unshared;
  known = KnownClass{cls, std::nullopt};
  return known;
}

bool BinaryDrawingReader::isComplex(KnownClass& known, const AcDbEntity* entity) {
  if (!known.complex) known.complex = dynamic_cast<const ComplexEntity*>(entity) != nullptr;
  return *known.complex;
}

IoResult BinaryDrawingReader::readObject() {
  std::uint64_t at = offset();
  const std::string* sharedName = nullptr;
  std::string writtenName;
  AcDbHandle handle;
  std::uint32_t size = 0;
  if (m_in.readSharedString(&sharedName, &writtenName) != Acad::eOk ||
      m_in.readDbHandle(&handle) != Acad::eOk ||
      m_in.readUInt32(&size) != Acad::eOk) {
    return failure("bad object record", at);
  }
  if (handle.isNull()) return failure("object without a handle", at);
  std::uint64_t dataStart = offset();
  if (size > m_in.remaining()) {
    return IoResult::failure(Acad::eEndOfFile, "object " + handle.toString() + " ends past the end "
                             "of the file, at byte " + std::to_string(dataStart) +
                             " (the file is truncated)");
  }
  const std::string& className = sharedName != nullptr ? *sharedName : writtenName;
  KnownClass& known = classNamed(sharedName, className);
  AcRxClass* cls = known.cls;
  std::unique_ptr<AcRxObject> made(cls != nullptr ? cls->create() : nullptr);
  auto* obj = AcDbObject::cast(made.get());
  if (obj == nullptr) {
    m_skipped.skip(className + " object");
    m_in.skipBytes(size);
    return IoResult::success();
  }
  Acad::ErrorStatus es = obj->dwgIn(&m_in);
  if (es != Acad::eOk || m_in.filerStatus() != Acad::eOk || offset() != dataStart + size) {
    std::uint64_t where = m_in.filerStatus() != Acad::eOk ? kMagic.size() + m_in.valueStart()
                                                          : std::min(offset(), dataStart + size);
    return IoResult::failure(Acad::eBadDwgHeader, "bad data of " + className + " object " +
                                                      handle.toString() + " at byte " +
                                                      std::to_string(where));
  }
  AcDbObjectId id;
  if (m_db.addAcDbObject(id, obj, handle) != Acad::eOk) {
    return failure("handle " + handle.toString() + " used twice", at);
  }
  if (const auto* entity = AcDbEntity::cast(obj)) {
    if (isComplex(known, entity)) m_complexIds.insert(id);
    if (!entity->ownerId().isNull()) m_entityOwners.emplace_back(id, entity->ownerId());
  }
  made.release();
  obj->close();
  return IoResult::success();
}

IoResult BinaryDrawingReader::readEnd() {
  std::uint64_t at = offset();
  std::string marker;
  if (m_in.readString(&marker) != Acad::eOk || marker != kEndMarker) {
    return failure("missing end marker", at);
  }
  if (m_in.remaining() != 0) return failure("unexpected data after the end", offset());
  return IoResult::success();
}

// Sub-entities file their owner; their parents learn them again, in file (handle) order.
// Only entities owned by a complex entity are opened: closing the others for write would
// measure every entity's extents once more.
IoResult BinaryDrawingReader::linkSubEntities() {
  for (const auto& [id, ownerId] : m_entityOwners) {
    if (!m_complexIds.contains(ownerId)) continue;
    AcDbEntity* sub = nullptr;
    if (acdbOpenObject(sub, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    AcDbEntity* parent = nullptr;
    Acad::ErrorStatus es = Acad::eOk;
    if (acdbOpenObject(parent, ownerId, AcDb::kForWrite, true) == Acad::eOk) {
      auto* complex = dynamic_cast<ComplexEntity*>(parent);
      auto* seqend = AcDbSequenceEnd::cast(sub);
      es = seqend ? complex->setSequenceEnd(seqend) : complex->appendSubEntity(sub);
      parent->close();
    }
    sub->close();
    if (es != Acad::eOk) {
      return IoResult::failure(Acad::eBadDwgHeader, "entity " + id.handle().toString() +
                                                        " does not fit its owner " +
                                                        ownerId.handle().toString());
    }
  }
  return IoResult::success();
}

}  // namespace

bool looksLikeBinaryDrawing(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

IoResult readBinaryDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped,
                           const ReadUpTo& readUpTo) {
  if (!looksLikeBinaryDrawing(bytes)) {
    return IoResult::failure(Acad::eBadDwgHeader,
                             "not a drawing file of this host (it is no TRLVDWG file, or it is a "
                             "DWG file of another program), at byte 0");
  }
  BinaryDrawingReader reader(bytes, fresh, skipped, readUpTo);
  return reader.read();
}

IoResult writeBinaryDrawing(const AcDbDatabase& constDb, ByteSink& sink, const std::string& scratchFolder) {
  BinaryDrawingWriter writer(const_cast<AcDbDatabase&>(constDb));  // objects are only opened for read
  return writer.write(sink, scratchFolder);
}

}  // namespace trlvhost
