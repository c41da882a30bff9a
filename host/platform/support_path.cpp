// The support path and the case-insensitive file search.
#include "platform/support_path.h"

#include <algorithm>
#include <filesystem>

#include "platform/config_folder.h"
#include "platform/host_path.h"
#include "platform/host_text.h"

namespace trlvhost {

namespace fs = std::filesystem;

namespace {

// Holds the list of support folders for the process and turns names into paths found on disk, or
// into the path where a file is saved. A lookup runs from findSupportFile over supportFolders to
// findIn and resolveIgnoringCase, which walks the name one component at a time with matchEntry.
// Saving instead compares normalized paths by component and moves what lies in the installed
// folder to the user's. The setters and the searches share one state without a lock, while
// resolveIgnoringCase does not touch it.
struct SupportPathState {
  std::string installed = TRLV_SUPPORT_DIR;
  std::vector<std::string> added;
  std::string drawingFolder;
};

SupportPathState& state() {
  // Built on the first call, so code that runs during static initialization can already use it.
  static SupportPathState instance;
  return instance;
}

// The entry of folder whose name equals name without regard to case; the exact name first.
std::optional<std::string> matchEntry(const std::string& folder, const std::string& name) {
  // With an error code, a missing or unreadable folder ends the search as not found instead of
  // throwing.
  std::error_code ec;
  fs::path exact = fs::path(folder) / name;
  if (fs::exists(exact, ec)) return exact.string();
  // When several names differ only in case and none is exact, the first in directory order wins,
  // and that order is unspecified.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalsIgnoringCase(it->path().filename().string(), name)) return it->path().string();
  }
  return std::nullopt;
}

std::optional<std::string> findIn(const std::string& folder, std::string_view name) {
  if (auto found = resolveIgnoringCase(folder, name)) return found;
  // The name itself wins. Otherwise "res/Icons.DLL" is tried as "res/Icons", which counts only if
  // it is a folder.
  if (endsWithIgnoringCase(name, ".dll")) {
    std::string stem(name.substr(0, name.size() - 4));
    if (auto found = resolveIgnoringCase(folder, stem); found && fs::is_directory(*found)) {
      return found;
    }
  }
  return std::nullopt;
}

// The path made absolute and normal, without resolving links, so that it compares by its
// components with the folders of the path.
fs::path normalPath(std::string_view path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(fs::path(toHostPath(path)), ec);
  return (ec ? fs::path(toHostPath(path)) : absolute).lexically_normal();
}

// The part of path below folder; nullopt when path is not in or below it.
std::optional<fs::path> below(const fs::path& path, const fs::path& folder) {
  // With folder "/s/support", the path "/s/support/a/b" leaves "a/b", while "/s/support2/a" stops
  // at the last component of the folder and is outside.
  auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // A closing separator gives a last empty component, which any rest matches.
  if (inFolder != folder.end() && !(std::next(inFolder) == folder.end() && inFolder->empty())) {
    return std::nullopt;
  }
  fs::path rest;
  for (; inPath != path.end(); ++inPath) rest /= *inPath;
  return rest;
}

}  // namespace

std::string installedSupportFolder() { return state().installed; }

std::string userSupportFolder() { return configFolder() + "/support"; }

std::string supportSavePath(std::string_view path) {
  if (path.empty()) return {};
  const fs::path normal = normalPath(path);
  std::optional<fs::path> rest = below(normal, normalPath(installedSupportFolder()));
  if (!rest) return toHostPath(path);
  fs::path saved = normalPath(userSupportFolder()) / *rest;
  std::string text = saved.lexically_normal().string();
  // A folder keeps its closing separator.
  if (!text.empty() && text.back() != '/' && toHostPath(path).back() == '/') text += '/';
  return text;
}

std::vector<std::string> supportFolders() {
  std::vector<std::string> folders = state().added;
  folders.push_back(userSupportFolder());
  // An empty folder must stay out of the list, because resolveIgnoringCase takes an empty base as
  // the current directory.
  if (!state().drawingFolder.empty()) folders.push_back(state().drawingFolder);
  folders.push_back(state().installed);
  return folders;
}

void addSupportFolder(std::string folder) { state().added.push_back(toHostPath(folder)); }

void clearAddedSupportFolders() { state().added.clear(); }

void setInstalledSupportFolder(std::string folder) {
  state().installed = folder.empty() ? std::string(TRLV_SUPPORT_DIR) : toHostPath(folder);
}

void setDrawingFolder(std::string folder) { state().drawingFolder = toHostPath(folder); }

std::optional<std::string> resolveIgnoringCase(const std::string& base, std::string_view relative) {
  std::string current = base.empty() ? std::string(".") : base;
  std::string rest = toHostPath(relative);
  std::size_t start = 0;
  // A closing slash leaves start equal to the size, which gives one empty part that is skipped. An
  // empty relative returns base without a check that it exists.
  while (start <= rest.size()) {
    std::size_t slash = rest.find('/', start);
    std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? rest.size() + 1 : slash + 1;
    if (part.empty() || part == ".") continue;
    // ".." is appended as it stands, so the result may climb above base.
    auto next = part == ".." ? std::optional<std::string>(current + "/..") : matchEntry(current, part);
    if (!next) return std::nullopt;
    current = *next;
  }
  return current;
}

std::optional<std::string> findSupportFile(std::string_view name) {
  std::string host = toHostPath(name);
  if (host.empty()) return std::nullopt;
  if (host.front() == '/') return findIn("/", host.substr(1));
  for (const std::string& folder : supportFolders()) {
    if (auto found = findIn(folder, host)) return found;
  }
  return std::nullopt;
}

}  // namespace trlvhost
