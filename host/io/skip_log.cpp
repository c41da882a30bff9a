// The one note of a file reader about what it skipped.
#include "io/skip_log.h"

namespace trlvhost {

std::string SkipLog::note(const std::string& fileName) const {
  std::string text = "\nNote: \"" + fileName + "\": skipped what this host does not read: ";
  bool first = true;
  for (const auto& [what, count] : m_counts) {
    if (!first) text += ", ";
    first = false;
    text += count == 1 ? what : std::to_string(count) + " x " + what;
  }
  return text + ".\n";
}

}  // namespace trlvhost
