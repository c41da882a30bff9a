// AcDbObject: identity, ownership, erase state and the open protocol seen from the object.
#include "db/database_store.h"
#include "db/host_check.h"
#include "db/main_entity_order.h"
#include "db/object_slot.h"
#include "db/open_protocol.h"
#include "db/xdata_store.h"
#include "rx/host_class.h"

// Answers for an object's identity, ownership and open state, largely from the slot that links the
// object to its database. Without a slot the object belongs to its creator: it counts as open for
// read, write and notify, and closing it deletes it. Seldom needed data sits in a separate block
// made on first use, so code that reads it must allow for its absence.
TRLV_HOST_CLASS(AcDbObject, AcRxObject, "", nullptr)

AcDbObject::AcDbObject() = default;

trlvhost::RareObjectData& AcDbObject::rare() {
  if (!m_rare) m_rare = std::make_unique<trlvhost::RareObjectData>();
  return *m_rare;
}

trlvhost::XDataStore& AcDbObject::xdataStore() { return rare().xdata; }

const std::vector<trlvhost::XDataApp>& AcDbObject::xdataApps() const {
  // One shared empty list lets a reference be returned without allocating for an object that has
  // no rare data.
  static const std::vector<trlvhost::XDataApp> none;
  return m_rare ? m_rare->xdata.apps : none;
}

const resbuf* AcDbObject::hostKeptGroups() const { return m_rare ? m_rare->keptGroups.get() : nullptr; }

void AcDbObject::setHostKeptGroups(ResbufPtr groups) {
  // Null groups matter only when something may be there to clear; otherwise the rare data would be
  // allocated just to hold null.
  if (groups || m_rare) rare().keptGroups = std::move(groups);
}

void AcDbObject::setExtensionDictionary(AcDbObjectId dictionary) {
  if (!dictionary.isNull() || m_rare) rare().extensionDictionary = dictionary;
}

AcDbObject::~AcDbObject() = default;

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(m_slot); }

AcDbObjectId AcDbObject::ownerId() const { return m_owner; }

AcDbObjectId AcDbObject::extensionDictionary() const {
  return m_rare ? m_rare->extensionDictionary : AcDbObjectId();
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  assertWriteEnabled();
  m_owner = owner;
  return Acad::eOk;
}

AcDbHandle AcDbObject::getDbHandle() const { return m_slot ? m_slot->handle : AcDbHandle(); }

AcDbDatabase* AcDbObject::database() const { return m_slot ? m_slot->store->database : nullptr; }

bool AcDbObject::isErased() const { return m_slot != nullptr && m_slot->erased; }

// An object not in a database is its creator's, open for write until it is added.
bool AcDbObject::isReadEnabled() const { return m_slot == nullptr || m_slot->open.isOpen(); }

bool AcDbObject::isWriteEnabled() const { return m_slot == nullptr || m_slot->open.writer; }

bool AcDbObject::isNotifyEnabled() const {
  return m_slot == nullptr || m_slot->open.notifiers > 0;
}

bool AcDbObject::isNewObject() const { return m_slot == nullptr || m_slot->isNew; }

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (m_slot == nullptr) return Acad::eNotInDatabase;
  if (!m_slot->open.isOpen()) trlvhost::protocolError("erase()", this, "not open");
  if (!m_slot->open.writer) return Acad::eNotOpenForWrite;
  if (erasing && m_slot->erased) return Acad::eWasErased;
  if (!erasing && !m_slot->erased) return Acad::eWasNotErased;
  // subErase can refuse, so it runs before the change; a refusal leaves the erased flag as it was.
  if (Acad::ErrorStatus es = subErase(erasing); es != Acad::eOk) return es;
  m_slot->erased = erasing;
  // The entities of an erased layout are no main entities.
  if (AcDbBlockTableRecord::cast(this) != nullptr) trlvhost::forgetMainEntityOrder(database());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  // Without a slot the object is already writable, so there is nothing to do; downgradeOpen
  // refuses the same object with eNotInDatabase.
  if (m_slot == nullptr) return Acad::eOk;
  return trlvhost::upgradeOpen(*m_slot);
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (m_slot == nullptr) return Acad::eNotInDatabase;
  return trlvhost::downgradeOpen(*m_slot);
}

Acad::ErrorStatus AcDbObject::close() {
  if (m_slot == nullptr) {
    // The caller's pointer is dead after this call even though eOk is returned, so an object never
    // added to a database must not be used once closed.
    delete this;
    return Acad::eOk;
  }
  return trlvhost::closeObject(*m_slot);
}

void AcDbObject::assertReadEnabled() const {
  if (!isReadEnabled()) trlvhost::protocolError("assertReadEnabled()", this, "not open");
}

// Only the write state is checked; both flags are ignored, so passing false, as the DWG and DXF
// readers do, skips nothing.
void AcDbObject::assertWriteEnabled(bool /*autoUndo*/, bool /*recordModified*/) {
  if (!isWriteEnabled()) {
    trlvhost::protocolError("assertWriteEnabled()", this, "not open for write");
  }
}

void AcDbObject::assertNotifyEnabled() const {
  if (!isNotifyEnabled()) trlvhost::protocolError("assertNotifyEnabled()", this, "not open for notify");
}
