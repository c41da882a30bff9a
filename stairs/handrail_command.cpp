// HANDRAIL: a handrail along a side of a stair INSERT or a parametric stair object, set in
// its dialog, for the whole side or between two points.
#include <cmath>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/point_list.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "edapi.h"
#include "stairs/handrail_data.h"
#include "stairs/handrail_dialog.h"
#include "stairs/handrail_records.h"
#include "walls/editing/wall_line_edits.h"

namespace trlv {

namespace {

// The inside position moves the path off the stair side by this many drawing units, times
// the unit factor.
constexpr double kInsideShift = 5;

enum class Picked { Cancelled, Stair, Object };

// Asks again after a missed pick or an entity with neither kind of data; only RTCAN leaves without
// one. The stair data is tried first, so an entity carrying both counts as a stair.
Picked pickStairSide(ads_name entity, Point3& at, ResbufPtr& data) {
  for (;;) {
    int status = pickEntity("\nSelect the stair on the side where to insert the handrail:", entity, at);
    if (status == RTCAN) return Picked::Cancelled;
    if (status != RTNORM) continue;
    if ((data = getAppXData(entity, xdata::kStair))) return Picked::Stair;
    if ((data = getAppXData(entity, xdata::kHandrailRecords))) return Picked::Object;
    acutPrintf("\nSelected entity is not a stair");
  }
}

// RTNORM with both points, RTNONE for the whole side, RTCAN.
int askStretch(Point3 points[2]) {
  ads_point p;
  int status = acedGetPoint(nullptr, "\nStart point of the handrail or Enter for the whole side:", p);
  if (status != RTNORM) return status == RTNONE ? RTNONE : RTCAN;
  points[0] = {p[0], p[1], p[2]};
  // Enter is refused for the second point, unlike the first. The first point is already stored,
  // since p is both the base point and the result of the next call.
  acedInitGet(RSG_NONULL, nullptr);
  if (acedGetPoint(p, "\nHandrail end point:", p) != RTNORM) return RTCAN;
  points[1] = {p[0], p[1], p[2]};
  return RTNORM;
}

// Position and rotation come from the INSERT's groups 10 and 50; a missing group leaves the origin
// or 0. The result of stairSideChains is not passed on: the command tests the chain lengths
// itself.
void stairChains(CScalaCorriData& data, const ads_name entity, const resbuf* stair) {
  stairBlockFloor(entity, data.floorElevation, false, 0.0);
  ResbufPtr all(acdbEntGet(entity));
  Point3 at;
  double rotation = 0;
  if (resbuf* p = findGroup(all.get(), 10)) at = {p->resval.rpoint[0], p->resval.rpoint[1], p->resval.rpoint[2]};
  if (resbuf* r = findGroup(all.get(), 50)) rotation = r->resval.rreal;
  stairSideChains(data, stair, at, rotation);
}

SideChain withoutDuplicates(SideChain chain) {
  PointNode* list = nullptr;
  for (const Point3& p : chain) appendPoint(&list, p, 0, 0, 0);
  PointList kept(removeDuplicatePoints(list));
  SideChain out;
  for (const PointNode* n = kept.get(); n != nullptr; n = n->next) out.push_back(n->point);
  return out;
}

void objectChains(CScalaCorriData& data, const ads_name entity, const resbuf* records) {
  ResbufPtr all(acdbEntGet(entity));
  resbuf* layer = findGroup(all.get(), 8);
  if (layer != nullptr && layer->resval.rstring != nullptr) layerFloorElevation(layer->resval.rstring, data.floorElevation);
  std::vector<HandrailScaleRecord> list = readHandrailScaleRecords(records);
  data.chainB = withoutDuplicates(objectSideChain(1, list));
  data.chainA = withoutDuplicates(objectSideChain(0, list));
}

// The bar of kinds 1 and 2: its top where the band's top was, of the handrail's thickness,
// the underside carried down to the previous end where a riser would leave a gap.
void lowerToBar(CScalaCorriData& data) {
  for (PathSegment* s = data.path.get(); s != nullptr; s = s->next) {
    // The base is raised before the heights are overwritten, as it needs the old ones. Base 0 with
    // height 90 and thickness 4 becomes base 86 with height 4, so the top stays at 90.
    s->savedBase = s->baseStart;
    s->baseStart += s->heightStart - data.thickness;
    s->baseEnd += s->heightEnd - data.thickness;
    s->heightStart = s->heightEnd = data.thickness;
  }
  for (PathSegment* s = data.path.get(); s != nullptr && s->next != nullptr; s = s->next) {
    // With this bar ending at 86 to 90 and the next starting at 103, the next start becomes 86.
    // Its height stays the thickness, so its top start comes down to 90 as well.
    if (s->baseEnd + s->heightEnd < s->next->baseStart) s->next->baseStart = s->baseEnd;
  }
}

void moveToInsertion(CScalaCorriData& data) {
  // A copy, because the loop changes geometry[0] itself; through a reference the later points
  // would be moved by zero.
  const Point3 o = data.path->geometry[0];
  data.insertionPoint = o;
  for (PathSegment* s = data.path.get(); s != nullptr; s = s->next) {
    // An arc has only its centre moved: its geometry[1] holds the radius and angles, not a point.
    for (int k = 0; k < (s->kind == kPathLine ? 2 : 1); ++k) {
      s->geometry[k].x -= o.x;
      s->geometry[k].y -= o.y;
    }
  }
  for (ExtraFace& f : data.elementFaces) {
    for (Point3& c : f.corners) {
      c.x -= o.x;
      c.y -= o.y;
    }
  }
}

}  // namespace

void cmd_HANDRAIL() {
  CScalaCorriData data;
  if (!runHandrailDialog(data)) return;
  // Set before the pick, so the destructor stores the dialog's settings even when the selection is
  // cancelled.
  data.settingsChanged = true;
  ads_name entity;
  ResbufPtr found;
  Picked picked = pickStairSide(entity, data.pickedPoint, found);
  if (picked == Picked::Cancelled) return;
  Point3 stretch[2];
  int status = askStretch(stretch);
  if (status == RTCAN) return;
  if (picked == Picked::Stair) stairChains(data, entity, found.get());
  else objectChains(data, entity, found.get());
  const SideChain* side = nullptr;
  // A chain needs two points to have a segment; side stays null when either falls short, as after
  // a failed stairSideChains.
  if (data.chainA.size() > 1 && data.chainB.size() > 1) side = findStairSide(data, status == RTNONE, stretch);
  if (side == nullptr) {
    acutPrintf("\nI cannot find the side of the stair");
    return;
  }
  buildHandrailPath(data, *side);
  if (!data.path) {
    acutPrintf("\nError in solving the handrail");
    return;
  }
  double shift = 0;
  // From here sideIsA serves as solvePath's toRight. The outside position flips it without a
  // shift, so the width falls on the other side of the chain, and the flag no longer tells which
  // chain was chosen.
  if (data.position == kInside) shift = kInsideShift * data.unitFactor;
  else data.sideIsA = !data.sideIsA;
  if (data.kind != kSolidHandrail) {
    // The elements are placed while the segments still have their full heights, and their faces
    // are built on the lowered bar. Both come before moveToInsertion, which shifts the finished
    // faces but not the stored sections.
    if (data.kind == kWithElements) placeVerticalElements(data);
    lowerToBar(data);
    if (data.kind == kWithElements) buildElementFaces(data);
  }
  moveToInsertion(data);
  CCorrimano body;
  if (!body.solvePath(data.path.get(), false, data.layerName, data.width, data.sideIsA, shift)) return;
  // The faces are a linked list inside the vector's storage, so the vector must not grow or be
  // reordered once they are linked.
  body.buildBlock(data.path.get(), data.elementFaces.empty() ? nullptr : &data.elementFaces.front(),
                  data.railingLayer, false);
  if (!body.blockName.empty()) insertHandrailBlock(data, body.blockName);
}

}  // namespace trlv
