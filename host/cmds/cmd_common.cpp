// Shared pieces of the host's commands.
#include "cmds/cmd_common.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "ed/command_line.h"
#include "edapi.h"

namespace trlvhost {

void commandMessage(const std::string& text) { commandLineWrite(text); }

Acad::ErrorStatus appendToCurrentSpace(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite);
  if (es == Acad::eOk) {
    es = space->appendAcDbEntity(id, entity);
    space->close();
  }
  if (es != Acad::eOk) {
    delete entity;
    return es;
  }
  entity->close();
  return Acad::eOk;
}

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

std::string promptNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string promptDegrees(double radians) {
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", radians * 180.0 / std::numbers::pi);
  return text;
}

}  // namespace trlvhost
