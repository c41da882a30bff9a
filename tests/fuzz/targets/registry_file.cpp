// The per-user registry file, as another run or a hand edit may leave it: read when a value
// is asked for, then rewritten by a change and read again.
#include <string>

#include "fuzz_input.h"
#include "platform/config_folder.h"
#include "platformapi.h"

namespace {

constexpr const char* kKey = "Software\\QuendaSoftware\\Variabili";

void queryValue(HKEY key, const char* name) {
  char text[260];
  DWORD type = REG_NONE;
  DWORD size = sizeof text;
  RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
}

void readBack() {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  queryValue(key, "TRLVPATH");
  queryValue(key, "fuzz");
  RegCloseKey(key);
}

void change() {
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                     nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const char text[] = "value \"quoted\" \\ end";
  RegSetValueEx(key, "fuzz", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
  RegCloseKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = trlvfuzz::scratchFolder();
  trlvfuzz::writeScratchFile("registry.txt", data, size);
  // Setting the folder again makes the registry read its file anew.
  trlvhost::setConfigFolder(folder);
  readBack();
  change();
  trlvhost::setConfigFolder(folder);
  readBack();
  trlvfuzz::forgetTranscript();
  return 0;
}
