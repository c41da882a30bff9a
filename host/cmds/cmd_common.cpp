// Shared pieces of the host's commands.
#include "cmds/cmd_common.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "docapi.h"
#include "ed/command_line.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Room for a keyword answer.
constexpr std::size_t kAnswerBuffer = 1024;

}  // namespace

void commandMessage(const std::string& text) { commandLineWrite(text); }

void commandError(const std::string& text) {
  commandMessage(text);
  acedFailStep(text.c_str());
}

Acad::ErrorStatus appendToCurrentSpace(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite);
  if (es == Acad::eOk) {
    es = space->appendAcDbEntity(id, entity);
    space->close();
  }
  // Handles a space that would not open and a refused append alike: in both cases the entity never
  // joined the database, so it is deleted here. After a successful append the database owns it and
  // it may only be closed.
  if (es != Acad::eOk) {
    delete entity;
    return es;
  }
  entity->close();
  return Acad::eOk;
}

// Ids are added behind what the vector already holds and the result looks at the whole vector, so
// pass an empty one.
bool selectObjects(std::vector<AcDbObjectId>& ids) {
  ads_name ss;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return false;
  std::int32_t length = 0;
  acedSSLength(ss, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    ads_name ent;
    AcDbObjectId id;
    if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk) ids.push_back(id);
  }
  acedSSFree(ss);  // a set that was just made: it frees
  return !ids.empty();
}

int intVar(const char* name, int fallback) {
  resbuf value{};
  // resval is a union: rint holds the value only when restype is RTSHORT, so a real or string
  // variable gives fallback.
  if (acedGetVar(name, &value) != RTNORM || value.restype != RTSHORT) return fallback;
  return value.resval.rint;
}

std::string drawingPath(std::string name) {
  const std::filesystem::path path(name);
  // A name ending in a separator names a folder, not a file to add ".dwg" to.
  if (!path.has_extension() && path.has_filename()) name += ".dwg";
  return name;
}

bool isFolderTarget(const std::string& path) {
  std::error_code ec;
  // "out/" counts as a folder even when it does not exist yet, because it has no file name. The
  // error_code overload keeps a file system error from throwing.
  return std::filesystem::is_directory(path, ec) || !std::filesystem::path(path).has_filename();
}

void refuseFolderTarget(const std::string& path) {
  commandError("\n\"" + path + "\" is a folder: no drawing is written there.\n");
}

bool mayReplaceDrawing(const std::string& path) {
  if (isFolderTarget(path)) {
    refuseFolderTarget(path);
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || intVar("EXPERT", 0) >= 2) return true;
  acedInitGet(0, "Yes No");
  char answer[kAnswerBuffer] = "";
  const int status = acedGetKword(
      "\nA drawing with this name already exists.\nDo you want to replace it? [Yes/No] <N>: ", answer,
      sizeof answer);
  // Only the keyword Yes replaces the file; Enter, No and a cancel all keep it, in line with the
  // <N> default.
  return status == RTNORM && std::string(answer) == "Yes";
}

std::string promptNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string promptDegrees(double radians) {
  char text[64];
  // Ten significant digits hide the rounding noise of the conversion and %g drops trailing zeros:
  // pi / 4 shows as 45.
  std::snprintf(text, sizeof text, "%.10g", radians * 180.0 / std::numbers::pi);
  return text;
}

}  // namespace trlvhost
