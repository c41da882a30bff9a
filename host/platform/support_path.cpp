// The support path and the case-insensitive file search.
#include "platform/support_path.h"

#include <filesystem>

#include "platform/host_path.h"
#include "platform/host_text.h"

namespace trlvhost {

namespace fs = std::filesystem;

namespace {

struct SupportPathState {
  std::string installed = TRLV_SUPPORT_DIR;
  std::vector<std::string> added;
  std::string drawingFolder;
};

SupportPathState& state() {
  static SupportPathState instance;
  return instance;
}

// The entry of folder whose name equals name without regard to case; the exact name first.
std::optional<std::string> matchEntry(const std::string& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = fs::path(folder) / name;
  if (fs::exists(exact, ec)) return exact.string();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalsIgnoringCase(it->path().filename().string(), name)) return it->path().string();
  }
  return std::nullopt;
}

std::optional<std::string> findIn(const std::string& folder, std::string_view name) {
  if (auto found = resolveIgnoringCase(folder, name)) return found;
  if (endsWithIgnoringCase(name, ".dll")) {
    std::string stem(name.substr(0, name.size() - 4));
    if (auto found = resolveIgnoringCase(folder, stem); found && fs::is_directory(*found)) {
      return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> supportFolders() {
  std::vector<std::string> folders = state().added;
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
  while (start <= rest.size()) {
    std::size_t slash = rest.find('/', start);
    std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? rest.size() + 1 : slash + 1;
    if (part.empty() || part == ".") continue;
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
