// Per-user registry values set by tests (a documents folder of the test's, a renderer's home).
#pragma once

#include <string>

namespace trlvhost::test {

// [main thread] Stores the text value under the per-user key, the key made when missing;
// fails the test when it cannot.
void setRegistryText(const std::string& key, const std::string& value, const std::string& text);
// [main thread] The documents folder answered by the shell folder value Personal.
void setDocumentsFolder(const std::string& folder);

}  // namespace trlvhost::test
