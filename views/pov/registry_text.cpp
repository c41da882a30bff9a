// Reading one text value of a per-user key, whole.
#include "views/pov/registry_text.h"

#include <vector>

#include "platformapi.h"

namespace trlv {

// Queries the value's size first, then reads it into a buffer one byte longer, so the text ends in
// a zero even if the stored string lacks one; a failed call or a type other than REG_SZ gives
// nullopt.
std::optional<std::string> readRegistryText(const char* keyPath, const char* value) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = REG_NONE;
  DWORD size = 0;
  LONG status = RegQueryValueEx(key, value, nullptr, &type, nullptr, &size);
  std::vector<char> text(size + 1, '\0');
  if (status == ERROR_SUCCESS && type == REG_SZ) {
    status = RegQueryValueEx(key, value, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return std::string(text.data());
}

}  // namespace trlv
