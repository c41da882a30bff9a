// Display state the headless host keeps per drawing for the display commands.
#pragma once

#include <string>

#include "dbapi.h"

namespace trlvhost {

// [main thread] The shade mode of the drawing's viewports ("2D wireframe" at first).
std::string& shadeMode(AcDbDatabase* db);

}  // namespace trlvhost
