// The unique code of an object (parameter 14): no two objects of a drawing may carry the same.
#pragma once

#include <string>

namespace trlv {

// [working drawing] True when an object of the drawing already carries the code (compared
// without regard to case): that object is highlighted. False otherwise.
bool checkUniqueCode(const std::string& code);

}  // namespace trlv
