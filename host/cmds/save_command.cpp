// The host commands SAVE, SAVEAS and QSAVE: the drawing written as .dxf or the host's binary
// .dwg by the file's extension. QSAVE writes a drawing that has a file without asking; SAVE
// and SAVEAS ask the name (Enter keeps the current one); SAVEAS makes the new file the
// drawing's own.
#include <filesystem>
#include <string>

#include "cmds/cmd_common.h"
#include "docapi.h"
#include "ed/host_commands.h"
#include "edapi.h"

namespace trlvhost {
namespace {

constexpr std::size_t kAnswer = 1024;

std::string currentName(const AcDbDatabase& db) {
  if (*db.filename() != '\0') return db.filename();
  AcApDocument* doc = acDocManager->curDocument();
  return doc != nullptr && doc->database() == &db ? doc->fileName() : "Drawing1.dwg";
}

bool hasOwnFile(const AcDbDatabase& db) {
  std::error_code ec;
  return *db.filename() != '\0' && std::filesystem::exists(db.filename(), ec);
}

// Writes the drawing; SAVEAS makes the file the document's.
void write(AcDbDatabase& db, const std::string& path, bool becomesOwn) {
  std::string kept = db.filename();
  if (db.saveAs(path.c_str()) != Acad::eOk) {
    commandError("\nThe drawing cannot be saved as \"" + path + "\".\n");
    return;
  }
  if (!becomesOwn) {
    db.setFilename(kept);
    return;
  }
  AcApDocument* doc = acDocManager->curDocument();
  if (doc != nullptr && doc->database() == &db) doc->setFileName(path);
}

void askAndWrite(bool becomesOwn) {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  const std::string current = currentName(*db);
  char answer[kAnswer];
  std::string prompt = "\nSave drawing as <" + current + ">: ";
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return;
  const std::string path = drawingPath(*answer != '\0' ? answer : current);
  if (path != db->filename() && !mayReplaceDrawing(path)) return;
  write(*db, path, becomesOwn);
}

void cmdSave() { askAndWrite(false); }
void cmdSaveas() { askAndWrite(true); }

void cmdQsave() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  if (hasOwnFile(*db)) {
    write(*db, db->filename(), true);
  } else {
    askAndWrite(true);
  }
}

const HostCommand kSave("SAVE", "SAVE", ACRX_CMD_MODAL, &cmdSave);
const HostCommand kSaveas("SAVEAS", "SAVEAS", ACRX_CMD_MODAL, &cmdSaveas);
const HostCommand kQsave("QSAVE", "QSAVE", ACRX_CMD_MODAL, &cmdQsave);

}  // namespace
}  // namespace trlvhost
