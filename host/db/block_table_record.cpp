// Block table records: the entities of a block in drawing order, its origin and its layout.
#include <strings.h>

#include "db/database_store.h"
#include "db/dxf_groups_dwg.h"
#include "db/id_cursor.h"
#include "db/member_ids.h"
#include "db/open_protocol.h"
#include "db/resbuf_dxf_filer.h"
#include "db/symbol_name.h"
#include "rx/host_class.h"

// Keeps a block's entities as an ordered list of ids beside its origin, layout, path and comments.
// Appending adds the entity to the database first and its id to the list second; an iterator walks
// its own copy of the list. The dwg methods write and read the fields in one shared order, and
// changes that touch a layout block also update or drop the database's remembered order of main
// entities.
TRLV_HOST_CONCRETE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  assertWriteEnabled();
  // Cleared before the checks, so that a refused append leaves the caller a null id and not a
  // stale one.
  id = AcDbObjectId();
  if (entity == nullptr) return Acad::eInvalidInput;
  if (entity->database() != nullptr) return Acad::eAlreadyInDb;
  if (database() == nullptr) return Acad::eNotInDatabase;
  entity->setOwnerId(objectId());
  Acad::ErrorStatus es = database()->addAcDbObject(id, entity);
  if (es != Acad::eOk) return es;
  m_entities.push_back(id);
  // Only model and paper space feed this order; the entities of other blocks are not reported to
  // it.
  if (isLayout()) database()->store().mainEntities.appended(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
  assertReadEnabled();
  // The caller owns the iterator. Entities appended to the block later are not in its copy and are
  // not visited.
  iterator = new AcDbBlockTableRecordIterator(m_entities);
  iterator->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
  assertWriteEnabled();
  m_origin = origin;
  return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const {
  // Case is ignored. Model space must match in full, but paper space only in its first 12
  // characters, so "*Paper_Space0" is a layout as well as "*Paper_Space".
  return strcasecmp(m_name.c_str(), "*Model_Space") == 0 ||
         strncasecmp(m_name.c_str(), "*Paper_Space", 12) == 0;
}

bool AcDbBlockTableRecord::isAnonymous() const {
  // "*U1" is anonymous; "*Model_Space" has the star too but is a layout, so it is not.
  return !m_name.empty() && m_name[0] == '*' && !isLayout();
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
  // The class dictionary holds class descriptors only.
  auto* attdef = static_cast<AcRxClass*>(acrxClassDictionary->at("AcDbAttributeDefinition"));
  if (attdef == nullptr) return false;
  for (AcDbObjectId id : m_entities) {
    const AcDbObject* entity = trlvhost::peekObject(id);
    // An erased definition does not count, and a class derived from the attribute definition does.
    // The first match ends the search.
    if (entity != nullptr && !id.isErased() && entity->isKindOf(attdef)) return true;
  }
  return false;
}

// No flag is kept: a path that is not empty makes the reference, so setPathName with null or ""
// ends it.
bool AcDbBlockTableRecord::isFromExternalReference() const { return !m_pathName.empty(); }

Acad::ErrorStatus AcDbBlockTableRecord::setPathName(const char* path) {
  assertWriteEnabled();
  m_pathName = path == nullptr ? "" : path;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const char* text) {
  assertWriteEnabled();
  m_comments = text == nullptr ? "" : text;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layout) {
  assertWriteEnabled();
  m_layout = layout;
  return Acad::eOk;
}

bool AcDbBlockTableRecord::acceptsName(const char* name) const {
  // One leading star is taken off before the check, so "*U1" is judged as "U1".
  if (name != nullptr && name[0] == '*') return trlvhost::isValidSymbolName(name + 1);
  return trlvhost::isValidSymbolName(name);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(m_origin);
  filer->writeString(m_pathName);
  filer->writeString(m_comments);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return trlvhost::writeMemberIds(filer, m_entities);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The reads must keep the order of dwgOutFields: origin, path, comments, then the member ids. A
  // field added to one method belongs at the same place in the other.
  filer->readPoint3d(&m_origin);
  filer->readString(&m_pathName);
  filer->readString(&m_comments);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The member list is about to be replaced, so an order remembered from the old one must go
  // first.
  trlvhost::forgetMainEntityOrder(database());
  return trlvhost::readMemberIds(filer, m_entities);
}

// The record's table entry; the BLOCK and ENDBLK of the file carry origin and flags.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "AcDbBlockTableRecord");
  filer->writeString(2, m_name);
  if (!m_layout.isNull() || trlvhost::writesEveryGroup(filer)) filer->writeObjectId(340, m_layout);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  trlvhost::forgetMainEntityOrder(database());  // the name may make it a layout or not
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = dxfInNameAndFlags(filer, "AcDbBlockTableRecord");
  if (es != Acad::eOk) return es;
  resbuf rb;
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    // The first group other than 340 is not this record's: it is pushed back for the next reader,
    // and that ends the loop.
    if (rb.restype != 340) return filer->pushBackItem();
    acdbGetObjectId(m_layout, rb.resval.rlname);  // an unknown name leaves no layout
  }
  // Running out of items is the normal end here, not an error.
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(AcDbObjectIdArray ids)
    : m_ids(std::move(ids)) {}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos = trlvhost::cursorStart(m_ids, atBeginning);
  trlvhost::settleCursor(m_ids, m_pos, atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const { return trlvhost::cursorDone(m_ids, m_pos); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  m_skipDeleted = skipDeleted;
  m_pos += forward ? 1 : -1;
  trlvhost::settleCursor(m_ids, m_pos, forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  // Keeps the index below within the list; id is left untouched when the walk is over.
  if (done()) return Acad::eInvalidIndex;
  id = m_ids[m_pos];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  // Nulled first, so that a caller past the end gets a null pointer along with eInvalidIndex.
  entity = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getEntityId(id);
  return es == Acad::eOk ? acdbOpenObject(entity, id, mode, openErased) : es;
}
