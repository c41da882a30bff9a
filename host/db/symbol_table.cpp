// Symbol tables: records by name (case-insensitive), in table order, erased ones kept.
#include <strings.h>

#include "db/database_store.h"
#include "db/dxf_groups_dwg.h"
#include "db/id_cursor.h"
#include "db/main_entity_order.h"
#include "db/member_ids.h"
#include "db/open_protocol.h"
#include "db/symbol_lookup.h"
#include "db/symbol_name.h"
#include "rx/host_class.h"

// Keeps a table's records as an ordered list of ids and finds them by comparing names without
// regard to case. Lookups go through findRecord, which sees live records; getAt falls back to
// erased ones on request, and has relies on getAt. A record enters through add, which checks kind,
// name and uniqueness before the database takes it, so a refused record never reaches m_records.
// Filing writes the table's own groups and then the member ids, and reading must follow the same
// order. Iterators walk their own copy of the id list.
TRLV_HOST_CLASS(AcDbSymbolTable, AcDbObject, "", nullptr)

namespace trlvhost {
namespace {

// False for an id that gives no record, so callers can pass ids straight from a table. The name
// must not be null, since strcasecmp needs two strings; both callers check that first.
bool hasName(AcDbObjectId id, const char* name) {
  const auto* record = peek<AcDbSymbolTableRecord>(id);
  return record != nullptr && strcasecmp(record->name().c_str(), name) == 0;
}

}  // namespace

// A linear scan in table order that stops at the first live match, so "walls" finds "WALLS". An id
// that is not a table, a null name and a name not found all give a null id.
AcDbObjectId findRecord(AcDbObjectId tableId, const char* name) {
  const auto* table = peek<AcDbSymbolTable>(tableId);
  if (table == nullptr || name == nullptr) return AcDbObjectId();
  for (AcDbObjectId id : table->recordIds()) {
    if (!id.isErased() && hasName(id, name)) return id;
  }
  return AcDbObjectId();
}

// The pointer leads into the record's own string, so it is good only while the record lives and
// keeps its name.
const char* recordName(AcDbObjectId recordId) {
  const auto* record = peek<AcDbSymbolTableRecord>(recordId);
  return record == nullptr ? nullptr : record->name().c_str();
}

}  // namespace trlvhost

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const {
  assertReadEnabled();
  id = trlvhost::findRecord(objectId(), name);
  // Reached when no live record has the name, so a live record wins over erased namesakes. The
  // loop does not stop at a match: with two erased records called "A", the later one in table
  // order is given.
  if (id.isNull() && getErased && name != nullptr) {
    for (AcDbObjectId candidate : m_records) {
      if (trlvhost::hasName(candidate, name)) id = candidate;
    }
  }
  return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErased) const {
  // Cleared first, so the caller holds null when the name is not found.
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(name, id, openErased);
  return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;
}

bool AcDbSymbolTable::has(const char* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

// Tells membership in this table, unlike the name lookup: an id from another table gives false,
// and so does a member that is erased.
bool AcDbSymbolTable::has(AcDbObjectId id) const {
  assertReadEnabled();
  for (AcDbObjectId record : m_records) {
    if (record == id) return !id.isErased();
  }
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
  AcDbObjectId id;
  return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record) {
  assertWriteEnabled();
  recordId = AcDbObjectId();
  // recordClass comes from the concrete table, so the kind test also accepts classes derived from
  // that record class.
  if (record == nullptr || !record->isKindOf(recordClass())) return Acad::eInvalidInput;
  if (record->database() != nullptr) return Acad::eAlreadyInDb;
  if (database() == nullptr) return Acad::eNotInDatabase;
  // The request must be settled before the name and duplicate checks below, which then see the
  // final name. For "*U" the letter passed on is name()[1], 'U'.
  if (trlvhost::isAnonymousRequest(record->name().c_str()) && AcDbBlockTable::cast(this)) {
    std::string name = trlvhost::newAnonymousBlockName(database(), record->name()[1]);
    Acad::ErrorStatus es = record->setName(name.c_str());
    if (es != Acad::eOk) return es;
  }
  if (!record->acceptsName(record->name().c_str())) return Acad::eInvalidInput;
  // Erased records do not count here, so the name of an erased record can be used again.
  if (has(record->name().c_str())) return Acad::eDuplicateRecordName;
  record->setOwnerId(objectId());
  Acad::ErrorStatus es = database()->addAcDbObject(recordId, record);
  if (es != Acad::eOk) return es;
  // The id joins the list only once the database has accepted the record. The record is still open
  // then, and the caller closes it.
  m_records.push_back(recordId);
  if (AcDbBlockTable::cast(this) != nullptr) trlvhost::forgetMainEntityOrder(database());
  return Acad::eOk;
}

// The caller owns the new iterator. Records added to the table afterwards do not show up in it, as
// it was built from the list of this moment.
Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
  assertReadEnabled();
  iterator = new AcDbSymbolTableIterator(m_records);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = trlvhost::dwgOutThroughDxf(*this, filer);
  return es == Acad::eOk ? trlvhost::writeMemberIds(filer, m_records) : es;
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(false, false);
  Acad::ErrorStatus es = trlvhost::dwgInThroughDxf(*this, filer);
  return es == Acad::eOk ? trlvhost::readMemberIds(filer, m_records) : es;
}

// The count of 70 is the records not erased, as a file lists them.
Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  std::int16_t count = 0;
  for (AcDbObjectId id : m_records) {
    // With five records of which two are erased, 70 gets 3, although the list keeps all five.
    if (!id.isErased()) ++count;
  }
  filer->writeString(100, "AcDbSymbolTable");
  return filer->writeInt16(70, count);
}

// The count is not kept: a reader appends the records it finds.
Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("AcDbSymbolTable");  // optional marker
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // The first group other than 70 belongs to whoever reads next, so it is put back. Running out
    // of groups is a normal end.
    if (rb.restype != 70) return filer->pushBackItem();
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(AcDbObjectIdArray ids) : m_ids(std::move(ids)) {}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos = trlvhost::cursorStart(m_ids, atBeginning);
  trlvhost::settleCursor(m_ids, m_pos, atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return trlvhost::cursorDone(m_ids, m_pos); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos += forward ? 1 : -1;
  // Settling gets the direction of the step, so a backward walk keeps going backward over erased
  // ids when they are to be skipped.
  trlvhost::settleCursor(m_ids, m_pos, forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  // The id is left untouched when the cursor is off the list.
  if (done()) return Acad::eInvalidIndex;
  id = m_ids[m_pos];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record,
                                                     AcDb::OpenMode mode, bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getRecordId(id);
  return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : es;
}
