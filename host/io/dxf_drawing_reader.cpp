// Reading the sections of a DXF file into a database: header variables, symbol tables,
// blocks, entities and objects; what the host does not know is skipped and logged.
#include "io/dxf_drawing_reader.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "db/foreign_record.h"
#include "db/header_vars.h"
#include "db/main_entity_order.h"
#include "io/c_locale_number.h"
#include "io/dxf_angles.h"
#include "io/drawing_completion.h"
#include "io/dxf_version.h"
#include "io/file_extents.h"
#include "io/refused_groups.h"
#include "io/dxf_records.h"
#include "io/dxf_subclass_sections.h"
#include "io/dxf_tables.h"
#include "io/dxf_text_filer.h"
#include "io/text_encoding.h"
#include "rx/host_class.h"

namespace trlvhost {
namespace {

constexpr int kPaperSpaceFlagCode = 67;
constexpr int kFollowersFlagCode = 66;

// The lengths first: a record's type is compared with several names, most of other lengths.
bool named(const std::string& text, std::string_view name) {
  return text.size() == name.size() && strcasecmp(text.c_str(), name.data()) == 0;
}

// The handle (5) the record was written with; null when it has none.
AcDbHandle fileHandle(const DxfRecord& record) {
  const DxfGroup* handle = record.find(5);
  return handle != nullptr ? AcDbHandle(std::string(trimBlanks(handle->text)).c_str()) : AcDbHandle();
}

// R12 names the two layout blocks with a dollar.
std::string blockNameFromFile(const std::string& name) {
  if (named(name, "$MODEL_SPACE")) return "*Model_Space";
  if (named(name, "$PAPER_SPACE")) return "*Paper_Space";
  return name;
}

// A header variable's groups as the typed value the database takes (RTSTR, RTREAL, RTSHORT,
// RTPOINT for a point without Z, RT3DPOINT); false for a value of another kind.
bool headerValue(std::span<const DxfGroup> groups, AcDbDatabase& db, resbuf& value) {
  DxfFileInFiler filer(groups, &db);
  if (filer.readItem(&value) != Acad::eOk) return false;
  int type = dxfFileGroupType(value.restype);
  bool flat = type == RT3DPOINT &&
              std::none_of(groups.begin(), groups.end(),
                           [&](const DxfGroup& g) { return g.code == value.restype + 20; });
  if (type != RTSTR && type != RTREAL && type != RTSHORT && type != RT3DPOINT) return false;
  if (type == RTREAL && isDegreeHeaderGroup(value.restype)) {
    value.resval.rreal = degreesToRadians(value.resval.rreal);
  }
  value.restype = static_cast<short>(flat ? RTPOINT : type);
  return true;
}

// The groups of a header value or a CLASS record as a list held for writing back; null when
// none could be held.
ResbufPtr heldGroups(std::span<const DxfGroup> groups, AcDbDatabase& db) {
  DxfFileInFiler filer(groups, &db);
  ForeignGroups held;
  int dropped = 0;
  if (held.read(&filer, dropped) != Acad::eOk) return nullptr;
  return std::move(held.groups);
}

// VERTEX, ATTRIB and SEQEND records belong to the entity before them.
bool isFollower(const DxfRecord& record) {
  return named(record.type, "VERTEX") || named(record.type, "ATTRIB") ||
         named(record.type, "SEQEND");
}

// What the host does not model is held as read: a foreign object or entity. Unknown table
// records are not, since a table holds records of its own kind only.
std::unique_ptr<AcRxObject> makeForeign(const DxfRecord& record, std::string_view kind) {
  if (kind == "object") return std::make_unique<HostForeignObject>(record.type);
  if (kind == "entity" && !isFollower(record)) return std::make_unique<HostForeignEntity>(record.type);
  return nullptr;
}

int droppedForeignGroups(const AcDbObject* obj) {
  if (auto* foreign = HostForeignObject::cast(obj)) return foreign->droppedGroups();
  if (auto* foreign = HostForeignEntity::cast(obj)) return foreign->droppedGroups();
  return 0;
}

class DxfDrawingReader {
 public:
  DxfDrawingReader(AcDbDatabase& db, SkipLog& skipped, ReadUpTo readUpTo, const char* start)
      : m_db(db), m_skipped(skipped), m_progress(std::move(readUpTo), start) {}

  IoResult read(std::string_view text) {
    DxfSectionScan scan;
    IoResult result = scanSections(text, scan);
    // The sections are read again from their start: none of the text is needed until then.
    m_progress.tellAll(text.data() + text.size(), text.data());
    if (result.ok()) reserveFileHandles(scan.highestHandle);
    for (const DxfSectionPlace& section : scan.sections) {
      if (result.ok()) result = readSection(section);
    }
    if (result.ok()) result = completeDrawing(m_db);
    if (result.ok()) result = applyHeader();
    if (result.ok()) result = keepForeignData();
    if (result.ok()) m_extents.applyTo(m_db);
    return result;
  }

 private:
  // A read object, open for write in the database until closed.
  struct ReadObject {
    AcDbObject* object = nullptr;
    AcDbObjectId id;
    void close() {
      if (object != nullptr) object->close();
      object = nullptr;
    }
  };

  // The next record of records, saying how far the read has come.
  bool nextRecord(DxfRecordStream& records, DxfRecord& record);
  IoResult readSection(const DxfSectionPlace& section);
  IoResult readClasses(const DxfSectionPlace& section);
  IoResult keepForeignData();
  HostForeignDrawingData& foreignData();
  IoResult applyHeader();
  // The release the drawing is written at again (versionToWrite).
  void keepVersion(std::span<const DxfGroup> value);
  IoResult readTables(DxfRecordStream& records);
  IoResult readRecordInto(const DxfRecord& record, AcDbObjectId tableId);
  IoResult readBlocks(DxfRecordStream& records);
  IoResult readEntities(DxfRecordStream& records);
  IoResult readObjects(DxfRecordStream& records);
  AcRxClass* classOf(const DxfRecord& record, const char* kind);
  IoResult readObject(const DxfRecord& record, const char* kind, ReadObject& read);
  IoResult readEntityInto(const DxfRecord& record, AcDbObjectId blockId);
  IoResult attachFollower(const DxfRecord& record, ReadObject& read);
  IoResult appendToForeign(const DxfRecord& record);
  IoResult beginBlock(const DxfRecord& record, AcDbObjectId& blockId);
  void reserveFileHandles(std::uint64_t highest);
  AcDbObjectId tableFor(const SymbolTableKind& kind, const DxfRecord* tableRecord,
                        IoResult& result);
  AcDbObjectId spaceOf(const DxfRecord& record);

  AcDbDatabase& m_db;
  SkipLog& m_skipped;
  ReadProgress m_progress;
  // The classes found by record type, flags (70) of an entity, and whether an entity; and
  // the one found last, as records of a type mostly come one after another.
  using ClassKey = std::tuple<std::string, int, bool>;
  std::map<ClassKey, AcRxClass*> m_classes;
  std::optional<std::pair<ClassKey, AcRxClass*>> m_lastClass;
  // The groups of the record being read, their room kept from record to record.
  std::vector<DxfGroup> m_recordGroups;
  // The bodies of the HEADER sections, held until the tables they name are read.
  std::vector<std::vector<DxfGroup>> m_headers;
  FileExtents m_extents;
  // The entity that takes the VERTEX, ATTRIB and SEQEND records that follow it; a foreign
  // one (a polygon mesh) holds them among its groups.
  AcDbObjectId m_followerOwner;
  AcDbObjectId m_foreignOwner;
  // Header variables and CLASS records of other programs, joining the drawing at the end.
  std::unique_ptr<HostForeignDrawingData> m_foreign;
};

HostForeignDrawingData& DxfDrawingReader::foreignData() {
  if (!m_foreign) m_foreign = std::make_unique<HostForeignDrawingData>();
  return *m_foreign;
}

IoResult DxfDrawingReader::keepForeignData() {
  if (!m_foreign) return IoResult::success();
  AcDbObjectId id;
  if (m_db.addAcDbObject(id, m_foreign.get()) != Acad::eOk) {
    return IoResult::failure(Acad::eOutOfMemory, "cannot keep the data of other programs");
  }
  m_foreign.release()->close();  // the database owns it now
  return IoResult::success();
}

// CLASS records of types the host has no class for stay with the foreign records they
// describe; the host declares its own classes when it writes. A section that holds no
// records is passed over, as the host needs none of it to read the drawing.
IoResult DxfDrawingReader::readClasses(const DxfSectionPlace& section) {
  DxfRecordStream records(section);
  if (!records.start().ok()) {
    m_skipped.skip("section " + section.name);
    return IoResult::success();
  }
  DxfRecord record;
  while (nextRecord(records, record)) {
    const DxfGroup* dxfName = record.find(1);
    if (!named(record.type, "CLASS") || dxfName == nullptr) continue;
    if (findClassByDxfName(std::string(trimBlanks(dxfName->text)).c_str()) != nullptr) continue;
    if (ResbufPtr groups = heldGroups(record.groups, m_db)) {
      foreignData().classRecords.push_back(std::move(groups));
    }
  }
  return IoResult::success();
}

// Handles written in the file are kept; objects that come without one (R12) get handles
// above every handle of the file. The header's $HANDSEED is no handle of an object: it names
// the seed, which stays as the file gives it.
void DxfDrawingReader::reserveFileHandles(std::uint64_t highest) {
  m_db.store().handseed = std::max(m_db.store().handseed, highest + 1);
}

bool DxfDrawingReader::nextRecord(DxfRecordStream& records, DxfRecord& record) {
  if (!records.next(record)) return false;
  m_progress.tell(records.place());
  return true;
}

// Header values are set once the tables they name are read; the records of the other
// sections are read as they come.
IoResult DxfDrawingReader::readSection(const DxfSectionPlace& section) {
  if (named(section.name, "HEADER")) {
    m_headers.push_back(bodyGroups(section.body));
    return IoResult::success();
  }
  if (named(section.name, "CLASSES")) return readClasses(section);
  bool structured = named(section.name, "TABLES") || named(section.name, "BLOCKS") ||
                    named(section.name, "ENTITIES") || named(section.name, "OBJECTS");
  if (!structured) {
    m_skipped.skip("section " + section.name);
    return IoResult::success();
  }
  DxfRecordStream records(section);
  IoResult result = records.start();
  if (!result.ok()) return result;
  if (named(section.name, "TABLES")) return readTables(records);
  if (named(section.name, "BLOCKS")) return readBlocks(records);
  if (named(section.name, "ENTITIES")) return readEntities(records);
  return readObjects(records);
}

IoResult DxfDrawingReader::applyHeader() {
  std::string after;  // the known variable the next unknown one follows
  for (const std::vector<DxfGroup>& header : m_headers) {
    std::span<const DxfGroup> body = header;
    std::size_t pos = 0;
    while (pos < body.size()) {
      const DxfGroup& nameGroup = body[pos];
      if (nameGroup.code != 9 || nameGroup.text.empty() || nameGroup.text[0] != '$') {
        return failureAt(Acad::eBadDxfSequence, "expected a 9 group naming a header variable",
                         nameGroup.line);
      }
      std::size_t start = ++pos;
      while (pos < body.size() && body[pos].code != 9) ++pos;
      std::string name(trimBlanks(nameGroup.text).substr(1));
      std::span<const DxfGroup> value = body.subspan(start, pos - start);
      if (findHeaderVar(name.c_str()) == nullptr) {
        ResbufPtr groups = heldGroups(value, m_db);
        if (!groups) {
          m_skipped.skip("header variable");
          continue;
        }
        foreignData().headerVars.push_back(ForeignHeaderVar{after, name, std::move(groups)});
        continue;
      }
      after = name;
      if (named(name, "DWGCODEPAGE")) continue;
      if (named(name, "ACADVER")) {
        keepVersion(value);
        continue;
      }
      if (named(name, "EXTMIN") || named(name, "EXTMAX")) {
        resbuf corner{};
        if (headerValue(value, m_db, corner)) {
          const double* p = corner.resval.rpoint;
          (named(name, "EXTMIN") ? m_extents.min : m_extents.max) = AcGePoint3d(p[0], p[1], p[2]);
          ++m_extents.found;
        }
        continue;
      }
      if (named(name, "HANDSEED")) {
        if (value.empty()) continue;
        AcDbHandle seed(std::string(trimBlanks(value[0].text)).c_str());
        m_db.store().handseed = std::max(m_db.store().handseed, seed.value());
        continue;
      }
      resbuf item{};
      if (!headerValue(value, m_db, item) || !m_db.setHeaderVar(name.c_str(), item)) {
        m_skipped.skip("header variable");
      }
    }
  }
  return IoResult::success();
}

void DxfDrawingReader::keepVersion(std::span<const DxfGroup> value) {
  const std::string version = versionToWrite(value.empty() ? std::string_view() : value[0].text);
  resbuf item{};
  item.restype = RTSTR;
  item.resval.rstring = const_cast<char*>(version.c_str());
  (void)m_db.setHeaderVar("ACADVER", item);  // a text variable takes any text
}

// The class of a record: entities by name and flags (POLYLINE, VERTEX and DIMENSION name
// several classes), other objects by name. Null when the host has none. The classes do not
// change during a read, so each name is looked up once.
AcRxClass* DxfDrawingReader::classOf(const DxfRecord& record, const char* kind) {
  bool entity = std::string_view(kind) == "entity";
  const DxfGroup* flags = entity ? record.find(70) : nullptr;
  int flags70 = flags ? static_cast<int>(flags->integer) : 0;
  if (m_lastClass) {
    const auto& [type, lastFlags, lastEntity] = m_lastClass->first;
    if (lastFlags == flags70 && lastEntity == entity && type == record.type) return m_lastClass->second;
  }
  auto key = std::make_tuple(record.type, flags70, entity);
  auto found = m_classes.find(key);
  AcRxClass* cls = nullptr;
  if (found != m_classes.end()) {
    cls = found->second;
  } else {
    cls = entity ? entityClassForDxf(record.type.c_str(), flags70) : findClassByDxfName(record.type.c_str());
    m_classes.emplace(key, cls);
  }
  m_lastClass.emplace(std::move(key), cls);
  return cls;
}

// Reads one record into a new object of its DXF type, added to the database under the
// file's handle and left open for write in read. An unknown type leaves read empty. Groups
// the class refuses as unknown (another program's, a newer release's) are taken out, the
// record read again, and the object holds them as read.
IoResult DxfDrawingReader::readObject(const DxfRecord& record, const char* kind, ReadObject& read) {
  read = ReadObject{};
  AcRxClass* cls = classOf(record, kind);
  auto make = [&] {
    return cls != nullptr ? std::unique_ptr<AcRxObject>(cls->create()) : makeForeign(record, kind);
  };
  std::unique_ptr<AcRxObject> made = make();
  AcDbObject* obj = AcDbObject::cast(made.get());
  if (obj == nullptr) {
    m_skipped.skip(record.type + " " + kind);
    return IoResult::success();
  }
  std::vector<DxfGroup>& groups = m_recordGroups;
  groups.assign(record.groups.begin(), record.groups.end());
  if (obj->isKindOf(AcDbEntity::desc()) && !hasSubclassMarkers(groups)) {
    groups = withSubclassMarkers(groups, *obj, &m_db);
  }
  anglesToRadians(record.type, groups);
  int dropped = 0;
  RefusedGroups refused;
  for (;;) {
    DxfFileInFiler filer(groups, &m_db);
    Acad::ErrorStatus es = obj->dxfIn(&filer);
    // A group that the record reader stopped at or refused is taken out, and the record
    // read again, so that the groups after it are read.
    bool unknownGroup = es == Acad::eInvalidDxfCode || es == Acad::eBadDxfSequence;
    bool stopped = es == Acad::eOk && filer.unreadGroups() > 0;
    if ((stopped || unknownGroup) && refused.take(groups, stopped ? filer.firstUnread() : filer.lastIndex())) {
      made = make();
      obj = AcDbObject::cast(made.get());
      continue;
    }
    if (es == Acad::eOk) {
      dropped += droppedForeignGroups(obj);
      break;
    }
    const DxfGroup* at = filer.current();
    std::string where = at ? " in group " + std::to_string(at->code) : "";
    return failureAt(Acad::eInvalidDxfCode,
                     "bad value for " + record.type + where + " (status " +
                         std::to_string(static_cast<int>(es)) + ")",
                     at && at->line > 0 ? at->line + 1 : record.line);
  }
  if (dropped > 0) m_skipped.skip("unknown groups of " + record.type);
  obj->setHostKeptGroups(refused.list(&m_db));
  const DxfGroup* handleGroup = record.find(obj->dxfHandleCode());
  AcDbHandle handle = handleGroup ? AcDbHandle(handleGroup->text.c_str()) : AcDbHandle();
  Acad::ErrorStatus es = handle.isNull() ? m_db.addAcDbObject(read.id, obj)
                                         : m_db.addAcDbObject(read.id, obj, handle);
  if (es != Acad::eOk) {
    return failureAt(Acad::eDuplicateKey, "handle " + handle.toString() + " of " + record.type +
                                              " is used twice", handleGroup->line + 1);
  }
  made.release();  // the database owns it now
  read.object = obj;
  return IoResult::success();
}

// The table of kind, made when the file has not given it yet. tableRecord, when given, is
// the file's TABLE record and fills the table.
AcDbObjectId DxfDrawingReader::tableFor(const SymbolTableKind& kind, const DxfRecord* tableRecord,
                                        IoResult& result) {
  AcDbObjectId& slot = m_db.store().ids.*kind.id;
  if (!slot.isNull()) return slot;
  std::unique_ptr<AcRxObject> made(kind.tableClass()->create());
  auto* table = AcDbObject::cast(made.get());
  const DxfGroup* handleGroup = tableRecord ? tableRecord->find(5) : nullptr;
  if (tableRecord != nullptr) {
    DxfRecord own = *tableRecord;
    own.groups = own.groups.subspan(std::min<std::size_t>(1, own.groups.size()));  // the 2 group
    DxfFileInFiler filer(own.groups, &m_db);
    if (table->dxfIn(&filer) != Acad::eOk) {
      result = failureAt(Acad::eInvalidDxfCode, "bad table " + std::string(kind.dxfName),
                         tableRecord->line);
      return AcDbObjectId();
    }
  }
  AcDbHandle handle = handleGroup ? AcDbHandle(handleGroup->text.c_str()) : AcDbHandle();
  AcDbObjectId id;
  Acad::ErrorStatus es = handle.isNull() ? m_db.addAcDbObject(id, table)
                                         : m_db.addAcDbObject(id, table, handle);
  if (es != Acad::eOk) {
    result = failureAt(Acad::eDuplicateKey, "handle " + handle.toString() + " is used twice",
                       handleGroup ? handleGroup->line + 1 : 0);
    return AcDbObjectId();
  }
  made.release();
  table->setOwnerId(AcDbObjectId());
  table->close();
  slot = id;
  return id;
}

IoResult DxfDrawingReader::readTables(DxfRecordStream& records) {
  const SymbolTableKind* kind = nullptr;
  AcDbObjectId tableId;
  bool skipping = false;
  DxfRecord record;
  while (nextRecord(records, record)) {
    if (named(record.type, "TABLE")) {
      const DxfGroup* nameGroup = record.find(2);
      std::string name = nameGroup ? std::string(trimBlanks(nameGroup->text)) : "";
      kind = findSymbolTableKind(name.c_str());
      skipping = kind == nullptr;
      if (skipping) {
        m_skipped.skip("table " + name);
        continue;
      }
      IoResult result;
      tableId = tableFor(*kind, &record, result);
      if (!result.ok()) return result;
      continue;
    }
    if (named(record.type, "ENDTAB")) {
      kind = nullptr;
      skipping = false;
      continue;
    }
    if (skipping) continue;
    if (kind == nullptr) {
      return failureAt(Acad::eBadDxfSequence, record.type + " outside a table", record.line);
    }
    IoResult result = readRecordInto(record, tableId);
    if (!result.ok()) return result;
  }
  return IoResult::success();
}

// A symbol table record joins its table; one of another kind or of a name the table already
// holds is left out (erased) and noted.
IoResult DxfDrawingReader::readRecordInto(const DxfRecord& record, AcDbObjectId tableId) {
  ReadObject read;
  IoResult result = readObject(record, "record", read);
  if (!result.ok() || read.object == nullptr) return result;
  auto* rec = AcDbSymbolTableRecord::cast(read.object);
  AcDbSymbolTable* table = nullptr;
  std::string refusal;
  if (rec == nullptr || acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
    refusal = record.type + " record outside its table";
  } else if (!rec->isA()->isDerivedFrom(table->recordClass())) {
    refusal = record.type + " record in another table";
  } else if (table->has(rec->name().c_str())) {
    refusal = "duplicate " + record.type + " record";
  } else {
    table->appendRecordId(read.id);
    read.object->setOwnerId(tableId);
  }
  if (table != nullptr) table->close();
  if (!refusal.empty()) {
    read.object->erase();
    m_skipped.skip(refusal);
  }
  read.close();
  return IoResult::success();
}

// The block of a BLOCK record: the BLOCK_RECORD the file named (R2000 on), or a new one.
IoResult DxfDrawingReader::beginBlock(const DxfRecord& record, AcDbObjectId& blockId) {
  const DxfGroup* nameGroup = record.find(2);
  if (nameGroup == nullptr || nameGroup->text.empty()) {
    return failureAt(Acad::eBadDxfSequence, "BLOCK without a name", record.line);
  }
  std::string name = blockNameFromFile(nameGroup->text);
  IoResult result;
  const SymbolTableKind* blocks = findSymbolTableKind("BLOCK_RECORD");
  AcDbObjectId tableId = tableFor(*blocks, nullptr, result);
  if (!result.ok()) return result;
  AcDbBlockTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
    return failureAt(Acad::eBadDxfSequence, "no block table for BLOCK", record.line);
  }
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = table->getAt(name.c_str(), blockId);
  if (es == Acad::eOk) {
    table->close();
    es = acdbOpenObject(block, blockId, AcDb::kForWrite);
  } else {
    block = new AcDbBlockTableRecord();
    es = block->setName(name.c_str());
    if (es == Acad::eOk) es = m_db.addAcDbObject(blockId, block);
    if (es != Acad::eOk) {
      table->close();
      if (blockId.isNull()) delete block;
      return failureAt(Acad::eInvalidDxfCode, "bad block name '" + name + "'", nameGroup->line + 1);
    }
    table->appendRecordId(blockId);
    forgetMainEntityOrder(&m_db);
    block->setOwnerId(tableId);
    table->close();
  }
  if (es != Acad::eOk) return failureAt(Acad::eBadDxfSequence, "block " + name, record.line);
  DxfFileInFiler filer(record.groups, &m_db);
  resbuf item{};
  while (filer.readItem(&item) == Acad::eOk) {
    if (item.restype == 10) block->setOrigin(AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]));
    if (item.restype == 1) block->setPathName(item.resval.rstring);
    if (item.restype == 4) block->setComments(item.resval.rstring);
  }
  block->close();
  if (name == "*Model_Space") m_db.store().ids.modelSpace = blockId;
  if (name == "*Paper_Space") m_db.store().ids.paperSpace = blockId;
  return IoResult::success();
}

IoResult DxfDrawingReader::readBlocks(DxfRecordStream& records) {
  AcDbObjectId blockId;
  DxfRecord record;
  while (nextRecord(records, record)) {
    IoResult result;
    if (named(record.type, "BLOCK")) {
      m_followerOwner = m_foreignOwner = AcDbObjectId();
      result = beginBlock(record, blockId);
      if (result.ok()) m_db.store().blockMarkers[blockId].begin = fileHandle(record);
    } else if (named(record.type, "ENDBLK")) {
      if (!blockId.isNull()) m_db.store().blockMarkers[blockId].end = fileHandle(record);
      blockId = AcDbObjectId();
      m_followerOwner = m_foreignOwner = AcDbObjectId();
    } else if (blockId.isNull()) {
      return failureAt(Acad::eBadDxfSequence, record.type + " outside a block", record.line);
    } else {
      result = readEntityInto(record, blockId);
    }
    if (!result.ok()) return result;
  }
  return IoResult::success();
}

// Model space unless the entity carries the paper space flag (67); the layout block is made
// when the file has none (R12).
AcDbObjectId DxfDrawingReader::spaceOf(const DxfRecord& record) {
  const DxfGroup* paper = record.find(kPaperSpaceFlagCode);
  bool inPaper = paper != nullptr && paper->integer == 1;
  AcDbObjectId id = inPaper ? m_db.store().ids.paperSpace : m_db.store().ids.modelSpace;
  if (!id.isNull()) return id;
  DxfRecord block;
  block.type = "BLOCK";
  block.line = record.line;
  static const DxfGroup nameGroups[] = {{2, 0, RTSTR, "*Model_Space"}, {2, 0, RTSTR, "*Paper_Space"}};
  block.groups = std::span<const DxfGroup>(&nameGroups[inPaper ? 1 : 0], 1);
  // The name is fixed and valid: only a block table that cannot be opened makes this fail,
  // and then the entity cannot join the block and the read is refused there.
  (void)beginBlock(block, id);
  return id;
}

IoResult DxfDrawingReader::readEntities(DxfRecordStream& records) {
  m_followerOwner = m_foreignOwner = AcDbObjectId();
  DxfRecord record;
  while (nextRecord(records, record)) {
    IoResult result = readEntityInto(record, spaceOf(record));
    if (!result.ok()) return result;
  }
  return IoResult::success();
}

IoResult DxfDrawingReader::readEntityInto(const DxfRecord& record, AcDbObjectId blockId) {
  bool follower = isFollower(record);
  if (follower && !m_foreignOwner.isNull()) return appendToForeign(record);
  m_foreignOwner = AcDbObjectId();
  if (follower && m_followerOwner.isNull()) {
    return failureAt(Acad::eBadDxfSequence, record.type + " without its POLYLINE or INSERT",
                     record.line);
  }
  ReadObject read;
  IoResult result = readObject(record, "entity", read);
  if (!result.ok() || read.object == nullptr) return result;
  if (!AcDbEntity::cast(read.object)) {
    read.object->erase();
    read.close();
    m_skipped.skip(record.type + " among entities");
    return IoResult::success();
  }
  if (follower) {
    result = attachFollower(record, read);
    if (named(record.type, "SEQEND")) m_followerOwner = AcDbObjectId();
    return result;
  }
  read.object->setOwnerId(blockId);
  bool foreign = HostForeignEntity::cast(read.object) != nullptr;
  read.close();
  const DxfGroup* followers = record.find(kFollowersFlagCode);
  bool hasFollowers = named(record.type, "POLYLINE") ||
                      (followers != nullptr && followers->integer == 1);
  m_followerOwner = hasFollowers && !foreign ? read.id : AcDbObjectId();
  m_foreignOwner = hasFollowers && foreign ? read.id : AcDbObjectId();
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
    return failureAt(Acad::eBadDxfSequence, record.type + " outside a block", record.line);
  }
  block->appendEntityId(read.id);
  block->close();
  forgetMainEntityOrder(&m_db);
  return IoResult::success();
}

// A VERTEX or SEQEND of a foreign entity is held among its groups, as read.
IoResult DxfDrawingReader::appendToForeign(const DxfRecord& record) {
  std::vector<DxfGroup> groups(record.groups.begin(), record.groups.end());
  anglesToRadians(record.type, groups);
  HostForeignEntity* owner = nullptr;
  if (acdbOpenObject(owner, m_foreignOwner, AcDb::kForWrite) != Acad::eOk) {
    return failureAt(Acad::eBadDxfSequence, record.type + " without its entity", record.line);
  }
  DxfFileInFiler filer(groups, &m_db);
  int dropped = 0;
  Acad::ErrorStatus es = owner->appendFollower(record.type, &filer, dropped);
  owner->close();
  if (es != Acad::eOk) return failureAt(es, "bad " + record.type, record.line);
  if (dropped > 0) m_skipped.skip("unknown groups of " + record.type);
  if (named(record.type, "SEQEND")) m_foreignOwner = AcDbObjectId();
  return IoResult::success();
}

// A VERTEX, ATTRIB or SEQEND joins the complex entity read before it.
IoResult DxfDrawingReader::attachFollower(const DxfRecord& record, ReadObject& read) {
  auto* sub = AcDbEntity::cast(read.object);
  read.object->setOwnerId(m_followerOwner);
  AcDbEntity* parent = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(parent, m_followerOwner, AcDb::kForWrite);
  auto* complex = dynamic_cast<ComplexEntity*>(parent);
  if (es == Acad::eOk && complex != nullptr) {
    auto* seqend = AcDbSequenceEnd::cast(sub);
    es = seqend != nullptr ? complex->setSequenceEnd(seqend) : complex->appendSubEntity(sub);
  } else if (es == Acad::eOk) {
    es = Acad::eInvalidInput;
  }
  if (parent != nullptr) parent->close();
  if (es == Acad::eDuplicateKey && AcDbSequenceEnd::cast(sub)) {
    read.object->erase();  // the parent already made its own SEQEND
    es = Acad::eOk;
  }
  read.close();
  if (es != Acad::eOk) {
    return failureAt(Acad::eBadDxfSequence, record.type + " that its POLYLINE or INSERT does not take",
                     record.line);
  }
  return IoResult::success();
}

IoResult DxfDrawingReader::readObjects(DxfRecordStream& records) {
  DxfRecord record;
  while (nextRecord(records, record)) {
    ReadObject read;
    IoResult result = readObject(record, "object", read);
    if (!result.ok()) return result;
    if (read.object == nullptr) continue;
    bool root = m_db.store().ids.namedObjects.isNull() && named(record.type, "DICTIONARY");
    if (root) m_db.store().ids.namedObjects = read.id;
    read.close();
  }
  return IoResult::success();
}

}  // namespace

IoResult readDxfDrawing(std::string_view bytes, AcDbDatabase& fresh, SkipLog& skipped,
                        const ReadUpTo& readUpTo) {
  std::string converted;
  std::string_view text = fileText(bytes, converted);
  // Places in a converted text are no places in the bytes.
  bool inBytes = text.data() >= bytes.data() && text.data() <= bytes.data() + bytes.size();
  DxfDrawingReader reader(fresh, skipped, inBytes ? readUpTo : nullptr, text.data());
  return reader.read(text);
}

}  // namespace trlvhost
