// The drawing's name from the host's variables.
#include "views/drawing_name.h"

#include <cstdlib>

#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"

namespace trlv {
namespace {

// 1: a new file, the name not to be typed.
constexpr int kNewFileFlags = 1;

}  // namespace

std::string drawingBaseName(bool withFolder) {
  std::string name;
  std::string folder;
  // A variable the host cannot answer leaves its part empty.
  (void)swapStringSysVar("DWGNAME", "", name);
  if (withFolder) (void)swapStringSysVar("DWGPREFIX", "", folder);
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return folder + name;
}

std::optional<std::string> askExportFileName(const std::string& defaultName, const char* extension) {
  resbuf result{};
  if (acedGetFileD("Filename to extract", defaultName.c_str(), extension, kNewFileFlags, &result) != RTNORM)
    return std::nullopt;
  if (result.restype != RTSTR) return std::nullopt;
  std::string path = result.resval.rstring;
  std::free(result.resval.rstring);
  return path;
}

}  // namespace trlv
