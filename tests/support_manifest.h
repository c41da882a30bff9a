// What the shipped support folder holds, file by file, so that a test can show that a run of
// the shell left it exactly as it was: nothing written, created, removed or even touched.
#pragma once

#include <map>
#include <string>

namespace trlvtest {

// Per file and folder below the folder (by its relative path): its kind, size, modification
// time and a hash of its bytes.
std::map<std::string, std::string> folderManifest(const std::string& folder);

}  // namespace trlvtest
