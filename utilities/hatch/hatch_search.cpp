// Finding a hatch of the engine by its outer boundary.
#include "utilities/hatch/hatch_xdata.h"

#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Every boundary vertex lies strictly within the tolerance of some vertex of the loop, which
// has as many vertices; a stored vertex may serve several boundary vertices.
bool sameOutline(const PointNode* boundary, int count, const PointNode* loop, double tolerance) {
  if (countNodes(loop) != count) return false;
  for (const PointNode* v = boundary; v != nullptr; v = v->next) {
    bool near = false;
    for (const PointNode* s = loop; s != nullptr && !near; s = s->next)
      near = distance3d(v->point, s->point) < tolerance;
    if (!near) return false;
  }
  return true;
}

// The selection of every entity carrying the hatch data; false when there is none.
bool selectTaggedHatches(ads_name set) {
  ResbufPtr filter(acutBuildList(-3, 1001, xdata::kParametricHatch, 0));
  return acedSSGet("X", nullptr, nullptr, filter.get(), set) == RTNORM;
}

}  // namespace

int findHatchByBoundary(const PointNode* boundary, double& scale, double& angle,
                        std::string& pattern, Point3& a, Point3& b, Point3& c, double tolerance,
                        ads_name found, std::string& layer) {
  const int count = countNodes(boundary);
  if (count < 3) return 0;
  ads_name set;
  if (!selectTaggedHatches(set)) return 0;
  std::int32_t length = 0;
  acedSSLength(set, &length);
  int matched = 0;
  for (std::int32_t i = 0; i < length && matched == 0; ++i) {
    ads_name entity;
    if (acedSSName(set, i, entity) != RTNORM) continue;
    int kind = 0;
    double offset = 0.0;
    ContourList loops(readHatchXData(entity, kind, scale, angle, pattern, a, b, c, layer, offset));
    if (!loops || !sameOutline(boundary, count, loops->head, std::fabs(tolerance))) continue;
    found[0] = entity[0];
    found[1] = entity[1];
    matched = kind;
  }
  acedSSFree(set);
  return matched;
}

}  // namespace trlv
