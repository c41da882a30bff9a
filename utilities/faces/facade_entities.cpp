// Finding the 3D faces that stand on a wall face.
#include "utilities/faces/facade_entities.h"

#include <cmath>

#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/layers/entity_floor.h"

namespace trlv {
namespace {

bool atRadius(const Point3& corner, const ArcData& arc) { return std::fabs(distance2d(corner, arc.centre) - arc.radius) < EPS; }

// Overwrites the caller's corners: all four take one z, which collapses an upright 3D face onto
// its wall line. Corners (0,0,0) and (0,0,270) both become (0,0,0), so only their plan position
// counts.
bool standsOn(const FacadeFace& face, Point3 corners[4]) {
  const double z = face.curved ? face.arc.centre.z : face.start.z;
  for (int i = 0; i < 4; ++i) corners[i].z = z;
  if (face.curved && !atRadius(corners[0], face.arc) && !atRadius(corners[1], face.arc)) return false;
  for (int i = 0; i < 4; ++i) {
    const bool on = face.curved ? isPointOnArc(corners[i], face.arc, false) : isPointOnSegment(corners[i], face.start, face.end);
    if (!on) return false;
  }
  return true;
}

}  // namespace

void selectFacadeFaces(std::vector<EntityName>& result, const FacadeFace& face, double elevation,
                       const ads_name faces3d) {
  ads_name entity;
  for (std::int32_t i = 0; acedSSName(faces3d, i, entity) == RTNORM; ++i) {
    double floor = 0.0;
    Point3 corners[4];
    // The floor has to be compared here, because standsOn discards height: a 3D face over the same
    // wall line one floor up would pass it.
    if (!entityFloorElevation(entity, floor, nullptr, false) || std::fabs(floor - elevation) >= EPS) continue;
    // Nothing looks for duplicates, so a 3D face standing on two wall faces is listed twice when
    // both calls share one result.
    if (get3dFacePoints(entity, corners) && standsOn(face, corners)) result.push_back({{entity[0], entity[1]}});
  }
}

// Appends after what result already holds, so one list can gather several wall faces.
void addWallFaceEntities(const FacadeFace& face, std::vector<EntityName>& result) {
  result.insert(result.end(), face.entities.begin(), face.entities.end());
}

}  // namespace trlv
