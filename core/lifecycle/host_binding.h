// How the module reaches the host objects it works with: the command stack, the editor and
// the base classes of its reactors.
//
// A release-19 module takes the class descriptors from the host library itself; a release-18
// module looks them up by name in the host's class dictionary. Both then find the command
// stack and the editor in the system registry and accept them only when they are of the
// bound class.
#pragma once

#include <string>

#include "docapi.h"
#include "edapi.h"

namespace trlv {

struct HostClasses {
  AcRxClass* commandStack = nullptr;
  AcRxClass* editor = nullptr;
  AcRxClass* editorReactor = nullptr;
  AcRxClass* docManagerReactor = nullptr;
  AcRxClass* databaseReactor = nullptr;
};

struct HostBinding {
  HostClasses classes;
  std::string missing;  // the first class the host does not know; empty when all are bound
  bool ok() const { return missing.empty(); }
};

// [main thread] Binds the classes for the host release the module was built for (18 or 19).
HostBinding bindHost(int hostRelease);

// [main thread] The binding the module made when it initialised (see setHostBinding).
const HostBinding& hostBinding();
void setHostBinding(const HostBinding& binding);

// [main thread] The system registry's command stack and editor when they are of the bound
// classes; null otherwise.
AcEdCommandStack* commandStack();
AcEditor* hostEditor();

}  // namespace trlv
