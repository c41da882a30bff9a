// Where system variable values live: the session's, each drawing's (keyed by its database),
// the set of variables made unknown, and the working drawing's bridge.
#include <map>
#include <set>

#include "docapi.h"
#include "ed/sysvars.h"

namespace trlvhost {
namespace {

using Values = std::map<const SysVarRow*, SysVarValue>;

struct Store {
  Values session;
  std::map<const void*, Values> drawings;
  WorkingDrawing* working = nullptr;
  std::set<const SysVarRow*> unavailable;
};

// Built on first call, so setWorkingDrawing() also works from another file's static initializer.
Store& store() {
  static Store instance;
  return instance;
}

// The default is inserted on first use. Map nodes do not move, so the reference lasts until the
// value's map is erased or reset.
SysVarValue& valueIn(Values& values, const SysVarRow& row) {
  auto it = values.find(&row);
  if (it == values.end()) it = values.emplace(&row, defaultValue(row)).first;
  return it->second;
}

}  // namespace

SysVarValue& storedValue(const SysVarRow& row, const void* drawingKey) {
  // A drawing key seen for the first time, null included, gets an empty table here.
  Store& s = store();
  return valueIn(row.scope == SysVarScope::Session ? s.session : s.drawings[drawingKey], row);
}

void setWorkingDrawing(WorkingDrawing* drawing) { store().working = drawing; }
WorkingDrawing* workingDrawing() { return store().working; }

bool isSysVarAvailable(const SysVarRow& row) { return store().unavailable.count(&row) == 0; }

void setSysVarAvailable(const char* name, bool available) {
  const SysVarRow* row = findSysVarRow(name);
  if (row == nullptr) return;
  if (available) {
    store().unavailable.erase(row);
  } else {
    // The stored value is kept, so it is back when the variable is made available again.
    store().unavailable.insert(row);
  }
}

void resetSysVars() {
  // The drawing installs itself only once, so its pointer must survive the reset; values and
  // unavailable marks do not.
  WorkingDrawing* working = store().working;
  store() = Store{};
  store().working = working;
}

// Without this, a later database at the same address would inherit the old values.
void forgetDrawingSysVars(const void* drawingKey) { store().drawings.erase(drawingKey); }

}  // namespace trlvhost
