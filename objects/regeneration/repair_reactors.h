// The repairs that follow the host's own erase, stretch and rotate commands: while such a
// command runs, the database notifications record what its entities leave to be repaired
// (the wall lines cut by an erased opening or pillar, the slab hole of an erased object or
// stair, the text of a stretched dimension); when it ends, each record is repaired.
//
// The pending list is one for the module, touched only from host notifications on the main
// thread: new records go in front, so the repairs run in the reverse order of the erasures.
#pragma once

#include <cstddef>

#include "dbapi.h"

namespace trlv {

// [main thread] A watched command starting drops whatever is pending.
void repairsCommandWillStart(const char* command);
// [main thread] An entity erased (not an undone erasure): what it leaves to repair.
void repairsObjectErased(const AcDbObject* object, bool erased);
// [main thread] A dimension modified while a stretch command runs: its text, once.
void repairsObjectModified(const AcDbObject* object);
// [main thread] A watched command ending repairs everything pending, then empties the list.
void repairsCommandEnded(const char* command);

// The records pending, for the module's own checks.
std::size_t pendingRepairCount();

}  // namespace trlv
