// The drawing of a shell session: one document, new or read from a file, saved at the end.
#include "drawing_files.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "dbapi.h"
#include "docapi.h"
#include "shell_error.h"

namespace trlvhost::shell {
namespace {

bool fail(const char* what, const std::string& path, const char* why) {
  return shellError(std::string("cannot ") + what + " " + path + ": " + why);
}

}  // namespace

bool newDrawing() { return openDocument() != nullptr; }

bool openDrawing(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return fail("open", path, "it is a folder");
  if (!std::filesystem::is_regular_file(path, error)) return fail("open", path, "no such file");
  auto db = std::make_unique<AcDbDatabase>(false);
  // The reader has said in the transcript what is wrong with the file.
  if (db->readDwgFile(path.c_str()) != Acad::eOk) return fail("open", path, "see the transcript");
  return openDocument(std::move(db), path) != nullptr;
}

bool saveDrawing(const std::string& path) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return fail("save", path, "no drawing is open");
  if (db->saveAs(path.c_str()) != Acad::eOk) return fail("save", path, "see the transcript");
  return true;
}

std::string saveTargetProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory(path, error)) return path + " is a folder";
  // Through its links: the save would replace a device or a pipe with a file.
  if (fs::exists(path, error) && !fs::is_regular_file(path, error)) return path + " is not a regular file";
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  if (!fs::exists(folder, error)) return "no such folder: " + folder;
  if (!fs::is_directory(folder, error)) return folder + " is not a folder";
  if (access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write in the folder " + folder;
  if (fs::exists(path, error) && access(path.c_str(), W_OK) != 0) return "cannot replace " + path;
  return {};
}

void closeDrawings() { closeAllDocuments(); }

}  // namespace trlvhost::shell
