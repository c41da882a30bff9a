// An input script as a user types it (commands and answers, LISP lines, dialog lines), run
// in a new drawing with the full module loaded, as the shell runs it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "docapi.h"
#include "ed/script_runner.h"
#include "fuzz_input.h"
#include "platform/config_folder.h"
#include "rx/module_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Files the script saves land in the scratch folder, and the registry is its own.
  const std::string& folder = trlvfuzz::scratchFolder();
  trlvhost::setConfigFolder(folder);
  if (chdir(folder.c_str()) != 0) std::abort();
  if (!trlvhost::loadModule("trlv2013").ok()) {
    std::fputs("trlvfuzz: the module does not load\n", stderr);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trlvhost::openDocument();
  trlvhost::runScript(trlvfuzz::asText(data, size));
  trlvhost::closeAllDocuments();
  trlvfuzz::forgetTranscript();
  return 0;
}
