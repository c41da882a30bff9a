// The host application's services to the database: the working database and file search.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "dbapi.h"
#include "platform/host_path.h"
#include "platform/support_path.h"
#include "rx/host_class.h"

namespace fs = std::filesystem;

TRLV_HOST_CLASS(AcDbHostApplicationServices, AcRxObject, "", nullptr)

namespace {

// A file, or the folder that stands for a resource library ("trlvObjBmp.dll") or for a
// compiled help file ("tralvo.chm", which the help viewer opens as a folder of pages).
bool isFound(const std::string& path, const char* fileName) {
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return true;
  const bool folderStandsForFile =
      trlvhost::hasExtension(fileName, ".dll") || trlvhost::hasExtension(fileName, ".chm");
  return folderStandsForFile && fs::is_directory(path, ec);
}

}  // namespace

// Found on the support path, then in the drawing's folder, then in the current folder; each
// part of the name matched without regard to case, '\' and '/' alike.
Acad::ErrorStatus AcDbHostApplicationServices::findFile(std::string& found, const char* fileName,
                                                        AcDbDatabase* db) const {
  found.clear();
  if (fileName == nullptr || *fileName == '\0') return Acad::eInvalidInput;
  std::optional<std::string> at = trlvhost::findSupportFile(fileName);
  if (db == nullptr) db = workingDatabase();
  if (!at && db != nullptr && *db->filename() != '\0')
    at = trlvhost::resolveIgnoringCase(fs::path(db->filename()).parent_path().string(), fileName);
  if (!at) at = trlvhost::resolveIgnoringCase(fs::current_path().string(), fileName);
  if (!at || !isFound(*at, fileName)) return Acad::eFileNotFound;
  found = fs::absolute(*at).lexically_normal().string();
  return Acad::eOk;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}
