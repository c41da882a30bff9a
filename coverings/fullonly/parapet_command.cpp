// PARAPET: a parapet along a chain of free lines and arcs, typed points or an existing
// parapet, its segments set in the dialog, then saved on its path or created as a block.
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "coverings/fullonly/parapet.h"
#include "coverings/fullonly/parapet_dialog.h"
#include "edapi.h"
#include "stairs/handrail_body.h"

namespace trlv {

namespace {

constexpr const char* kPickPrompt =
    "\nSelect a line or an arc in the start point or select an existing parapet/Enter for "
    "specify just points:";
constexpr const char* kWrongEntity = "\nThe selected entity must be a line or arc or parapet!";
// A parapet INSERT whose group is cut short or out of order: nothing to edit.
constexpr const char* kUnreadableParapet = "\nThe data of the selected parapet cannot be read";
constexpr int kMissedPick = 7;  // ERRNO after a pick that found nothing

// The path from the pick; false when the user cancelled.
bool collectPath(CParapetto& parapet) {
  for (;;) {
    ads_name entity;
    ads_point point;
    const int status = acedEntSel(kPickPrompt, entity, point);
    if (status == RTCAN) return false;
    if (status != RTNORM) {
      if (swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
      InputParapetPoints(parapet);
      return true;
    }
    std::string type;
    getEntityTypeColor(entity, type);
    if (type == "LINE" || type == "ARC") {
      ChainParapetPath(parapet, entity, {point[0], point[1], point[2]});
      return true;
    }
    if (type == "INSERT" && getAppXData(entity, xdata::kParapet)) {
      if (!ReadParapetInsert(parapet, entity)) acutPrintf(kUnreadableParapet);
      return true;
    }
    acutPrintf(kWrongEntity);
  }
}

// The path moved so that the first segment's start (an arc's centre) is the origin.
void moveToInsertion(CParapetto& parapet) {
  const Point3 o = parapet.segments->geometry[0];
  parapet.insertionPoint = {o.x, o.y, 0};
  for (PathSegment* s = parapet.segments.get(); s != nullptr; s = s->next) {
    for (int k = 0; k < (s->kind == kPathLine ? 2 : 1); ++k) {
      s->geometry[k].x -= o.x;
      s->geometry[k].y -= o.y;
    }
  }
}

void createParapet(CParapetto& parapet) {
  moveToInsertion(parapet);
  CCorrimano body;
  if (!body.solvePath(parapet.segments.get(), parapet.draw2D, parapet.layerName,
                      parapet.thickness, parapet.alignLeft, 0)) {
    return;
  }
  body.buildBlock(parapet.segments.get(), nullptr, "", true);
  (void)WriteParapetInsert(parapet, body.blockName);  // a refused INSERT leaves the old forms
}

}  // namespace

void cmd_PARAPET() {
  CParapetto parapet;
  if (!collectPath(parapet) || !parapet.segments) return;
  runParapetDialog(parapet);
  if (parapet.action == ParapetAction::Save) (void)WriteParapetSegments(parapet);
  else if (parapet.action == ParapetAction::Create) createParapet(parapet);
}

}  // namespace trlv
