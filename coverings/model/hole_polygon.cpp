// Reading, projecting and picking the hole polygons of objects and stairs.
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/slabs/slab_holes.h"
#include "docapi.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kErrnoMissedPick = 7;

// The selection call also answers RTERROR when the user just presses Enter; ERRNO tells a missed
// pick from that.
bool missedPick() {
  resbuf value;
  return acedGetVar("ERRNO", &value) == RTNORM && value.restype == RTSHORT &&
         value.resval.rint == kErrnoMissedPick;
}

}  // namespace

PointNode* readHolePolygon(const resbuf* chain, bool* notch) {
  if (notch != nullptr) *notch = false;
  const resbuf* app = findXDataApp(const_cast<resbuf*>(chain), xdata::kSlabHole);
  const resbuf* node = app != nullptr ? app->rbnext : chain;
  while (node != nullptr && node->restype != 1070) node = node->rbnext;
  if (node == nullptr) return nullptr;
  // Two 1070 groups in a row mean that the first is the notch value and the second the first
  // vertex's code. So 1070 1, 1070 0, 1011 p1, 1070 1, 1011 p2 is a notch with the vertices p2
  // (code 1) and p1 (code 0). Without the extra group the first 1070 is already a code.
  if (node->rbnext != nullptr && node->rbnext->restype == 1070) {
    if (notch != nullptr) *notch = node->resval.rint > 0;
    node = node->rbnext;
  }
  PointNode* polygon = nullptr;
  for (; node != nullptr && node->restype == 1070; node = node->rbnext) {
    const resbuf* point = node->rbnext;
    if (point == nullptr || point->restype != 1011) break;
    PointNode* vertex = newPointNode(point->resval.rpoint[0], point->resval.rpoint[1],
                                     point->resval.rpoint[2], node->resval.rint, 0, 0, 0);
    vertex->next = polygon;
    polygon = vertex;
    // Steps onto the point so that the loop's own step reaches the next code.
    node = point;
  }
  return polygon;
}

// Moves each hole vertex vertically onto the plane a, b, c, d, keeping x and y; c must not be 0.
// With the plane 0.5, 0, -1, 3 a vertex at x = 4 gets z = 5.
void projectHolePolygon(const ads_name entity, const double plane[4]) {
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kAllApplications, 0));
  ResbufPtr list(acdbEntGetX(entity, apps.get()));
  resbuf* app = list ? findXDataApp(list.get(), xdata::kSlabHole) : nullptr;
  if (app == nullptr) return;
  // Stopping at the next 1001 leaves the points of other applications alone.
  for (resbuf* node = app->rbnext; node != nullptr && node->restype != 1001; node = node->rbnext) {
    if (node->restype != 1011) continue;
    double* p = node->resval.rpoint;
    p[2] = -(plane[0] * p[0] + plane[1] * p[1] + plane[3]) / plane[2];
  }
  // The list is the entity's own with heights changed: a refusal leaves the object as it was.
  acdbEntMod(list.get());
}

// Asks until a pick yields a polygon, which the caller then owns; null means the user ended the
// selection.
PointNode* pickHoleObject(ads_name picked) {
  for (;;) {
    ads_point at;
    const int status =
        acedEntSel("\nSelect a stair or a parametric object that defines a hole for the slab",
                   picked, at);
    if (status == RTERROR && missedPick()) continue;
    if (status != RTNORM) return nullptr;
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(picked, xdata::kSlabHole, app);
    PointNode* polygon = data ? removeDuplicatePoints(readHolePolygon(app, nullptr)) : nullptr;
    if (polygon != nullptr) return polygon;
    acutPrintf("\nThe selected object doesn't define a hole for slabs");
  }
}

}  // namespace trlv
