// What the editing commands remember of a drawing between commands, as the platform does: the
// objects the last ERASE erased, which OOPS brings back. The memory ends with its database.
#pragma once

#include "dbapi.h"

namespace trlvhost {

struct EditMemory {
  AcDbObjectIdArray lastErased;
};

// [main thread] The memory of db, made on first use.
EditMemory& editMemory(AcDbDatabase* db);

}  // namespace trlvhost
