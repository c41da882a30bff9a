// One undo step: what a command (or an UNDO group) changed, kept so that it can be taken back.
// A changed object keeps a copy of its state from before its first change in the step; an
// object the step added is only named, and undoing the step erases it again. A container's
// copy keeps only the length of its member list (db/member_ids.h), and of the header
// variables only those the step changed are kept: a step costs what it did, not the size of
// the drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "db/header_vars.h"
#include "db/object_slot.h"
#include "dbapi.h"

namespace trlvhost {

// What an undo could not bring back, and where.
struct UndoFailure {
  Acad::ErrorStatus status = Acad::eOk;
  AcDbHandle handle;  // the object that refused, null for none
  bool ok() const { return status == Acad::eOk; }
};

class UndoStep {
 public:
  UndoStep(AcDbDatabase& db, std::string name);

  const std::string& name() const { return m_name; }
  void rename(std::string name) { m_name = std::move(name); }
  // The object is about to change: keep its state unless the step has it already.
  void noteWillWrite(ObjectSlot& slot);
  void noteAppended(ObjectSlot& slot);
  // The step ends: it keeps the header variables it changed and drops the copy of the others.
  // Whether it changed anything (objects or header variables). Called once.
  bool close();
  // [closed] Puts every object and the header variables back as they were when the step
  // began, the latest change first. The first object that cannot be restored is reported;
  // the others are still restored.
  UndoFailure undo() const;

 private:
  struct Record {
    AcDbObjectId id;
    bool appended = false;
    bool erasedBefore = false;
    std::vector<std::uint8_t> state;  // the object's DWG data (undo filer) before the change
  };
  // A header variable the step changed: its value before, none when the step made it.
  struct HeaderChange {
    std::string name;
    std::optional<HeaderValue> before;
  };
  static Acad::ErrorStatus restore(const Record& record);

  AcDbDatabase* m_db;
  std::string m_name;
  std::vector<Record> m_records;
  std::set<std::uint64_t> m_seen;  // handles of the objects the step holds
  std::unique_ptr<HeaderVars> m_headerBefore;  // until the step closes
  std::vector<HeaderChange> m_headerChanges;
};

}  // namespace trlvhost
