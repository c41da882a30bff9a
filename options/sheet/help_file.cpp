// Opening the help file.
#include "options/sheet/help_file.h"

#include <optional>
#include <string>

#include "adsapi.h"
#include "edapi.h"
#include "core/geometry/support_files.h"
#include "platformapi.h"

namespace trlv {

void showHelpFile() {
  const std::optional<std::string> found = findSupportFile(kHelpFileName);
  if (!found) {
    acutPrintf("\nHelp file not found (Tralvo.chm)");
    return;
  }
  // Unquoted: the viewer takes the rest of its command line whole, blanks included.
  std::string commandLine = std::string("HH.EXE ") + *found;
  STARTUPINFO startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS,
                     nullptr, nullptr, &startup, &process)) {
    acutPrintf("%s ERROR:%ld", commandLine.c_str(), static_cast<long>(GetLastError()));
    return;
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace trlv
