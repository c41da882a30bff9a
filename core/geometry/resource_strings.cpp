// Loading, formatting and showing the module's string resources.
#include "core/geometry/resource_strings.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "uicommon.h"

namespace trlv {
namespace {

// Large enough for every string of the table; a longer one is cut.
constexpr int kStringBufferSize = 1024;

}  // namespace

bool loadResString(std::string& text, UINT id) {
  ModuleResourceScope scope;
  std::vector<char> buffer(kStringBufferSize);
  int copied = LoadString(AfxGetResourceHandle(), id, buffer.data(), kStringBufferSize);
  text = buffer.data();
  return copied > 0;
}

bool formatResString(std::string& text, UINT id, ...) {
  std::string format;
  if (!loadResString(format, id)) {
    text.clear();
    return false;
  }
  va_list args;
  va_start(args, id);
  va_list measure;
  va_copy(measure, args);
  int size = std::vsnprintf(nullptr, 0, format.c_str(), measure);
  va_end(measure);
  std::vector<char> formatted(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
  std::vsnprintf(formatted.data(), formatted.size(), format.c_str(), args);
  va_end(args);
  text = formatted.data();
  return true;
}

int resMessageBox(UINT id, UINT type, UINT helpId) {
  ModuleResourceScope scope;
  return AfxMessageBox(id, type, helpId);
}

}  // namespace trlv
