// acedGetFileD: the headless file dialog takes the file name as the next answer.
#include <filesystem>
#include <string>
#include <system_error>

#include "adsapi.h"
#include "edapi.h"

namespace {
constexpr std::size_t kPathBuffer = 4096;
constexpr int kNewFile = 1;            // a file to create; otherwise one that is there
constexpr int kOnSupportPathBare = 8;  // a file found on the search path comes back bare
constexpr int kDefaultIsFolder = 16;   // the default is the folder the dialog opens in
constexpr int kChooseFolder = 4096;    // the answer is a folder
constexpr const char* kTypeItAnswer = "*type*";

bool hasExtension(const std::string& name) {
  const auto slash = name.find_last_of("/\\");
  const auto dot = name.find_last_of('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

bool isAbsolute(const std::string& name) {
  return !name.empty() && (name.front() == '/' || name.front() == '\\');
}

// Whether the search path finds a file of the name's own name.
bool foundOnSearchPath(const std::string& name) {
  const std::string bare = std::filesystem::path(name).filename().string();
  char found[kPathBuffer];
  return acedFindFile(bare.c_str(), found, sizeof found) == RTNORM;
}

// The file name alone when the search path finds that very file by it; else the name.
std::string bareWhenOnSearchPath(const std::string& name) {
  const std::string bare = std::filesystem::path(name).filename().string();
  char found[kPathBuffer];
  if (acedFindFile(bare.c_str(), found, sizeof found) != RTNORM) return name;
  if (bare == name) return bare;
  std::error_code ec;
  return std::filesystem::equivalent(found, name, ec) ? bare : name;
}
}  // namespace

int acedGetFileD(const char* title, const char* defawlt, const char* ext, int flags,
                 resbuf* result) {
  if (result == nullptr) return RTERROR;
  const bool folder = (flags & kDefaultIsFolder) != 0;
  const std::string fallback = defawlt == nullptr ? "" : defawlt;
  std::string prompt = "\n";
  prompt += title == nullptr || *title == '\0' ? "Enter file name" : title;
  if (!fallback.empty()) prompt += (folder ? " [" : " <") + fallback + (folder ? "]" : ">");
  prompt += ": ";
  char answer[kPathBuffer];
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return RTCAN;
  std::string name = answer;
  const bool typedBare = name.find_first_of("/\\") == std::string::npos;
  if (name == kTypeItAnswer) {
    result->restype = RTSHORT;
    result->resval.rint = 1;
    return RTNORM;
  }
  if (folder) {
    if (!name.empty() && !fallback.empty() && !isAbsolute(name)) {
      name = (std::filesystem::path(fallback) / name).string();
    }
  } else if (name.empty()) {
    name = fallback;
  }
  if (name.empty()) return RTERROR;
  if ((flags & kChooseFolder) != 0) {
    std::error_code ec;
    if (!std::filesystem::is_directory(name, ec)) {
      acutPrintf("\n%s is not a folder.", name.c_str());
      return RTERROR;
    }
  } else if (ext != nullptr && *ext != '\0' && !hasExtension(name)) {
    name += std::string(".") + ext;
  }
  const bool searched = (flags & kOnSupportPathBare) != 0;
  if ((flags & (kNewFile | kChooseFolder)) == 0) {
    std::error_code ec;
    const bool there = std::filesystem::is_regular_file(name, ec);
    // The open dialog takes only a file that is there; with the search path, also a bare
    // name the path finds.
    if (!there && !(searched && typedBare && foundOnSearchPath(name))) {
      acutPrintf("\nThe file %s does not exist.", name.c_str());
      return RTERROR;
    }
    if (!there) name = std::filesystem::path(name).filename().string();
  }
  if (searched) name = bareWhenOnSearchPath(name);
  result->restype = RTSTR;
  result->resval.rstring = acutNewString(name.c_str());
  return RTNORM;
}
