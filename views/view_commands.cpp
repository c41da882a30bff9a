// GENVIEW, SELVIEW and REGENVIEW, and the view computation they share with GENSHADE.
#include "views/view_commands.h"

#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/host_services.h"
#include "core/geometry/resbuf_chain.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/geometry/entity_access.h"
#include "edapi.h"
#include "objects/object_selection.h"
#include "views/hidden_lines.h"
#include "views/model_collection.h"
#include "views/view_block_data.h"
#include "views/view_definition.h"
#include "views/view_hatches.h"
#include "views/view_output.h"
#include "views/view_state.h"

namespace trlv {
namespace {

constexpr const char* kNoObjects = "\nThere are no valid objects in the specified view";
constexpr std::size_t kBlockNameSize = 256;

// The status bar meter of the hidden-line steps, removed on every path.
class ViewMeter {
 public:
  ViewMeter() {
    acedSetStatusBarProgressMeter("View computation...", 0, 100);
    acedSetStatusBarProgressMeterPos(0);
  }
  ~ViewMeter() { acedRestoreStatusBar(); }
  ViewMeter(const ViewMeter&) = delete;
  ViewMeter& operator=(const ViewMeter&) = delete;
};

// The hidden-line steps; false when the user broke off.
bool computeVisibility(CSezione& view) {
  splitSegmentsAtFaces(view);
  if (view.cancelled) return false;
  if (view.addLines) distributeLineSegments(view);
  if (view.cancelled) return false;
  resolveVisibility(view);
  return !view.cancelled;
}

bool startViewBlock(const Point3& base) {
  const ads_point origin = {base.x, base.y, 0.0};
  ResbufPtr header(acutBuildList(RTDXF0, "BLOCK", 8, "0", 70, 65, 2, "*U", 10, origin, 0));
  return makeEntity(header.get());
}

// Ends the block; its name, empty when the host made none.
std::string endViewBlock() {
  ResbufPtr end(acutBuildList(RTDXF0, "ENDBLK", 0));
  char name[kBlockNameSize] = "";
  if (!makeEntity(end.get()) || acedGetInput(name, sizeof name) != RTNORM) return {};
  return name;
}

// The block's lines written; the block's name, empty when no line was written.
std::string writeViewBlock(CSezione& view, bool fit) {
  if (!startViewBlock(view.insertionPoint)) return {};
  writeViewLines(view, fit);
  std::string name = endViewBlock();
  return view.wroteLine ? name : std::string{};
}

bool insertView(const CSezione& view, const std::string& block, bool withDefinition, bool shadowsFlag) {
  const ads_point at = {view.insertionPoint.x, view.insertionPoint.y, 0.0};
  ResbufPtr insert(acutBuildList(RTDXF0, "INSERT", 2, block.c_str(), 8, "0", 10, at, 0));
  ResbufPtr data = viewBlockData(view, withDefinition, shadowsFlag);
  if (data) appendList(insert.get(), std::move(data));
  return makeEntity(insert.get());
}

// The view's block with its hatches and its reference; false when no line was written (or
// the user broke off the output).
bool makeViewBlock(CSezione& view, bool fit, bool withDefinition, bool shadowsFlag) {
  const std::string block = writeViewBlock(view, fit);
  if (block.empty()) return false;
  if (shadowsFlag) writeShadowHatches(view, block.c_str());
  writeSectionHatches(view, block.c_str());
  return insertView(view, block, withDefinition, shadowsFlag);
}

// The placement points; false when the user gave none.
bool askPlacement(CSezione& view, bool selection, bool& fit) {
  ads_point corner;
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(nullptr, "\nSpecify the bottom left point of the elaborated view:", corner) != RTNORM) return false;
  view.insertionPoint = {corner[0], corner[1], 0.0};
  fit = false;
  if (!selection) return true;
  ads_point other;
  const int rc = acedGetPoint(corner, "\nSpecify the top right point of the view or Enter for real dimension:", other);
  if (rc == RTNONE) return true;
  if (rc != RTNORM) return false;
  view.windowCorner = {other[0], other[1], 0.0};
  fit = true;
  return true;
}

Point3 insertionOf(const resbuf* data) {
  const resbuf* at = findGroup(const_cast<resbuf*>(data), 10);
  if (at == nullptr) return {};
  return {at->resval.rpoint[0], at->resval.rpoint[1], 0.0};
}

}  // namespace

void generateView(bool selection, bool shadows) {
  CSezione view;
  view.shadows = shadows ? 1 : 0;
  if (!askViewDefinition(view)) return;
  bool fit = false;
  if (!askPlacement(view, selection, fit)) return;
  collectModel(view, selection);
  if (view.cancelled) return;
  ViewMeter meter;
  if (!computeVisibility(view)) return;
  if (view.looseLines) {
    writeViewLines(view, fit);
    if (view.wroteLine) writeSectionHatches(view, nullptr);
    return;
  }
  if (!makeViewBlock(view, fit, !selection, shadows) && !view.cancelled) printMessage(kNoObjects);
}

bool regenerateView(const ads_name entity) {
  CSezione view;
  ResbufPtr data = getAppXData(entity, xdata::kGeneratedView);
  bool shadowsFlag = false;
  if (data == nullptr || !readViewDefinition(data.get(), view, shadowsFlag)) return false;
  view.shadows = shadowsFlag ? 1 : 0;
  view.insertionPoint = insertionOf(data.get());
  collectModel(view, false);
  if (view.cancelled) return true;
  ViewMeter meter;
  if (!computeVisibility(view)) return true;
  // The old view goes only once the new one has a line: a regeneration that finds nothing
  // (the model erased, its layers frozen) would otherwise lose the view and its definition.
  if (makeViewBlock(view, false, true, shadowsFlag)) {
    acdbEntDel(entity);
  } else if (!view.cancelled) {
    printMessage(kNoObjects);
  }
  return true;
}

void cmd_GENVIEW() { generateView(false, false); }

void cmd_SELVIEW() { generateView(true, false); }

void cmd_REGENVIEW() {
  EntityList entities;
  if (!selectWithPrompts("Select views you want to regen:", "Remove objects from the selection set:", entities)) return;
  bool regenerated = false;
  for (const EntityRef& ref : entities) regenerated = regenerateView(ref.name);
  if (entities.size() == 1 && !regenerated) printMessage("\nYou cannot regen the view of the selected object");
}

}  // namespace trlv
