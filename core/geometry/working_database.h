// The drawing every module operation works on: the host's working database.
#pragma once

#include "dbapi.h"

namespace trlv {

// [main thread] The working database of the host; null when no drawing is open.
inline AcDbDatabase* workingDatabase() {
  return acdbHostApplicationServices()->workingDatabase();
}

}  // namespace trlv
