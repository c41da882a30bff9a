// Where support files are saved, and the writers that never touch the installed folder.
#include "core/support_save.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "adsapi.h"
#include "core/text_file.h"
#include "edapi.h"
#include "supportapi.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;

// Room for the paths of this platform, longer than the host's classic 260 characters.
constexpr std::size_t kPathBufferSize = 4096;

// The path with '/' for every '\', made normal, so that the host's answers compare with it.
std::string normalPath(const std::string& path) {
  std::string slashes = path;
  for (char& c : slashes) c = c == '\\' ? '/' : c;
  return fs::path(slashes).lexically_normal().string();
}

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string installedFolder() {
  std::array<char, kPathBufferSize> folder{};
  if (acedGetInstalledSupportDir(folder.data(), folder.size()) != RTNORM) return {};
  return withSeparator(normalPath(folder.data()));
}

std::string userFolder() { return withSeparator(normalPath(supportSavePath(installedFolder()))); }

// The installed place of a path in the user support folder; nullopt for any other path.
std::optional<std::string> installedPlaceOf(const std::string& path) {
  const std::string user = userFolder();
  const std::string normal = withSeparator(normalPath(path));
  if (user.empty() || normal.compare(0, user.size(), user) != 0) return std::nullopt;
  std::string place = installedFolder() + normal.substr(user.size());
  if (path.empty() || (path.back() != '/' && path.back() != '\\')) place.pop_back();
  return place;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The one check every writer makes first.
bool mayWrite(const std::string& path) {
  if (!isInstalledSupportPath(path)) return true;
  acutPrintf("\nThe file %s lies in the shipped support folder, which is never written: it is "
             "not saved",
             path.c_str());
  return false;
}

// The folder of the file is there, or it lies in the user support folder, which is made as
// it is first written; a folder of the user's that is gone is not made again.
bool makeParent(const std::string& path) {
  fs::path parent = fs::path(normalPath(path)).parent_path();
  std::error_code ec;
  if (parent.empty() || fs::is_directory(parent, ec)) return true;
  return installedPlaceOf(parent.string()) && makeSupportFolder(parent.string());
}

}  // namespace

std::string supportSavePath(const std::string& path) {
  std::array<char, kPathBufferSize> saved{};
  if (acedGetSupportSavePath(path.c_str(), saved.data(), saved.size()) != RTNORM) return path;
  return saved.data();
}

bool isInstalledSupportPath(const std::string& path) {
  return !path.empty() && normalPath(supportSavePath(path)) != normalPath(path);
}

std::vector<std::string> supportReadFolders(const std::string& folder) {
  std::vector<std::string> folders{folder};
  if (std::optional<std::string> installed = installedPlaceOf(folder)) {
    folders.push_back(*installed);
  }
  return folders;
}

std::optional<std::string> existingSupportFile(const std::string& path) {
  if (exists(path)) return path;
  std::optional<std::string> installed = installedPlaceOf(path);
  if (installed && exists(*installed)) return installed;
  return std::nullopt;
}

bool saveSupportFile(const std::string& path, const std::string& text) {
  if (fileBytes(path) == text) return true;
  return writeSupportFile(supportSavePath(path), text);
}

bool writeSupportFile(const std::string& path, const std::string& text) {
  if (!mayWrite(path) || !makeParent(path)) return false;
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) {
      out.close();
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  if (moveSupportFile(temporary, path)) return true;
  std::error_code ec;
  fs::remove(temporary, ec);
  return false;
}

bool moveSupportFile(const std::string& from, const std::string& to) {
  if (!mayWrite(from) || !mayWrite(to) || !makeParent(to)) return false;
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool copySupportFile(const std::string& from, const std::string& to) {
  if (!mayWrite(to) || !makeParent(to)) return false;
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool removeSupportFile(const std::string& path) {
  if (!mayWrite(path)) return false;
  std::error_code ec;
  fs::remove(path, ec);
  return !exists(path);
}

bool makeSupportFolder(const std::string& folder) {
  if (!mayWrite(withSeparator(folder))) return false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

}  // namespace trlv
