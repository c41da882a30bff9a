// AcDbDatabase: the object store, handles, ids, reactors and the exchange of content.
#include <algorithm>

#include "db/database_store.h"
#include "db/default_drawing.h"
#include "db/open_protocol.h"
#include "rx/host_class.h"

// Keeps a drawing's objects in numbered slots and hands out ids that refer to those slots rather
// than to the objects. Adding an object takes a handle, finds or makes its slot in the store, and
// leaves the object there open for write, so the caller has to close it. Ids of the standard
// tables also live in the store, which lets swapContent exchange two whole drawings by swapping
// one pointer each. Reactors belong to the database itself and stay behind in such a swap.
TRLV_HOST_CLASS(AcDbDatabase, AcRxObject, "", nullptr)
TRLV_HOST_CLASS(AcDbDatabaseReactor, AcRxObject, "", nullptr)

AcDbDatabase::Store::~Store() = default;

// Looks in a 64-entry cache first, then in the index, and makes an empty slot last. Handles 5 and
// 69 share cache entry 5 and push each other out, which costs only an index lookup.
trlvhost::ObjectSlot* AcDbDatabase::Store::slotFor(const AcDbHandle& handle) {
  RecentSlot& recent = recentSlots[handle.value() % recentSlots.size()];
  // Handle 0 marks an unused cache entry, so it must not count as a hit; otherwise a lookup of 0
  // would return the entry's null slot.
  if (recent.handle == handle.value() && recent.handle != 0) return recent.slot;
  trlvhost::ObjectSlot* slot = slots.find(handle.value());
  if (slot == nullptr) {
    slot = slotArena.make(this, handle);
    slots.insert(handle.value(), slot);
  }
  // Keeps the seed above each handle seen, so nextHandle cannot give out one that a file already
  // uses. With the seed at 5, handle 32 moves it to 33; a later handle 10 leaves it there. The
  // cached path can skip this because the seed passed that handle earlier.
  handseed = std::max(handseed, handle.value() + 1);
  recent = {handle.value(), slot};
  return slot;
}

// Unlike slotFor, this makes no slot and leaves the seed alone; an unknown handle gives null.
trlvhost::ObjectSlot* AcDbDatabase::Store::find(const AcDbHandle& handle) const {
  return slots.find(handle.value());
}

namespace {

// The object joins the slot open for write; its first close fires objectAppended.
void settle(trlvhost::ObjectSlot& slot, AcDbObject* obj) {
  // The slot takes over the raw pointer here, so both addAcDbObject overloads check for a null or
  // already resident object before they call settle.
  slot.object.reset(obj);
  obj->setHostSlot(&slot);
  slot.open = trlvhost::OpenState{};
  slot.open.writer = true;
  slot.isNew = true;
  slot.erased = false;
  slot.erasedAtOpen = false;
  // Runs last, when the entity already has its slot and counts as open for write.
  if (auto* entity = AcDbEntity::cast(obj)) entity->resolveSymbolReferences();
}

// With several objects open, the status is that of the first one met in index order, so a reader
// and a writer together may give either answer.
Acad::ErrorStatus anyOpen(const AcDbDatabase::Store& store) {
  Acad::ErrorStatus es = Acad::eOk;
  store.slots.forEach([&](const trlvhost::ObjectSlot* slot) {
    if (es != Acad::eOk) return;  // the first open object answers
    if (slot->open.writer) {
      es = Acad::eWasOpenForWrite;
    } else if (slot->open.isOpen()) {
      es = Acad::eWasOpenForRead;
    }
  });
  return es;
}

}  // namespace

// The store gets its back pointer first, because building the default drawing already adds objects
// through this database. Without the default drawing the store starts with no tables or
// dictionary.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing) : m_store(std::make_unique<Store>(this)) {
  if (buildDefaultDrawing) trlvhost::buildDefaultDrawing(*this);
}

AcDbDatabase::~AcDbDatabase() {
  // Works on a copy, since a reactor may remove itself from m_reactors during goodbye. The store
  // is a member and outlives this body, so the content still exists while reactors are told.
  std::vector<AcDbDatabaseReactor*> reactors = m_reactors;
  for (AcDbDatabaseReactor* reactor : reactors) reactor->goodbye(this);
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  // Leaves no pointer to a destroyed database in the host services.
  if (services->workingDatabase() == this) services->setWorkingDatabase(nullptr);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
  id = AcDbObjectId();
  if (obj == nullptr) return Acad::eInvalidInput;
  if (obj->database() != nullptr) return Acad::eAlreadyInDb;
  trlvhost::ObjectSlot* slot = m_store->slotFor(m_store->nextHandle());
  settle(*slot, obj);
  id = AcDbObjectId(slot);
  // The id is already set at this point, even when hostAddedToDatabase returns an error.
  return obj->hostAddedToDatabase();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj,
                                              const AcDbHandle& handle) {
  id = AcDbObjectId();
  if (obj == nullptr || handle.isNull()) return Acad::eInvalidInput;
  if (obj->database() != nullptr) return Acad::eAlreadyInDb;
  // An id handed out earlier for this handle by getAcDbObjectId refers to the same empty slot, so
  // it starts to resolve once the object settles there.
  trlvhost::ObjectSlot* slot = m_store->slotFor(handle);
  // Only an empty slot may be filled. Adding a second object under handle 42 gives eDuplicateKey
  // and leaves the first untouched.
  if (slot->object) return Acad::eDuplicateKey;
  settle(*slot, obj);
  id = AcDbObjectId(slot);
  // A reader brings the object's vertices and attributes itself, under their own handles.
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle) const {
  id = AcDbObjectId();
  if (handle.isNull()) return Acad::eNullObjectId;
  trlvhost::ObjectSlot* slot = m_store->find(handle);
  // A slot without an object is a placeholder for a handle named before its object was read. It
  // counts as not found unless the caller accepts such an id.
  if (slot == nullptr || !slot->object) {
    if (!createIfNotFound) return Acad::eKeyNotFound;
    slot = m_store->slotFor(handle);
  }
  id = AcDbObjectId(slot);
  return Acad::eOk;
}

AcDbObjectIdArray AcDbDatabase::allObjectIds() const {
  AcDbObjectIdArray ids;
  m_store->slots.forEach([&](trlvhost::ObjectSlot* slot) {
    // Passes over placeholders but does not test for erasure, so callers that want live objects
    // must check isErased themselves.
    if (slot->object) ids.push_back(AcDbObjectId(slot));
  });
  return ids;
}

AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(m_store->handseed); }

Acad::ErrorStatus AcDbDatabase::swapContent(AcDbDatabase& other) {
  // Both databases must have nothing open, and both are checked before anything moves, so a
  // refusal leaves them unchanged.
  Acad::ErrorStatus es = anyOpen(*m_store);
  if (es == Acad::eOk) es = anyOpen(*other.m_store);
  if (es != Acad::eOk) return es;
  std::swap(m_store, other.m_store);
  // Slots were made with a pointer to their store, and the stores keep their addresses, so only
  // the way back from store to database needs correcting. Ids taken before the swap follow their
  // objects into the other database.
  m_store->database = this;
  other.m_store->database = &other;
  return Acad::eOk;
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) {
  if (reactor == nullptr) return;
  // Registering twice has no effect, so a reactor gets each event once and one removeReactor is
  // enough.
  if (std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end()) {
    m_reactors.push_back(reactor);
  }
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) {
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

// Read from the current store each time; after swapContent these ids are those of the content
// moved in.
AcDbObjectId AcDbDatabase::blockTableId() const { return m_store->ids.blockTable; }
AcDbObjectId AcDbDatabase::layerTableId() const { return m_store->ids.layerTable; }
AcDbObjectId AcDbDatabase::linetypeTableId() const { return m_store->ids.linetypeTable; }
AcDbObjectId AcDbDatabase::textStyleTableId() const { return m_store->ids.textStyleTable; }
AcDbObjectId AcDbDatabase::dimStyleTableId() const { return m_store->ids.dimStyleTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return m_store->ids.regAppTable; }
AcDbObjectId AcDbDatabase::viewportTableId() const { return m_store->ids.viewportTable; }
AcDbObjectId AcDbDatabase::viewTableId() const { return m_store->ids.viewTable; }
AcDbObjectId AcDbDatabase::UCSTableId() const { return m_store->ids.ucsTable; }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return m_store->ids.namedObjects; }
AcDbObjectId AcDbDatabase::modelSpaceId() const { return m_store->ids.modelSpace; }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return m_store->ids.paperSpace; }

// The table comes back open in the given mode, and the caller must close it. An object left open
// makes swapContent refuse.
Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.blockTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.layerTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.linetypeTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.textStyleTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.dimStyleTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.regAppTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.viewportTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.viewTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode) {
  return acdbOpenObject(table, m_store->ids.ucsTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) {
  return acdbOpenObject(dict, m_store->ids.namedObjects, mode);
}
