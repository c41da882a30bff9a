// acedGetFileD: the headless file dialog takes the file name as the next answer.
#include <string>

#include "edapi.h"

namespace {
constexpr std::size_t kPathBuffer = 4096;

bool hasExtension(const std::string& name) {
  const auto slash = name.find_last_of("/\\");
  const auto dot = name.find_last_of('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}
}  // namespace

int acedGetFileD(const char* title, const char* defawlt, const char* ext, int /*flags*/,
                 resbuf* result) {
  if (result == nullptr) return RTERROR;
  const std::string fallback = defawlt == nullptr ? "" : defawlt;
  std::string prompt = "\n";
  prompt += title == nullptr || *title == '\0' ? "Enter file name" : title;
  if (!fallback.empty()) prompt += " <" + fallback + ">";
  prompt += ": ";
  char answer[kPathBuffer];
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return RTCAN;
  std::string name = *answer == '\0' ? fallback : answer;
  if (name.empty()) return RTERROR;
  if (ext != nullptr && *ext != '\0' && !hasExtension(name)) name += std::string(".") + ext;
  result->restype = RTSTR;
  result->resval.rstring = acutNewString(name.c_str());
  return RTNORM;
}
