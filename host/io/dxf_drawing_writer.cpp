// The DXF layout of a drawing (R2000's, under the release of dxf_version.h): sections, tables,
// blocks, entities, objects.
#include "io/dxf_drawing_writer.h"

#include <strings.h>

#include <set>
#include <vector>

#include "db/foreign_record.h"
#include "db/header_vars.h"
#include "db/xdata_store.h"
#include "io/dxf_angles.h"
#include "io/drawing_walk.h"
#include "io/dxf_tables.h"
#include "io/dxf_version.h"
#include "io/dxf_text_filer.h"

namespace trlvhost {
namespace {

constexpr const char* kCodePage = "ANSI_1252";  // what the code page lacks is escaped
constexpr const char* kBlockLayer = "0";

// The types that R2000 files declare in CLASSES although the host defines them, with the
// application name those files give.
constexpr const char* kStandardClassApp = "ObjectDBX Classes";
constexpr const char* kStandardClassTypes[] = {"LWPOLYLINE", "HATCH", "XRECORD", "LAYOUT",
                                               "DICTIONARYVAR", "ACDBDICTIONARYWDFLT",
                                               "ACDBPLACEHOLDER"};

std::string writtenVersion(const AcDbDatabase& db) {
  resbuf value{};
  return db.getHeaderVar("ACADVER", value) ? versionToWrite(value.resval.rstring) : kOwnDxfVersion;
}

bool isStandardClassType(const char* dxfName) {
  for (const char* type : kStandardClassTypes) {
    if (strcasecmp(type, dxfName) == 0) return true;
  }
  return false;
}

class DxfDrawingWriter {
 public:
  explicit DxfDrawingWriter(const AcDbDatabase& db)
      : m_db(const_cast<AcDbDatabase&>(db)), m_walk(m_db), m_version(writtenVersion(m_db)), m_filer(m_out, &m_db) {
    m_head.setUtf8Text(holdsUtf8Text(m_version));
    m_out.setUtf8Text(holdsUtf8Text(m_version));
  }

  // [sink is empty] Writes the file through a bounded buffer. The header goes first but its
  // handle seed is known only at the end: the sections after it are written from where a
  // header with seed would end, and the header in front of them at the end. fits is false
  // when the seed written takes other room (another digit): then seed is that seed, and the
  // file is to be written again from the start.
  IoResult write(ByteSink& sink, AcDbHandle& seed, bool& fits) {
    m_nextReservedHandle = m_db.handseed().value();
    loadForeignData();
    // A refusal of the header is told after those of the objects: a value of the header
    // that cannot be written mostly comes of an object that cannot (the extents).
    IoResult header = writeHeader();
    const std::size_t headSize = headSizeWith(seed);
    sink.appendFrom(headSize);
    m_out.sendTo(sink);
    IoResult result = writeClasses();
    if (result.ok()) result = writeTables();
    if (result.ok()) result = writeBlocks();
    if (result.ok()) result = writeEntities();
    if (result.ok()) result = writeObjects();
    if (!result.ok()) return result;
    if (!header.ok()) return header;
    m_out.writeString(0, "EOF");
    m_out.flush();
    if (!m_out.result().ok()) return m_out.result();
    seed = AcDbHandle(m_nextReservedHandle);  // it follows the reserved handles
    fits = headSizeWith(seed) == headSize;
    if (!fits) return IoResult::success();
    endHeader(m_head, seed);
    sink.writeAt(0, m_head.text());  // a failure is the sink's, told by the caller
    return m_head.result();
  }

 private:
  void beginSection(const char* name) {
    m_out.writeString(0, "SECTION");
    m_out.writeString(2, name);
  }
  IoResult endSection() {
    m_out.writeString(0, "ENDSEC");
    return m_out.result();
  }

  // The header but its handle seed.
  IoResult writeHeader();
  static void endHeader(DxfGroupWriter& head, AcDbHandle seed);
  // The size of the header once it ends with seed.
  std::size_t headSizeWith(AcDbHandle seed) const;
  IoResult writeClasses();
  IoResult writeTables();
  IoResult writeBlocks();
  IoResult writeBlock(AcDbObjectId blockId);
  IoResult writeEntities();
  IoResult writeObjects();
  IoResult writeObject(AcDbObjectId id, const char* typeName = nullptr);
  IoResult writeEntityWithFollowers(AcDbObjectId id);
  void writeSequenceEnd(AcDbObjectId ownerId);
  IoResult writeHeaderVar(const std::string& name);
  // The header variables of other programs that followed after ("" for the first ones).
  IoResult writeForeignHeaderVars(const std::string& after);
  IoResult writeForeignClasses(std::set<std::string>& written);
  void loadForeignData();
  // Handles for what the file holds and the drawing does not keep as objects (block markers,
  // a missing SEQEND), above every handle of the drawing.
  AcDbHandle reserveHandle() { return AcDbHandle(m_nextReservedHandle++); }
  // The handle a block marker was read with, unless no file gave one or another record of
  // the drawing or of this file has it: then a reserved one.
  AcDbHandle markerHandle(AcDbHandle kept);

  AcDbDatabase& m_db;
  DrawingWalk m_walk;
  DxfGroupWriter m_head;  // the HEADER section, finished last and put first
  DxfGroupWriter m_out;
  std::string m_version;  // the release written, $ACADVER
  DxfFileOutFiler m_filer;
  std::uint64_t m_nextReservedHandle = 0;
  std::set<AcDbHandle> m_markersWritten;
  // Copies of the drawing's header variables and CLASS records of other programs.
  std::vector<ForeignHeaderVar> m_foreignVars;
  std::vector<ResbufPtr> m_foreignClasses;
};

void DxfDrawingWriter::loadForeignData() {
  HostForeignDrawingData* data = nullptr;
  AcDbObjectId id = foreignDrawingDataId(m_walk.otherObjectIds());
  if (id.isNull() || acdbOpenObject(data, id, AcDb::kForRead) != Acad::eOk) return;
  for (const ForeignHeaderVar& var : data->headerVars) {
    m_foreignVars.push_back({var.after, var.name, ResbufPtr(copyList(var.groups.get()))});
  }
  for (const ResbufPtr& record : data->classRecords) {
    m_foreignClasses.emplace_back(copyList(record.get()));
  }
  data->close();
}

// Each is written once: the ones whose known variable is not written go last.
IoResult DxfDrawingWriter::writeForeignHeaderVars(const std::string& after) {
  DxfFileOutFiler filer(m_head, &m_db);
  for (ForeignHeaderVar& var : m_foreignVars) {
    if (!var.groups || strcasecmp(var.after.c_str(), after.c_str()) != 0) continue;
    m_head.setContext("header variable $" + var.name);
    m_head.writeString(9, "$" + var.name);
    writeGroupList(&filer, var.groups.get());  // a refusal stays in m_head's result
    var.groups.reset();
  }
  return m_head.result();
}

IoResult DxfDrawingWriter::writeForeignClasses(std::set<std::string>& written) {
  for (const ResbufPtr& record : m_foreignClasses) {
    const resbuf* name = record.get();
    if (name == nullptr || name->restype != 1 || !written.insert(name->resval.rstring).second) {
      continue;
    }
    m_out.setContext(std::string("class ") + name->resval.rstring);
    m_out.writeString(0, "CLASS");
    writeGroupList(&m_filer, record.get());  // a refusal stays in m_out's result
  }
  return m_out.result();
}

// Header values come typed (RTSTR, RTREAL, RTSHORT, RTPOINT, RT3DPOINT); the file carries
// them under the variable's group code.
IoResult DxfDrawingWriter::writeHeaderVar(const std::string& name) {
  const HeaderVarDef* def = findHeaderVar(name.c_str());
  resbuf value{};
  if (def == nullptr || !m_db.getHeaderVar(name.c_str(), value)) return IoResult::success();
  m_head.setContext("header variable $" + name);
  m_head.writeString(9, "$" + name);
  const double* p = value.resval.rpoint;
  switch (value.restype) {
    case RTSTR:
      m_head.writeString(def->groupCode, value.resval.rstring ? value.resval.rstring : "");
      break;
    case RTREAL:
      if (isDegreeHeaderGroup(def->groupCode)) {
        m_head.writeDegrees(def->groupCode, value.resval.rreal);
      } else {
        m_head.writeReal(def->groupCode, value.resval.rreal);
      }
      break;
    case RTSHORT:
      m_head.writeInteger(def->groupCode, value.resval.rint);
      break;
    default:
      m_head.writeReal(def->groupCode, p[0]);
      m_head.writeReal(def->groupCode + 10, p[1]);
      if (value.restype != RTPOINT) m_head.writeReal(def->groupCode + 20, p[2]);
      break;
  }
  return m_head.result();
}

IoResult DxfDrawingWriter::writeHeader() {
  m_head.writeString(0, "SECTION");
  m_head.writeString(2, "HEADER");
  m_head.writeString(9, "$ACADVER");
  m_head.writeString(1, m_version);
  m_head.writeString(9, "$DWGCODEPAGE");
  m_head.writeString(3, kCodePage);
  IoResult result = writeForeignHeaderVars("");
  for (const std::string& name : m_db.headerVarNames()) {
    if (!result.ok()) return result;
    if (strcasecmp(name.c_str(), "ACADVER") == 0 || strcasecmp(name.c_str(), "HANDSEED") == 0 ||
        strcasecmp(name.c_str(), "DWGCODEPAGE") == 0) {
      continue;
    }
    result = writeHeaderVar(name);
    if (result.ok()) result = writeForeignHeaderVars(name);
  }
  for (ForeignHeaderVar& var : m_foreignVars) var.after.clear();  // those left go last
  if (result.ok()) result = writeForeignHeaderVars("");
  if (!result.ok()) return result;
  m_head.writeString(9, "$HANDSEED");
  return m_head.result();
}

void DxfDrawingWriter::endHeader(DxfGroupWriter& head, AcDbHandle seed) {
  head.writeRaw(5, seed.toString());
  head.writeString(0, "ENDSEC");
}

std::size_t DxfDrawingWriter::headSizeWith(AcDbHandle seed) const {
  DxfGroupWriter end;
  endHeader(end, seed);
  return m_head.text().size() + end.text().size();
}

IoResult DxfDrawingWriter::writeClasses() {
  beginSection("CLASSES");
  std::set<std::string> written;
  for (const AcRxClass* cls : m_walk.classesInUse()) {
    bool custom = cls->appName()[0] != '\0';
    if (!custom && !isStandardClassType(cls->dxfName())) continue;
    written.insert(cls->dxfName());
    m_out.setContext(std::string("class ") + cls->name());
    m_out.writeString(0, "CLASS");
    m_out.writeString(1, cls->dxfName());
    m_out.writeString(2, cls->name());
    m_out.writeString(3, custom ? cls->appName() : kStandardClassApp);
    m_out.writeInteger(90, cls->proxyFlags());
    m_out.writeInteger(280, 0);  // was never a proxy
    m_out.writeInteger(281, cls->isDerivedFrom(AcDbEntity::desc()) ? 1 : 0);
  }
  IoResult result = writeForeignClasses(written);
  return result.ok() ? endSection() : result;
}

IoResult DxfDrawingWriter::writeTables() {
  beginSection("TABLES");
  for (const SymbolTableKind& kind : symbolTableKinds()) {
    AcDbObjectId tableId = m_db.store().ids.*kind.id;
    if (tableId.isNull()) continue;
    m_out.writeString(0, "TABLE");
    m_out.writeString(2, kind.dxfName);
    IoResult result = writeObject(tableId, "");
    for (AcDbObjectId recordId : m_walk.recordIds(tableId)) {
      if (result.ok()) result = writeObject(recordId);
    }
    if (!result.ok()) return result;
    m_out.writeString(0, "ENDTAB");
  }
  return endSection();
}

AcDbHandle DxfDrawingWriter::markerHandle(AcDbHandle kept) {
  bool free = !kept.isNull() && m_db.store().find(kept) == nullptr && kept.value() < m_db.handseed().value();
  if (free && m_markersWritten.insert(kept).second) return kept;
  return reserveHandle();
}

IoResult DxfDrawingWriter::writeBlock(AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(block, blockId, AcDb::kForRead);
  if (es != Acad::eOk) return objectFailure("write", blockId, es);
  std::string name = block->name();
  std::int16_t flags = (block->isAnonymous() ? 1 : 0) | (block->hasAttributeDefinitions() ? 2 : 0) |
                       (block->isFromExternalReference() ? 4 : 0);
  AcGePoint3d origin = block->origin();
  std::string path = block->pathName();
  std::string comments = block->comments();
  block->close();
  const auto markers = m_db.store().blockMarkers.find(blockId);
  const auto kept = markers != m_db.store().blockMarkers.end() ? markers->second : AcDbDatabase::Store::BlockMarkers();

  m_out.setContext("block " + name);
  m_out.writeString(0, "BLOCK");
  m_out.writeRaw(5, markerHandle(kept.begin).toString());
  m_out.writeRaw(330, blockId.handle().toString());
  m_out.writeString(100, "AcDbEntity");
  if (blockId == m_db.paperSpaceId()) m_out.writeInteger(67, 1);
  m_out.writeString(8, kBlockLayer);
  m_out.writeString(100, "AcDbBlockBegin");
  m_out.writeString(2, name);
  m_out.writeInteger(70, flags);
  m_filer.writePoint(10, origin, true);
  m_out.writeString(3, name);
  m_out.writeString(1, path);
  if (!comments.empty()) m_out.writeString(4, comments);
  bool inEntitiesSection = blockId == m_db.modelSpaceId() || blockId == m_db.paperSpaceId();
  if (!inEntitiesSection) {
    for (AcDbObjectId id : m_walk.entityIds(blockId)) {
      IoResult result = writeEntityWithFollowers(id);
      if (!result.ok()) return result;
    }
  }
  m_out.setContext("block " + name);
  m_out.writeString(0, "ENDBLK");
  m_out.writeRaw(5, markerHandle(kept.end).toString());
  m_out.writeRaw(330, blockId.handle().toString());
  m_out.writeString(100, "AcDbEntity");
  if (blockId == m_db.paperSpaceId()) m_out.writeInteger(67, 1);
  m_out.writeString(8, kBlockLayer);
  m_out.writeString(100, "AcDbBlockEnd");
  return m_out.result();
}

IoResult DxfDrawingWriter::writeBlocks() {
  beginSection("BLOCKS");
  for (AcDbObjectId blockId : m_walk.blockIds()) {
    IoResult result = writeBlock(blockId);
    if (!result.ok()) return result;
  }
  return endSection();
}

IoResult DxfDrawingWriter::writeEntities() {
  beginSection("ENTITIES");
  for (AcDbObjectId space : {m_db.modelSpaceId(), m_db.paperSpaceId()}) {
    if (space.isNull()) continue;
    for (AcDbObjectId id : m_walk.entityIds(space)) {
      IoResult result = writeEntityWithFollowers(id);
      if (!result.ok()) return result;
    }
  }
  return endSection();
}

IoResult DxfDrawingWriter::writeObjects() {
  beginSection("OBJECTS");
  AcDbObjectId root = m_db.namedObjectsDictionaryId();
  IoResult result = root.isNull() ? IoResult::success() : writeObject(root);
  for (AcDbObjectId id : m_walk.otherObjectIds()) {
    if (result.ok() && id != root) result = writeObject(id);
  }
  if (!result.ok()) return result;
  return endSection();
}

IoResult DxfDrawingWriter::writeEntityWithFollowers(AcDbObjectId id) {
  IoResult result = writeObject(id);
  if (!result.ok()) return result;
  Followers followers = m_walk.followersOf(id);
  if (!followers.complete) {
    return IoResult::failure(Acad::eNotInDatabase, "cannot write entity " + id.handle().toString() +
                                                       ": some of its vertices or attributes are "
                                                       "not in the drawing");
  }
  for (AcDbObjectId follower : followers.ids) {
    if (result.ok()) result = writeObject(follower);
  }
  if (result.ok() && followers.isComplex && !followers.hasSequenceEnd) writeSequenceEnd(id);
  return result.ok() ? m_out.result() : result;
}

// The SEQEND that ends a complex entity whose own SEQEND is not (yet) in the drawing.
void DxfDrawingWriter::writeSequenceEnd(AcDbObjectId ownerId) {
  m_out.writeString(0, "SEQEND");
  m_out.writeRaw(5, reserveHandle().toString());
  m_out.writeRaw(330, ownerId.handle().toString());
  m_out.writeString(100, "AcDbEntity");
  m_out.writeString(8, kBlockLayer);
}

// typeName: null for the class's DXF name, "" when the caller wrote the type group.
IoResult DxfDrawingWriter::writeObject(AcDbObjectId id, const char* typeName) {
  if (id.isErased()) return IoResult::success();
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForRead);
  if (es != Acad::eOk) return objectFailure("write", id, es);
  if (HostForeignDrawingData::cast(obj) != nullptr) {  // written in HEADER and CLASSES
    obj->close();
    return IoResult::success();
  }
  const char* type = typeName != nullptr ? typeName : dxfRecordType(*obj);
  std::string className = obj->isA()->name();
  m_out.setContext("object " + id.handle().toString() + " (" + className + ")");
  if (typeName == nullptr && *type == '\0') {
    obj->close();
    return IoResult::failure(Acad::eNotApplicable, "cannot write object " +
                                                       id.handle().toString() + ": its class " +
                                                       className + " has no DXF name");
  }
  if (*type != '\0') m_out.writeString(0, type);
  m_filer.setRecordType(type);
  m_filer.holdKeptGroups(obj->hostKeptGroups());
  es = obj->dxfOut(&m_filer);
  if (es == Acad::eOk) es = m_filer.endRecord();
  // The records another program's entity holds follow its extended data; a refusal stays
  // in m_out's result.
  if (auto* foreign = HostForeignEntity::cast(obj); foreign != nullptr && es == Acad::eOk) {
    es = writeGroupList(&m_filer, foreign->followers());
  }
  obj->close();
  if (!m_out.result().ok()) return m_out.result();
  if (es != Acad::eOk) return objectFailure(("write " + className).c_str(), id, es);
  return IoResult::success();
}

}  // namespace

IoResult writeDxfDrawing(const AcDbDatabase& db, ByteSink& sink) {
  // The reserved handles rarely give the seed another digit; a second write knows the seed
  // the first one ended with, and the same drawing reserves the same handles.
  AcDbHandle seed = db.handseed();
  for (int attempt = 0; attempt < 2; ++attempt) {
    DxfDrawingWriter writer(db);
    bool fits = false;
    IoResult result = writer.write(sink, seed, fits);
    if (!result.ok() || fits) return result;
    if (!sink.restart()) break;
  }
  return IoResult::failure(Acad::eFileSystemErr, "the file cannot be written");
}

IoResult writeDxfDrawing(const AcDbDatabase& db, std::string& text) {
  text.clear();
  TextSink sink(text);
  return writeDxfDrawing(db, sink);
}

}  // namespace trlvhost
