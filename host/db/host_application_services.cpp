// The host application's services to the database: the working database and file search.
#include <strings.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "rx/host_class.h"
#include "rx/support_path.h"
#include "dbapi.h"

TRLV_HOST_CLASS(AcDbHostApplicationServices, AcRxObject, "", nullptr)

namespace {

namespace fs = std::filesystem;

// The entry of folder whose name equals part without regard to case; empty when none.
fs::path findEntry(const fs::path& folder, const std::string& part) {
  std::error_code ec;
  fs::path exact = folder / part;
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (strcasecmp(it->path().filename().string().c_str(), part.c_str()) == 0) return it->path();
  }
  return {};
}

// The file at relative below folder, each part matched without regard to case.
fs::path findBelow(const fs::path& folder, const std::vector<std::string>& parts) {
  fs::path at = folder;
  for (const std::string& part : parts) {
    if (part.empty() || part == ".") continue;
    at = part == ".." ? at / ".." : findEntry(at, part);
    if (at.empty()) return {};
  }
  std::error_code ec;
  return fs::is_regular_file(at, ec) ? at : fs::path();
}

std::vector<std::string> splitPath(std::string name) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash; (slash = name.find('/', start)) != std::string::npos; start = slash + 1) {
    parts.push_back(name.substr(start, slash - start));
  }
  parts.push_back(name.substr(start));
  return parts;
}

}  // namespace

// An absolute name is taken as it is (parts matched without regard to case); a relative one
// is looked for on the support path, then in the drawing's folder, then in the current folder.
Acad::ErrorStatus AcDbHostApplicationServices::findFile(std::string& found, const char* fileName,
                                                        AcDbDatabase* db) const {
  found.clear();
  if (fileName == nullptr || *fileName == '\0') return Acad::eInvalidInput;
  std::vector<std::string> parts = splitPath(fileName);
  std::vector<fs::path> folders;
  if (parts.front().empty()) {
    folders.push_back("/");
  } else {
    for (const std::string& folder : trlvhost::supportPath()) folders.push_back(folder);
    if (db == nullptr) db = workingDatabase();
    if (db != nullptr && *db->filename() != '\0')
      folders.push_back(fs::path(db->filename()).parent_path());
    folders.push_back(fs::current_path());
  }
  for (const fs::path& folder : folders) {
    fs::path at = findBelow(folder, parts);
    if (!at.empty()) {
      found = fs::absolute(at).lexically_normal().string();
      return Acad::eOk;
    }
  }
  return Acad::eFileNotFound;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}
