// The support-path search, through the host's file search.
#include "core/geometry/support_files.h"

#include "dbapi.h"

namespace trlv {

std::optional<std::string> findSupportFile(const char* fileName) {
  std::string found;
  if (acdbHostApplicationServices()->findFile(found, fileName) != Acad::eOk) return std::nullopt;
  return found;
}

}  // namespace trlv
