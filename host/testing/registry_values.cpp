// Registry values for tests, through the host's own registry functions.
#include "testing/registry_values.h"

#include <gtest/gtest.h>

#include "platformapi.h"

namespace trlvhost::test {

// Writes one text value under the current user's key; setDocumentsFolder uses it for the Personal
// shell folder. A key that cannot be opened ends the function before the handle is used.
void setRegistryText(const std::string& key, const std::string& value, const std::string& text) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  // The size of a REG_SZ value counts its terminating null, so "abc" is stored as 4 bytes.
  EXPECT_EQ(RegSetValueEx(handle, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(handle);
}

void setDocumentsFolder(const std::string& folder) {
  setRegistryText("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal", folder);
}

}  // namespace trlvhost::test
