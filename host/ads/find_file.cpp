// acedFindFile over the host's support path.
#include <cstring>
#include <string>

#include "dbapi.h"

int acedFindFile(const char* fname, char* result, std::size_t bufLen) {
  if (fname == nullptr || result == nullptr || bufLen == 0) return RTERROR;
  std::string found;
  if (acdbHostApplicationServices()->findFile(found, fname) != Acad::eOk || found.size() >= bufLen) {
    return RTERROR;
  }
  std::memcpy(result, found.c_str(), found.size() + 1);
  return RTNORM;
}

int acedFindFile(const char* fname, char* result) { return acedFindFile(fname, result, kAdsPathSize); }
