// The host command WBLOCK on the command line: the output file, then an existing block, "="
// (the block named like the file), "*" (the whole drawing) or Enter for a new drawing of
// selected objects from a base point; those objects are erased, as the platform does (OOPS
// brings them back).
#include <filesystem>
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/edit_memory.h"
#include "cmds/wblock_write.h"
#include "docapi.h"
#include "ed/ads_points.h"
#include "ed/host_commands.h"
#include "edapi.h"

namespace trlvhost {
namespace {

constexpr std::size_t kAnswer = 1024;

// Erased as ERASE does, so that OOPS brings them back.
void eraseAll(AcDbDatabase& db, const AcDbObjectIdArray& ids) {
  AcDbObjectIdArray erased;
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (entity->erase() == Acad::eOk) erased.push_back(id);
    entity->close();
  }
  editMemory(&db).lastErased = std::move(erased);
}

void report(WblockError why, const std::string& path, const std::string& block) {
  switch (why) {
    case WblockError::None: return;
    case WblockError::NothingToWrite: commandError("\nNothing to write: no file is made.\n"); return;
    case WblockError::NoSuchBlock: commandError("\nBlock \"" + block + "\" not found.\n"); return;
    case WblockError::WriteFailed: commandError("\nThe file \"" + path + "\" cannot be written.\n"); return;
  }
}

void writeSelection(AcDbDatabase& db, const std::string& path) {
  ads_point base;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nSpecify insertion base point: ", base) != RTNORM) return;
  std::vector<AcDbObjectId> ids;
  if (!selectObjects(ids)) {
    commandError("\nNothing selected: no file is made.\n");
    return;
  }
  if (isFolderTarget(path)) {
    refuseFolderTarget(path);
    return;
  }
  WblockError why = writeEntitiesToFile(db, ids, toPoint(base), path);
  report(why, path, "");
  if (why == WblockError::None) eraseAll(db, ids);
}

void cmdWblock() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  char answer[kAnswer];
  if (acedGetString(1, "\nEnter name of output file: ", answer, sizeof answer) != RTNORM || *answer == '\0') {
    return;
  }
  const std::string path = drawingPath(answer);
  // A folder is refused once every prompt is answered, so that the answers a caller gave in
  // one call never run on as commands.
  if (!isFolderTarget(path) && !mayReplaceDrawing(path)) return;
  if (acedGetString(1, "\nEnter name of existing block or\n[= (block=output file)/* (whole drawing)] <define new drawing>: ",
                    answer, sizeof answer) != RTNORM) {
    return;
  }
  std::string block = answer;
  if (block.empty()) {
    writeSelection(*db, path);
  } else if (isFolderTarget(path)) {
    refuseFolderTarget(path);
  } else if (block == "*") {
    report(writeDrawingToFile(*db, path), path, block);
  } else {
    if (block == "=") block = std::filesystem::path(path).stem().string();
    report(writeBlockToFile(*db, block, path), path, block);
  }
}

const HostCommand kWblock("WBLOCK", "WBLOCK", ACRX_CMD_MODAL, &cmdWblock);
const HostCommand kWblockLine("-WBLOCK", "-WBLOCK", ACRX_CMD_MODAL, &cmdWblock);

}  // namespace
}  // namespace trlvhost
