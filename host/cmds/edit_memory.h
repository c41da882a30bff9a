// What the editing commands remember of a drawing between commands, as the platform does: the
// previous selection set ("P" at "Select objects:") and the objects the last ERASE erased
// (brought back by OOPS). The memory ends with its database.
#pragma once

#include "dbapi.h"

namespace trlvhost {

struct EditMemory {
  AcDbObjectIdArray previousSelection;
  AcDbObjectIdArray lastErased;
};

// [main thread] The memory of db, made on first use.
EditMemory& editMemory(AcDbDatabase* db);

}  // namespace trlvhost
