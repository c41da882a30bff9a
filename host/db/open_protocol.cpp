// The open protocol: conflicting opens fail with the platform's status, protocol misuse
// (closing what is not open) is a host check, and the close of a write fires the reactors
// synchronously while the object is open for notify.
#include "db/open_protocol.h"

#include <vector>

#include "db/database_store.h"
#include "db/database_events.h"
#include "db/host_check.h"

namespace trlvhost {
namespace {

// Tracks who holds a slot as a count of readers, a count of notifiers and one writer flag, and
// refuses an open that conflicts with them. Opens by id come through acdbOpenObject to openSlot,
// which picks the rule for the mode. A write begins in openForWrite or upgradeOpen, which record
// the erase state, and ends in closeObject or downgradeOpen, which go through notifyWritten; that
// compares the slot with the recorded state to choose the one notification to send.
Acad::ErrorStatus openForRead(ObjectSlot& slot) {
  if (slot.open.writer) return Acad::eWasOpenForWrite;
  ++slot.open.readers;
  return Acad::eOk;
}

void tellWillWrite(ObjectSlot& slot) {
  if (slot.store->writeObserver) slot.store->writeObserver->willWrite(slot);
}

Acad::ErrorStatus openForWrite(ObjectSlot& slot) {
  if (slot.open.writer) return Acad::eWasOpenForWrite;
  if (slot.open.readers > 0) return Acad::eWasOpenForRead;
  if (slot.open.notifiers > 0) return Acad::eWasOpenForNotify;
  slot.open.writer = true;
  slot.erasedAtOpen = slot.erased;
  // The observer must see the object as it was, so it is told here, before the caller gets the
  // object to change.
  tellWillWrite(slot);
  return Acad::eOk;
}

// The notifications of a finished write, sent while the object is open for notify so that
// reactors can read it but not change it.
void notifyWritten(ObjectSlot& slot) {
  AcDbObject* object = slot.object.get();
  // A raised count makes openForWrite and upgradeOpen refuse with eWasOpenForNotify, while
  // openForRead still succeeds.
  ++slot.open.notifiers;
  if (slot.isNew) {
    // Cleared so that the next write is not reported as an append again. Being new outranks the
    // erase state: an object erased during its first write is reported as Appended only.
    slot.isNew = false;
    if (slot.store->writeObserver) slot.store->writeObserver->appended(slot);
    objectWritten(*slot.store, *object, WriteKind::Appended);
  } else if (slot.erased != slot.erasedAtOpen) {
    objectWritten(*slot.store, *object, WriteKind::EraseChanged);
  } else {
    objectWritten(*slot.store, *object, WriteKind::Modified);
  }
  --slot.open.notifiers;
}

}  // namespace

Acad::ErrorStatus openSlot(ObjectSlot& slot, AcDb::OpenMode mode, bool openErased) {
  if (!slot.object) return Acad::eKeyNotFound;
  if (slot.erased && !openErased) return Acad::eWasErased;
  switch (mode) {
    case AcDb::kForRead:
      return openForRead(slot);
    case AcDb::kForWrite:
      return openForWrite(slot);
    case AcDb::kForNotify:
      ++slot.open.notifiers;
      return Acad::eOk;
  }
  return Acad::eInvalidOpenState;
}

Acad::ErrorStatus closeObject(ObjectSlot& slot) {
  if (slot.open.writer) {
    // The flag must drop before the notifications, or a reactor's open for read would get
    // eWasOpenForWrite.
    slot.open.writer = false;
    notifyWritten(slot);
  } else if (slot.open.readers > 0) {
    --slot.open.readers;
  } else if (slot.open.notifiers > 0) {
    --slot.open.notifiers;
  } else {
    protocolError("close()", slot.object.get(), "not open");
  }
  return Acad::eOk;
}

Acad::ErrorStatus upgradeOpen(ObjectSlot& slot) {
  if (!slot.open.isOpen()) protocolError("upgradeOpen()", slot.object.get(), "not open");
  if (slot.open.writer) return Acad::eWasOpenForWrite;
  if (slot.open.notifiers > 0) return Acad::eWasOpenForNotify;
  // The caller's own read is the one reader allowed; with two, somebody else is still reading.
  if (slot.open.readers > 1) return Acad::eWasOpenForRead;
  slot.open.readers = 0;
  slot.open.writer = true;
  slot.erasedAtOpen = slot.erased;
  tellWillWrite(slot);
  return Acad::eOk;
}

Acad::ErrorStatus downgradeOpen(ObjectSlot& slot) {
  if (!slot.open.isOpen()) protocolError("downgradeOpen()", slot.object.get(), "not open");
  if (!slot.open.writer) return Acad::eNotOpenForWrite;
  slot.open.writer = false;
  notifyWritten(slot);
  ++slot.open.readers;
  return Acad::eOk;
}

AcDbObject* peekObject(AcDbObjectId id) {
  return id.isNull() ? nullptr : id.slot()->object.get();
}

ReadAccess::ReadAccess(AcDbObjectId id) {
  if (id.isNull()) return;
  Acad::ErrorStatus es = acdbOpenObject(m_object, id, AcDb::kForRead, true);
  m_opened = es == Acad::eOk;
  // The failed open left the pointer null. The object is taken without an open of its own, so
  // m_opened stays false and the destructor closes nothing.
  if (es == Acad::eWasOpenForWrite) m_object = peekObject(id);
}

ReadAccess::~ReadAccess() {
  if (m_opened) m_object->close();
}

}  // namespace trlvhost

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased) {
  obj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  Acad::ErrorStatus es = trlvhost::openSlot(*id.slot(), mode, openErased);
  if (es == Acad::eOk) obj = id.slot()->object.get();
  return es;
}
