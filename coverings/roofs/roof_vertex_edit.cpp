// The command EDITROOFP and the covering pick it edits.
#include "coverings/roofs/roof_vertex_edit.h"

#include <memory>

#include "core/commands/command_handlers.h"
#include "core/geometry/host_services.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/sysvar_helpers.h"
#include "coverings/model/hatch_covering.h"
#include "coverings/model/new_covering.h"
#include "edapi.h"

namespace trlv {
namespace {

// Edits one covering after another in a menu loop. A pick reads the entity's model, hands its
// contours to the jig and derives the plane in which vertices are dragged; each completed drag
// rebuilds the covering and returns to the menu. The state of a covering lives in one
// CoveringEdit, and choosing another covering replaces that object whole.
constexpr const char* kPrompt = "\nSelect a slab or a profile:";
constexpr const char* kNotASlab = "\nThe selected object is not a slab";
constexpr int kMissedPick = 7;
constexpr int kChangeOption = -1;
constexpr int kInsertOption = -2;

// Reads into a fresh model, so an entity that is no covering leaves the edit unchanged. The entity
// name is copied last, after leadHatchToCovering has had its chance to redirect it.
bool readCovering(CoveringEdit& edit, ads_name entity) {
  leadHatchToCovering(entity);
  auto read = std::make_unique<CFALDA>();
  double elevation = 0.0;
  if (!read->readXdata(entity, elevation)) return false;
  edit.covering = std::move(read);
  edit.elevation = elevation;
  edit.entity[0] = entity[0];
  edit.entity[1] = entity[1];
  return true;
}

bool pickEditedCovering(bool usePickfirst, CoveringEdit& edit) {
  ads_name entity;
  if (usePickfirst && preselectedEntity(entity)) {
    if (readCovering(edit, entity)) return true;
    printMessage(kNotASlab);
  }
  for (;;) {
    ads_point at;
    const int status = acedEntSel(kPrompt, entity, at);
    // RTERROR alone does not tell a missed pick from an empty reply; ERRNO does. Swapping in -1
    // keeps an old miss from being taken for a new one.
    if (status == RTERROR && swapIntSysVar("ERRNO", -1) == kMissedPick) continue;
    if (status != RTNORM) return false;
    if (readCovering(edit, entity)) return true;
    printMessage(kNotASlab);
  }
}

// The jig's plane, slope and z offset from the outer contour.
bool loadPlane(CoveringEdit& edit) {
  AJIG_COP& jig = edit.jig;
  double* plane = jig.plane;
  if (!polygonPlane(jig.contours->head, plane[0], plane[1], plane[2], plane[3])) {
    printMessage("\nI cannot calculate the definition plane of the slab");
    return false;
  }
  int kind = kSlopeNone;
  // The value has two meanings: an elevation for a horizontal plane, a slope in percent otherwise.
  // A horizontal contour at 3.0 with a covering elevation of 2.8 gives slope 0 and a z offset of
  // 0.2.
  const double value = planeSlopePercent(jig.contours->head, kind);
  edit.horizontal = kind == kSlopeHorizontal;
  jig.slope = edit.horizontal ? 0.0 : value;
  if (edit.horizontal) jig.zOffset = value - edit.elevation;
  return true;
}

std::unique_ptr<CoveringEdit> startEdit(bool usePickfirst) {
  // Each pick starts from a new object, because loadPlane sets the z offset only for horizontal
  // planes and an old one would otherwise linger.
  auto edit = std::make_unique<CoveringEdit>();
  if (!selectCoveringForEdit(usePickfirst, *edit)) return nullptr;
  return edit;
}

}  // namespace

bool selectCoveringForEdit(bool usePickfirst, CoveringEdit& edit) {
  if (!pickEditedCovering(usePickfirst, edit)) return false;
  CFALDA& c = *edit.covering;
  if (c.zProfile) {
    c.makeProfileLayerNames();
  } else {
    c.makeLayerNames();
  }
  // The jig must hold the contours before loadPlane, which reads the outer one from it.
  edit.jig.contours = clearedContours(c.contours);
  edit.jig.mode = AJIG_COP::kJigPlane;
  edit.jig.baseHeight = edit.elevation;
  return loadPlane(edit);
}

void cmd_EDITROOFP() {
  std::unique_ptr<CoveringEdit> edit = startEdit(true);
  while (edit != nullptr) {
    int option = 0;
    edit->jig.moveList.clear();  // each menu picks its vertices anew
    if (!edit->jig.selectMovePointsOrOption(option)) return;
    if (option == kChangeOption) {
      // The pick-first entity is skipped here, so the user is asked for another covering; a
      // cancelled pick gives null and ends the loop.
      edit = startEdit(false);
    } else if (option == kInsertOption) {
      (void)runEditAction(*edit, kAddVertex);  // each inserted vertex is rebuilt at once
    } else if (dragMovedVertices(edit->jig)) {
      rebuildCovering(*edit);
    } else {
      return;
    }
  }
}

}  // namespace trlv
