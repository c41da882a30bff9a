// Finding the module's files on the host's support path.
#pragma once

#include <optional>
#include <string>

namespace trlv {

// [main thread] The full path of the file found on the support path (names compared without
// regard to case; an absolute name is taken as given); nullopt when it is not there.
std::optional<std::string> findSupportFile(const char* fileName);

}  // namespace trlv
