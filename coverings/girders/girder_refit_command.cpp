// The command RGIRDER: selected girders refitted to another slab, recut by its contour and
// hung under it, their ends on the picked edge moved by the recess.
#include <cmath>

#include "core/commands/command_handlers.h"
#include "core/geometry/angles.h"
#include "core/geometry/contour_list.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/xdata_names.h"
#include "coverings/girders/girder_dialog.h"
#include "coverings/girders/girder_footprint.h"
#include "coverings/girders/girder_row.h"
#include "coverings/model/application_entities.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr const char* kEdgePrompt = "\nSelect the edge of the slab where calculate recess/protrusion of girders:";
constexpr const char* kSelectPrompts[2] = {"Select the girders you want update:",
                                           "Remove object from selection set:"};
constexpr int kGirderCorners = 4;

// A girder as RGIRDER reads it: covering data of one face layer, no Z-profile, and an outer
// contour of four vertices.
struct StoredGirder {
  Point3 g[kGirderCorners];
  double thickness = 0.0;
  double slope = 0.0;  // degrees
};

bool readGirder(const ads_name entity, StoredGirder& girder) {
  const resbuf* app = nullptr;
  ResbufPtr data = applicationData(entity, xdata::kCovering, app);
  if (data == nullptr || app == nullptr) return false;
  const int flags = storedCoveringFlags(app).value_or(0);
  if ((flags & kFlagOneFaceLayer) == 0 || flags > kLargestSlabFlags) return false;
  ContourList contours(readSlabContours(app));
  if (!contours || countNodes(contours->head) != kGirderCorners) return false;
  int i = 0;
  for (const PointNode* p = contours->head; p != nullptr; p = p->next) girder.g[i++] = p->point;
  girder.thickness = storedCoveringThickness(app);
  int kind = kSlopeNone;
  const double percent = planeSlopePercent(contours->head, kind);
  girder.slope = kind == kSlopeSloped ? std::atan(percent / 100.0) * 180.0 / piValue : 0.0;
  return true;
}

// The girder's axis through the middles of its two ends and its plan width.
void girderAxis(const StoredGirder& girder, Point3 axis[2], double& width) {
  midPoint(girder.g[0], girder.g[3], axis[0]);
  midPoint(girder.g[1], girder.g[2], axis[1]);
  axis[0].z = axis[1].z = 0.0;
  Point3 foot;
  perpendicularFoot(girder.g[2], girder.g[0], girder.g[1], foot);
  width = distance2d(girder.g[2], foot);
}

struct Refit {
  const SlabEdge& edge;
  PointNode* planContour;
  GirderSettings settings;
  bool with2D;
};

// Recut and rehang one girder; a girder that does not cross the contour stays as it was.
void refitGirder(const ads_name entity, const Refit& refit, CFALDA& girder) {
  StoredGirder stored;
  if (!readGirder(entity, stored)) return;
  Point3 axis[2];
  double width = 0.0;
  girderAxis(stored, axis, width);
  Point3 corners[4];
  if (!girderFootprint(axis, refit.planContour, width, corners)) return;
  girder.thickness = stored.thickness;
  girder.slope = stored.slope;
  girder.makeLayerNames();
  const GirderRecess recess{refit.edge.start, refit.edge.end, planAngle(refit.edge.start, refit.edge.end) + piValue / 2,
                            refit.settings.recess, true};
  if (!hangGirder(girder, corners, refit.edge.plane, recess, refit.settings.distance, refit.settings.rotate,
                  refit.with2D)) {
    return;
  }
  acdbEntDel(entity);
}

bool pickEdge(ads_name slab, SlabEdge& edge) {
  ads_point picked;
  if (pickSlab(kEdgePrompt, nullptr, slab, picked) != RTNORM) return false;
  const SlabEdgeResult found = findSlabEdge(slab, picked, edge);
  if (found == SlabEdgeResult::Found) return true;
  acutPrintf("%s", slabEdgeMessage(found));
  return false;
}

}  // namespace

void cmd_RGIRDER() {
  bool with2D = false;
  if (!askGirderSettings(true, with2D)) return;
  ads_name slab;
  SlabEdge edge;
  if (!pickEdge(slab, edge)) return;
  highlightEntity(slab, false);
  ads_name selection = {0, 0};
  const int status = acedSSGet(":$", kSelectPrompts, nullptr, nullptr, selection);
  highlightEntity(slab, true);
  if (status != RTNORM) return;
  PointList planContour(copyPointList(edge.contour.get()));
  flatten(planContour.get());
  const Refit refit{edge, planContour.get(), readGirderSettings(), with2D};
  CFALDA girder;
  prepareGirderCovering(girder, refit.settings, 0.0);
  std::int32_t count = 0;
  acedSSLength(selection, &count);
  for (std::int32_t i = 0; i < count; ++i) {
    ads_name entity;
    if (acedSSName(selection, i, entity) == RTNORM) refitGirder(entity, refit, girder);
  }
  acedSSFree(selection);
}

}  // namespace trlv
