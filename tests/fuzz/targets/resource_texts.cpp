// The resource texts: dialog templates and the string table, read when a module's
// resources are first used.
#include <map>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = trlvfuzz::writeScratchFile("input.rc", data, size);
  std::map<int, trlvhost::DialogTemplate> dialogs;
  std::map<unsigned, std::string> strings;
  std::vector<std::string> problems;
  trlvhost::readDialogFile(path, dialogs, problems);
  trlvhost::readStringFile(path, strings, problems);
  return 0;
}
