// Breaking entities through the host's BREAK.
#include "utilities/editing/host_breaks.h"

#include <strings.h>

#include "core/geometry/host_points.h"
#include "core/geometry/quiet_command.h"

namespace trlv {

bool isBreakableEntity(const char* type) {
  for (const char* breakable : {"LINE", "ARC", "CIRCLE", "POLYLINE", "LWPOLYLINE", "ELLIPSE", "SPLINE", "XLINE", "RAY"})
    if (strcasecmp(type, breakable) == 0) return true;
  return false;
}

int breakEntityAt(const ads_name entity, const Point3& first, const Point3& second) {
  ads_point a, b;
  toAdsPoint(first, a);
  toAdsPoint(second, b);
  // The pick pair gives the entity with the point it is picked at: the first break point.
  return runQuietCommand(RTSTR, "_BREAK", RTLB, RTENAME, entity, RTPOINT, a, RTLE, RTPOINT, b);
}

}  // namespace trlv
