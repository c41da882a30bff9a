// What the editing commands remember of a drawing between commands, as the platform does: the
// objects the last ERASE erased, which OOPS brings back, and the shade mode SHADEMODE set (the
// headless host shades nothing). The memory ends with its database.
#pragma once

#include <string>

#include "dbapi.h"

namespace trlvhost {

struct EditMemory {
  AcDbObjectIdArray lastErased;
  std::string shadeMode = "2D wireframe";
};

// [main thread] The memory of db, made on first use.
EditMemory& editMemory(AcDbDatabase* db);

}  // namespace trlvhost
