// The drawing of a shell session: one document, new or read from a file, saved at the end.
#include "drawing_files.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "dbapi.h"
#include "docapi.h"

namespace trlvhost::shell {
namespace {

bool fail(const char* what, const std::string& path, const char* why) {
  std::fprintf(stderr, "tralvo: cannot %s %s: %s\n", what, path.c_str(), why);
  return false;
}

}  // namespace

bool newDrawing() { return openDocument() != nullptr; }

bool openDrawing(const std::string& path) {
  std::error_code error;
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

void closeDrawings() { closeAllDocuments(); }

}  // namespace trlvhost::shell
