// Writing and reading the host's binary drawing format.
#include "io/binary_drawing.h"

#include <memory>
#include <vector>

#include "db/dwg_stream_filer.h"
#include "io/drawing_completion.h"
#include "io/drawing_walk.h"
#include "io/dxf_tables.h"
#include "io/file_extents.h"

namespace trlvhost {
namespace {

constexpr std::string_view kMagic = "TRLVDWG\n";
constexpr std::uint32_t kFormatVersion = 1;
constexpr const char* kEndMarker = "EOF";

// The standard ids in their fixed order in the file.
constexpr AcDbObjectId StandardIds::*kStandardIds[] = {
    &StandardIds::blockTable,    &StandardIds::layerTable,   &StandardIds::linetypeTable,
    &StandardIds::textStyleTable, &StandardIds::dimStyleTable, &StandardIds::regAppTable,
    &StandardIds::viewportTable, &StandardIds::viewTable,    &StandardIds::ucsTable,
    &StandardIds::namedObjects,  &StandardIds::modelSpace,   &StandardIds::paperSpace,
};

std::vector<std::uint8_t> toBytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// --- writing ---------------------------------------------------------------------------------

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

IoResult writeObjectRecord(DwgStreamFiler& out, AcDbObjectId id, AcDbDatabase* db) {
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
  if (es != Acad::eOk) return objectFailure("write", id, es);
  MemoryDwgFiler data(db, AcDb::kFileFiler);
  es = obj->dwgOut(&data);
  std::string className = obj->isA()->name();
  obj->close();
  if (es != Acad::eOk) return objectFailure("write", id, es);
  out.writeString(className);
  out.writeDbHandle(id.handle());
  const std::vector<std::uint8_t>& bytes = data.bytes();
  out.writeString(std::string(bytes.begin(), bytes.end()));
  return IoResult::success();
}

// --- reading ---------------------------------------------------------------------------------

class BinaryDrawingReader {
 public:
  BinaryDrawingReader(std::string_view bytes, AcDbDatabase& db, SkipLog& skipped)
      : m_db(db), m_skipped(skipped), m_in(&db, AcDb::kFileFiler) {
    m_in.setBytes(toBytes(bytes.substr(kMagic.size())));
  }

  IoResult read() {
    IoResult result = readPreamble();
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
  IoResult streamFailure(const std::string& what) const { return failure(what, offset()); }

  IoResult readPreamble();
  IoResult readHeaderVars();
  IoResult readObjects();
  IoResult readObject();
  IoResult readEnd();
  IoResult linkSubEntities();
  void applyHeaderVars();

  AcDbDatabase& m_db;
  SkipLog& m_skipped;
  MemoryDwgFiler m_in;
  std::vector<HeaderVar> m_header;
  FileExtents m_extents;
};

IoResult BinaryDrawingReader::readPreamble() {
  std::uint32_t version = 0;
  if (m_in.readUInt32(&version) != Acad::eOk) return streamFailure("bad format version");
  if (version != kFormatVersion) {
    return IoResult::failure(Acad::eInvalidDwgVersion,
                             "format version " + std::to_string(version) +
                                 " is not supported, at byte " + std::to_string(kMagic.size()));
  }
  AcDbHandle seed;
  if (m_in.readDbHandle(&seed) != Acad::eOk) return streamFailure("bad handle seed");
  for (AcDbObjectId StandardIds::*member : kStandardIds) {
    AcDbHandle handle;
    if (m_in.readDbHandle(&handle) != Acad::eOk) return streamFailure("bad standard object");
    if (!handle.isNull()) m_db.getAcDbObjectId(m_db.store().ids.*member, true, handle);
  }
  m_db.store().handseed = std::max(m_db.store().handseed, seed.value());
  return IoResult::success();
}

IoResult BinaryDrawingReader::readHeaderVars() {
  std::uint32_t count = 0;
  if (m_in.readUInt32(&count) != Acad::eOk) return streamFailure("bad header");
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
  std::uint32_t count = 0;
  if (m_in.readUInt32(&count) != Acad::eOk) return streamFailure("bad object count");
  for (std::uint32_t i = 0; i < count; ++i) {
    IoResult result = readObject();
    if (!result.ok()) return result;
  }
  return IoResult::success();
}

IoResult BinaryDrawingReader::readObject() {
  std::uint64_t at = offset();
  std::string className;
  AcDbHandle handle;
  std::string data;
  if (m_in.readString(&className) != Acad::eOk || m_in.readDbHandle(&handle) != Acad::eOk ||
      m_in.readString(&data) != Acad::eOk) {
    return streamFailure("bad object record (from byte " + std::to_string(at) + ")");
  }
  if (handle.isNull()) return failure("object without a handle", at);
  AcRxObject* entry = acrxClassDictionary->at(className.c_str());
  auto* cls = entry != nullptr && entry->isKindOf(AcRxClass::desc()) ? static_cast<AcRxClass*>(entry)
                                                                      : nullptr;
  std::unique_ptr<AcRxObject> made(cls != nullptr ? cls->create() : nullptr);
  auto* obj = AcDbObject::cast(made.get());
  if (obj == nullptr) {
    m_skipped.skip(className + " object");
    return IoResult::success();
  }
  std::uint64_t dataStart = offset() - data.size();
  MemoryDwgFiler in(&m_db, AcDb::kFileFiler);
  in.setBytes(toBytes(data));
  Acad::ErrorStatus es = obj->dwgIn(&in);
  if (es != Acad::eOk || in.position() != data.size()) {
    return IoResult::failure(Acad::eBadDwgHeader, "bad data of " + className + " object " +
                                                      handle.toString() + " at byte " +
                                                      std::to_string(dataStart + in.position()));
  }
  AcDbObjectId id;
  if (m_db.addAcDbObject(id, obj, handle) != Acad::eOk) {
    return failure("handle " + handle.toString() + " used twice", at);
  }
  made.release();
  obj->close();
  return IoResult::success();
}

IoResult BinaryDrawingReader::readEnd() {
  std::string marker;
  if (m_in.readString(&marker) != Acad::eOk || marker != kEndMarker) {
    return streamFailure("missing end marker");
  }
  if (m_in.position() != m_in.bytes().size()) return streamFailure("unexpected data after the end");
  return IoResult::success();
}

// Sub-entities file their owner; their parents learn them again, in handle order.
IoResult BinaryDrawingReader::linkSubEntities() {
  for (AcDbObjectId id : m_db.allObjectIds()) {
    AcDbEntity* sub = nullptr;
    if (acdbOpenObject(sub, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    AcDbObjectId ownerId = sub->ownerId();
    AcDbEntity* parent = nullptr;
    Acad::ErrorStatus es = Acad::eOk;
    if (!ownerId.isNull() && acdbOpenObject(parent, ownerId, AcDb::kForWrite, true) == Acad::eOk) {
      if (auto* complex = dynamic_cast<ComplexEntity*>(parent)) {
        auto* seqend = AcDbSequenceEnd::cast(sub);
        es = seqend ? complex->setSequenceEnd(seqend) : complex->appendSubEntity(sub);
      }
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

IoResult readBinaryDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped) {
  if (!looksLikeBinaryDrawing(bytes)) {
    return IoResult::failure(Acad::eBadDwgHeader,
                             "not a drawing file of this host (it is no TRLVDWG file, or it is a "
                             "DWG file of another program), at byte 0");
  }
  BinaryDrawingReader reader(bytes, fresh, skipped);
  return reader.read();
}

IoResult writeBinaryDrawing(const AcDbDatabase& constDb, std::string& bytes) {
  auto& db = const_cast<AcDbDatabase&>(constDb);  // objects are only opened for read
  MemoryDwgFiler out(&db, AcDb::kFileFiler);
  out.writeUInt32(kFormatVersion);
  out.writeDbHandle(db.handseed());
  for (AcDbObjectId StandardIds::*member : kStandardIds) out.writeDbHandle((db.store().ids.*member).handle());
  std::vector<std::string> names;
  for (const std::string& name : db.headerVarNames()) {
    resbuf value{};
    if (db.getHeaderVar(name.c_str(), value)) names.push_back(name);
  }
  out.writeUInt32(static_cast<std::uint32_t>(names.size()));
  for (const std::string& name : names) {
    resbuf value{};
    db.getHeaderVar(name.c_str(), value);  // listed above: it answers
    out.writeString(name);
    writeHeaderValue(out, value);
  }
  AcDbObjectIdArray ids = db.allObjectIds();
  std::erase_if(ids, [](AcDbObjectId id) { return id.isErased(); });
  out.writeUInt32(static_cast<std::uint32_t>(ids.size()));
  for (AcDbObjectId id : ids) {
    IoResult result = writeObjectRecord(out, id, &db);
    if (!result.ok()) return result;
  }
  out.writeString(kEndMarker);
  if (out.filerStatus() != Acad::eOk) {
    return IoResult::failure(out.filerStatus(), "cannot write the drawing's data");
  }
  bytes.assign(kMagic);
  bytes.append(out.bytes().begin(), out.bytes().end());
  return IoResult::success();
}

}  // namespace trlvhost
