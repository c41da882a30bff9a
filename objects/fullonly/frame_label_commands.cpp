// TRLVFRAMEL places frame component labels inside the regions of a drawn elevation;
// TRLVEFRAMEL edits one and places it again.
#include "adsapi.h"
#include "core/fullonly/full_command_handlers.h"
#include "edapi.h"
#include "objects/fullonly/frame_component_dialog.h"
#include "objects/fullonly/frame_label.h"
#include "objects/fullonly/opening_definition.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {
namespace {

constexpr const char* kFirstPointPrompt = "\nSpecify the internal point of the frame definition:";
constexpr const char* kNextPointPrompt = "\nSpecify the internal point of the frame definition, Enter to exit:";
constexpr const char* kTextPointPrompt = "\nSpecify the insertion point of the text label:";
constexpr const char* kSelectLabelPrompt = "\nSelect a label of frame definition:";
constexpr const char* kNotALabel = "\nSelected object is not a label of frame definition";
constexpr const char* kNewTextPointPrompt =
    "\nSpecify the new insertion point or Enter to use the current position:";

// Shows the region around the point: closed in colour 3, open in colour 1.
void showRegion(const Point3& point) {
  CINFISSI definition;
  collectSegments(definition);
  PointList polygon(TraceRegionBoundary(definition, point, true));
}

bool askPoint(const ads_point base, const char* prompt, bool noNull, Point3& answer) {
  ads_point p;
  acedInitGet(noNull ? RSG_NONULL : 0, nullptr);
  if (acedGetPoint(base, prompt, p) != RTNORM) return false;
  answer = {p[0], p[1], p[2]};
  return true;
}

// A label of the drawing with its data; false when cancelled.
bool pickLabel(ads_name entity, LabelData& data) {
  for (;;) {
    ads_point picked;
    const int status = acedEntSel(kSelectLabelPrompt, entity, picked);
    if (status == RTCAN) return false;
    if (status != RTNORM) {
      (void)takeMissedPick();  // a miss and Enter both ask again
      continue;
    }
    if (std::optional<LabelData> read = readLabelData(entity)) {
      data = *read;
      return true;
    }
    acutPrintf("%s", kNotALabel);
  }
}

}  // namespace

void cmd_FRAMEL() {
  CINFISSIETI label;
  if (!editFrameComponent(label)) return;
  for (bool first = true;; first = false) {
    Point3 inside, text;
    if (!askPoint(nullptr, first ? kFirstPointPrompt : kNextPointPrompt, first, inside)) return;
    if (label.showArea) showRegion(inside);
    const ads_point base = {inside.x, inside.y, inside.z};
    if (!askPoint(base, kTextPointPrompt, true, text)) return;
    label.insertionPoint = inside;
    label.textPoint = text;
    if (!writeLabel(label)) return;
  }
}

void cmd_EFRAMEL() {
  ads_name entity;
  LabelData data;
  if (!pickLabel(entity, data)) return;
  CINFISSIETI label;
  if (!readInsertionPoint(entity, label.insertionPoint)) return;
  label.layer = data.layer;
  label.thickness = data.thickness;
  label.distance = data.distance;
  label.showDims = data.showDims;
  label.textPoint = data.textPoint;
  if (!editFrameComponent(label)) return;
  if (label.showArea) showRegion(label.insertionPoint);
  const ads_point base = {label.insertionPoint.x, label.insertionPoint.y, label.insertionPoint.z};
  Point3 text;
  if (askPoint(base, kNewTextPointPrompt, false, text)) label.textPoint = text;
  // The old label goes only once the new one is made, so that a refused one loses nothing.
  if (writeLabel(label)) (void)acdbEntDel(entity);  // an erase that fails leaves both, in sight
}

}  // namespace trlv
