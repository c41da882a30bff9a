// The open protocol on a slot: opening, closing, upgrading and the reactors a write fires.
#pragma once

#include "db/object_slot.h"

namespace trlvhost {

// Host internal: told about the changes of one database's objects, before they happen, so
// that the undo layer can keep what an object was. A database's content owns its observer.
class WriteObserver {
 public:
  virtual ~WriteObserver() = default;
  // The object has just been opened for write (or upgraded), not yet changed.
  virtual void willWrite(ObjectSlot& slot) = 0;
  // A new object's first write is being closed: it has joined the database.
  virtual void appended(ObjectSlot& slot) = 0;
};

Acad::ErrorStatus openSlot(ObjectSlot& slot, AcDb::OpenMode mode, bool openErased);
// Ends one open: a write first, then a read, then a notify. A write fires the reactors.
Acad::ErrorStatus closeObject(ObjectSlot& slot);
Acad::ErrorStatus upgradeOpen(ObjectSlot& slot);
Acad::ErrorStatus downgradeOpen(ObjectSlot& slot);

// Host internal: the object behind an id without opening it (for lookups by the host, which
// never change what they peek at). Null for a null id or an empty slot.
AcDbObject* peekObject(AcDbObjectId id);
template <class T>
T* peek(AcDbObjectId id) {
  return T::cast(peekObject(id));
}

// Reads an object for the host's own scans: opened for read (erased or not) for the scope,
// or taken as it is when its holder has it open for write. object() is null when neither.
class ReadAccess {
 public:
  explicit ReadAccess(AcDbObjectId id);
  ~ReadAccess();
  ReadAccess(const ReadAccess&) = delete;
  ReadAccess& operator=(const ReadAccess&) = delete;
  const AcDbObject* object() const { return m_object; }

 private:
  AcDbObject* m_object = nullptr;
  bool m_opened = false;
};

}  // namespace trlvhost
