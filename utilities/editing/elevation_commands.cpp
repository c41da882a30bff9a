// TRLVASSIGNZ (lines, arcs, circles and block references put at one elevation) and TRLVMOVEZ
// (a selection moved along z).
#include <strings.h>

#include "core/commands/command_handlers.h"
#include "core/geometry/resbuf_helpers.h"
#include "dbapi.h"
#include "edapi.h"
#include "utilities/common/entity_changes.h"
#include "utilities/common/picks.h"

namespace trlv {
namespace {

// [working drawing] Moves the entity along z through its own transformation; false when it
// cannot be opened or refuses.
bool moveAlongZ(const ads_name entity, double dz) {
  AcDbObjectId id;
  AcDbEntity* opened = nullptr;
  if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(opened, id, AcDb::kForWrite) != Acad::eOk) return false;
  const bool moved = opened->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, dz))) == Acad::eOk;
  opened->close();
  return moved;
}

bool askNumber(const char* prompt, int flags, double& value) {
  acedInitGet(RSG_NONULL | flags, nullptr);
  return acedGetReal(prompt, &value) == RTNORM;
}

void setZ(resbuf* data, int code, double z) {
  if (resbuf* point = findGroup(data, code)) point->resval.rpoint[2] = z;
}

}  // namespace

void cmd_ASSIGNZ() {
  double elevation = 0.0;
  if (!askNumber("\nZ elevation where you want put the entities:", 0, elevation)) return;
  SelectionSet set;
  if (!selectObjects(set)) return;
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    if (!set.at(i, entity)) continue;
    ResbufPtr data = entityDataWithXData(entity);
    resbuf* type = data ? findGroup(data.get(), 0) : nullptr;
    if (type == nullptr) continue;
    const char* name = type->resval.rstring;
    if (strcasecmp(name, "INSERT") == 0) {
      if (resbuf* at = findGroup(data.get(), 10)) (void)moveAlongZ(entity, elevation - at->resval.rpoint[2]);
      continue;
    }
    const bool curve = strcasecmp(name, "ARC") == 0 || strcasecmp(name, "CIRCLE") == 0;
    const bool line = strcasecmp(name, "LINE") == 0;
    if (!curve && !line) continue;  // other types are left alone
    setZ(data.get(), 10, elevation);
    if (line) setZ(data.get(), 11, elevation);
    (void)acdbEntMod(data.get());  // a refused change leaves that entity where it was
  }
}

void cmd_MOVEZ() {
  double amount = 0.0;
  if (!askNumber("\nAmount of the displacement:", RSG_NOZERO, amount)) return;
  SelectionSet set;
  if (!selectObjects(set)) return;
  for (std::int32_t i = 0; i < set.size(); ++i) {
    ads_name entity;
    if (set.at(i, entity)) (void)moveAlongZ(entity, amount);  // one that refuses stays
  }
}

}  // namespace trlv
