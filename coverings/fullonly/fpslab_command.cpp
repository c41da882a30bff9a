// The command FPSLAB: points projected onto a roof slab along given lines, joined in order by
// construction lines.
#include <optional>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/points.h"
#include "core/records/setup_record.h"
#include "coverings/editing/covering_edge_pick.h"
#include "coverings/model/layer_lines.h"
#include "coverings/slabs/slab_projection.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kConstructionLayerVar = 188;  // SETCOP_LAYERCOSTR
constexpr const char* kSlabPrompt = "\nSelect the roof slab on which to project the points and draw the lines:";

std::string constructionLayer() {
  std::string key;
  getSetupText(kConstructionLayerVar, key);
  return catalogueLayerName(key, false, 0.0, false);
}

// The two points of a projection line; false when the command ends.
bool askLine(Point3 line[2]) {
  ads_point first;
  if (acedGetPoint(nullptr, "\nSpecify the first point:", first) != RTNORM) return false;
  line[0] = {first[0], first[1], first[2]};
  for (;;) {
    ads_point second;
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(first, "\nSpecify the second point:", second) != RTNORM) return false;
    line[1] = {second[0], second[1], second[2]};
    if (!samePoint(line[0], line[1], true)) return true;
    acutPrintf("\nThe second point cannot be the same as the first one");
  }
}

}  // namespace

void cmd_FPSLAB() {
  const std::string layer = constructionLayer();
  ads_name slab;
  ads_point picked;
  if (pickSlab(kSlabPrompt, nullptr, slab, picked) != RTNORM) return;
  std::optional<Point3> previous;
  Point3 line[2];
  while (askLine(line)) {
    Point3 projected;
    if (!pointOnSlabPlane(line, slab, projected)) {
      acutPrintf("\nThe specified segment does not project a point on the slab!");
      continue;
    }
    // A line the host refuses leaves a gap; the next projection still joins this one.
    if (previous) (void)makeLayerLine(layer, *previous, projected);
    previous = projected;
  }
}

}  // namespace trlv
