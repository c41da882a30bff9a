// acedFindFile over the host's support path, and where support files are saved.
#include <cstring>
#include <string>

#include "dbapi.h"
#include "platform/support_path.h"
#include "supportapi.h"

namespace {

// Finds support files and folders through the host and copies the answers into the caller's
// buffer. The public functions build a string first and leave the size check to copyOut: text of 4
// bytes needs a buffer of 5 for its terminator, and an empty or too long answer gives RTERROR with
// the buffer untouched.
int copyOut(const std::string& text, char* result, std::size_t bufLen) {
  if (result == nullptr || text.empty() || text.size() >= bufLen) return RTERROR;
  std::memcpy(result, text.c_str(), text.size() + 1);
  return RTNORM;
}

}  // namespace

int acedFindFile(const char* fname, char* result, std::size_t bufLen) {
  if (fname == nullptr || result == nullptr || bufLen == 0) return RTERROR;
  std::string found;
  if (acdbHostApplicationServices()->findFile(found, fname) != Acad::eOk) return RTERROR;
  return copyOut(found, result, bufLen);
}

// With no length passed, result must have room for kAdsPathSize bytes.
int acedFindFile(const char* fname, char* result) { return acedFindFile(fname, result, kAdsPathSize); }

int acedGetSupportSavePath(const char* path, char* result, std::size_t bufLen) {
  if (path == nullptr) return RTERROR;
  return copyOut(trlvhost::supportSavePath(path), result, bufLen);
}

int acedGetInstalledSupportDir(char* result, std::size_t bufLen) {
  std::string folder = trlvhost::installedSupportFolder();
  // The empty test must come first, as back() is undefined on an empty string.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return copyOut(folder, result, bufLen);
}
