// Wall types and external flags written into the wall lines' own data, every other
// application's data kept.
#include "walls/types/wall_type_assignment.h"

#include <array>
#include <vector>

#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/wall_entity.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"
#include "walls/editing/wall_line_edits.h"
#include "walls/editing/wall_side_data.h"
#include "walls/entity_names.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

// Appends the group (and the -3 that opens extended data when the entity has none).
void appendTypeGroup(resbuf* data, const char* description, int flag) {
  resbuf* group = acutBuildList(1001, xdata::kWallType, 1000, description, 1070, flag, 0);
  if (findGroup(data, -3) == nullptr) {
    resbuf* open = acutNewRb(-3);
    open->rbnext = group;
    group = open;
  }
  lastNode(data)->rbnext = group;
}

// The node after `at` replaced by a new one (its old successors kept).
void replaceNext(resbuf* at, resbuf* node) {
  resbuf* old = at->rbnext;
  node->rbnext = old->rbnext;
  old->rbnext = nullptr;
  acutRelRb(old);
  at->rbnext = node;
}

bool isInGroup(const resbuf* rb) { return rb != nullptr && rb->restype != 1001 && rb->restype != -3; }

void writeType(const ads_name line, const char* name) {
  ResbufPtr data = readWithAllXData(line);
  if (!data) return;
  resbuf* app = findXDataApp(data.get(), xdata::kWallType);
  if (app == nullptr) {
    appendTypeGroup(data.get(), name, 0);
  } else if (isInGroup(app->rbnext) && app->rbnext->restype == 1000) {
    replaceNext(app, acutBuildList(1000, name, 0));
  } else {
    resbuf* description = acutBuildList(1000, name, 0);
    description->rbnext = app->rbnext;
    app->rbnext = description;
  }
  // A line the host refuses keeps its old type; the other lines are still written.
  (void)acdbEntMod(data.get());
}

void writeFlag(const ads_name line, int flag) {
  ResbufPtr data = readWithAllXData(line);
  if (!data) return;
  resbuf* app = findXDataApp(data.get(), xdata::kWallType);
  if (app == nullptr) {
    if (flag == 0) return;
    appendTypeGroup(data.get(), kGenericWallType, 1);
  } else if (!isInGroup(app->rbnext)) {
    // A group without a description: the flag needs one before it.
    resbuf* values = acutBuildList(1000, kGenericWallType, 1070, flag, 0);
    values->rbnext->rbnext = app->rbnext;
    app->rbnext = values;
  } else if (isInGroup(app->rbnext->rbnext) && app->rbnext->rbnext->restype == 1070) {
    app->rbnext->rbnext->resval.rint = static_cast<short>(flag);
  } else {
    resbuf* value = acutBuildList(1070, flag, 0);
    value->rbnext = app->rbnext->rbnext;
    app->rbnext->rbnext = value;
  }
  // A line the host refuses keeps its old flag; the other lines are still written.
  (void)acdbEntMod(data.get());
}

}  // namespace

bool AssignWallType(DEFMURI& model) {
  acutPrintf("\nSelect all lines to which you want to assign:%s", model.currentTypeName.c_str());
  HeldSelection chosen;
  chosen.hold(acedSSGet(nullptr, nullptr, nullptr, nullptr, chosen.fill()) == RTNORM);
  if (chosen.empty()) return false;
  std::vector<std::array<std::int64_t, 2>> lines;
  for (std::int32_t i = 0, n = chosen.length(); i < n; ++i) {
    ads_name e;
    double elevation = model.floorElevation;
    if (chosen.name(i, e) && checkWallEntity(e, "LINE", false, elevation, true, false)) lines.push_back({e[0], e[1]});
  }
  if (lines.empty()) return false;
  xdata::registerApplication(xdata::kWallType);
  for (const auto& l : lines) {
    const ads_name e = {l[0], l[1]};
    writeType(e, model.currentTypeName.c_str());
  }
  return true;
}

void SetExternalFlag(const WallFace* face, int flag) {
  xdata::registerApplication(xdata::kWallType);
  for (const FaceSegment* s = face->segments; s != nullptr; s = s->next) {
    if (!isNullEntityName(s->entity)) writeFlag(s->entity, flag);
  }
}

}  // namespace trlv
