// CREATESTAIR, EDITSTAIR and STAIRMODEL.
#include <cmath>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "stairs/stair_data.h"
#include "stairs/stair_definition.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_options_dialog.h"
#include "stairs/stair_services.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

constexpr const char* kDefinitionLayer = "0";
// Treads and sides differ only by this colour in what STAIRMODEL draws, since both go on the same
// layer.
constexpr int kTreadColour = 7;
constexpr int kSideColour = 1;
constexpr const char* kNotAStair = "\nSelected entity is not a stair";

// Asks until an entity is picked; false on cancel. Enter asks again (no null input).
bool pickRequired(const char* prompt, ads_name entity) {
  for (;;) {
    Point3 at;
    int status = pickEntity(prompt, entity, at);
    if (status == RTNORM) return true;
    if (status != RTNONE) return false;
  }
}

// The stair's data, or null after the message (unless quiet).
ResbufPtr stairData(const ads_name entity, bool quiet) {
  ResbufPtr data = getAppXData(entity, xdata::kStair);
  if (!data && !quiet) acutPrintf(kNotAStair);
  return data;
}

// Picks a stair until one is picked; null on cancel.
ResbufPtr pickStair(const char* prompt, ads_name entity) {
  for (;;) {
    if (!pickRequired(prompt, entity)) return nullptr;
    // An entity without stair data gets the message and a new prompt, so the loop ends only with a
    // stair or a cancel.
    if (ResbufPtr data = stairData(entity, false)) return data;
  }
}

// The single preselected entity when it is a stair.
ResbufPtr preselectedStair(ads_name entity) {
  resbuf* pset = nullptr;
  if (acedSSGetFirst(nullptr, &pset) != RTNORM || pset == nullptr) return nullptr;
  // Owned from here on, so each early return below releases the list.
  ResbufPtr owned(pset);
  std::int32_t n = 0;
  // Exactly one entity must be preselected; with two of them n is 2 and EDITSTAIR falls back to
  // its prompt.
  if (pset->restype != RTPICKS || acedSSLength(pset->resval.rlname, &n) != RTNORM || n != 1) return nullptr;
  if (acedSSName(pset->resval.rlname, 0, entity) != RTNORM) return nullptr;
  // Quiet, because EDITSTAIR goes on to ask for a stair when this gives null.
  return stairData(entity, true);
}

// Overwrites point and rotation only when groups 10 and 50 are present, so both need a starting
// value from the caller.
void insertionOf(const resbuf* data, Point3& point, double& rotation) {
  resbuf* list = const_cast<resbuf*>(data);
  if (resbuf* at = findGroup(list, 10)) point = {at->resval.rpoint[0], at->resval.rpoint[1], at->resval.rpoint[2]};
  if (resbuf* turn = findGroup(list, 50)) rotation = turn->resval.rreal;
}

// Erases the stair with its slab hole; the slab that held it in covering when there is one.
bool eraseStair(const ads_name stair, ads_name covering) {
  // Zeroed first, so that a return without a slab leaves a null name and not whatever the caller's
  // variable held.
  covering[0] = covering[1] = 0;
  if (!stairServices().eraseHoleObject) {
    acutPrintf("\nSlab holes are not available: a slab the stair cut keeps its hole");
    acdbEntDel(stair);
    return false;
  }
  // Both conditions count: a result other than 1, or a name still zero, means there is no slab to
  // cut again.
  return stairServices().eraseHoleObject(stair, covering) == 1 && (covering[0] != 0 || covering[1] != 0);
}

void makeDefinitionLine(const Point3& start, const Point3& end, const char* layer, int colour,
                        double elevation) {
  if (distance3d(start, end) < drawingTolerance) return;
  Point3 a{start.x, start.y, elevation}, b{end.x, end.y, elevation};
  // acutBuildList takes a point as the address of three consecutive doubles, so &a.x works only
  // while Point3 keeps x, y and z adjacent.
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, layer, 62, colour, 10, &a.x, 11, &b.x, 0));
  (void)acdbEntMake(line.get());  // a refused line leaves the rest of the definition
}

// For an arc, values is not a point: x is the radius (group 40), y the start angle (50) and z the
// end angle (51).
void makeDefinitionArc(const Point3& centre, const Point3& values, const char* layer, int colour,
                       double elevation) {
  if (std::fabs(values.y - values.z) < drawingTolerance) return;
  Point3 c{centre.x, centre.y, elevation};
  ResbufPtr arc(acutBuildList(RTDXF0, "ARC", 8, layer, 62, colour, 10, &c.x, 40, values.x, 50,
                              values.y, 51, values.z, 0));
  (void)acdbEntMake(arc.get());
}

// Each element is moved to its world place inside the caller's list, so a list may be drawn only
// once; a second call would apply the insertion and rotation again.
void drawDefinition(StairElements& list, const Point3& at, double rotation, int colour, double chord) {
  for (StairDefinitionElement& e : list) {
    elementToWorld(e, at, rotation, chord);
    if (e.kind == 1) makeDefinitionArc(e.P1, e.P2, kDefinitionLayer, colour, 0.0);
    else makeDefinitionLine(e.P1, e.P2, kDefinitionLayer, colour, 0.0);
  }
}

}  // namespace

void cmd_CREATESTAIR() {
  ads_name tread;
  for (;;) {
    if (!pickRequired("\nSelect the line of the first tread:", tread)) return;
    std::string type;
    getEntityTypeColor(tread, type);
    if (type == "LINE") break;
    acutPrintf("\nThe selected entity must be a line!");
  }
  highlightEntity(tread, false);
  const char* prompts[2] = {"Select all the objects that defines the stair:",
                            "Remove objects from the selection set:"};
  ads_name selection = {0, 0};
  int status = acedSSGet(":$", prompts, nullptr, nullptr, selection);
  // Comes before the status test so that it also runs when the selection was cancelled.
  highlightEntity(tread, true);
  if (status != RTNORM) return;
  filterFreeLinesArcs(selection);
  BuildStairFromSelection(selection, tread);
  // Selection sets are a limited resource of the host and stay taken until they are freed.
  acedSSFree(selection);
}

void cmd_EDITSTAIR() {
  ads_name stair;
  ResbufPtr data = preselectedStair(stair);
  if (!data) data = pickStair("\nSelect the stair you want to modify:", stair);
  if (!data) return;
  CSCALA model;
  Point3 at;
  double rotation = 0.0;
  insertionOf(data.get(), at, rotation);
  ReadStairXData(model, data.get(), at, rotation, kKeepRiserHeight);
  data.reset();
  // The dialog runs only when the arcs could be approximated. Leaving at this line changes nothing
  // in the drawing, as no entity has been made or erased yet.
  if (!stairArcsApproximated(model) || !runStairOptionsLoop(model)) return;
  // The old stair goes only once the new one stands.
  ads_name made;
  // acdbEntLast names the newest entity, so it must follow the generation directly; anything made
  // in between would be taken for the new stair.
  if (!GenerateStairBlocks(model, rotation) || acdbEntLast(made) != RTNORM) return;
  ads_name covering;
  // Without a slab that held the old stair there is no hole to cut, and the command ends with the
  // new stair in place.
  if (!eraseStair(stair, covering)) return;
  if (stairServices().cutSlabHole) stairServices().cutSlabHole(made, covering);
  else acutPrintf("\nSlab holes are not available: the new stair's hole is not cut");
}

void cmd_STAIRMODEL() {
  ads_name stair;
  ResbufPtr data = pickStair("\nSelect the stair you want transform in a definition model:", stair);
  if (!data) return;
  ads_name covering;
  // The stair can go before its data is read, because the list in data is held separately. The
  // result is ignored: no new stair follows whose hole would need cutting.
  eraseStair(stair, covering);
  CSCALA model;
  Point3 at;
  double rotation = 0.0;
  insertionOf(data.get(), at, rotation);
  // The lists as stored, relative to the INSERT: read without placing them.
  ReadStairXData(model, data.get(), {0, 0, 0}, 0.0, kKeepRiserHeight);
  drawDefinition(model.treads, at, rotation, kTreadColour, model.chordLength);
  drawDefinition(model.sideA, at, rotation, kSideColour, model.chordLength);
  drawDefinition(model.sideB, at, rotation, kSideColour, model.chordLength);
}

}  // namespace trlv
