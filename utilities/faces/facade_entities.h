// The entities that make up a wall face of a floor: the 3D faces standing on it and its own
// wall lines or arcs.
#pragma once

#include <vector>

#include "adsapi.h"
#include "utilities/faces/floor_walls_services.h"

namespace trlv {

// [working drawing] Adds to result every 3DFACE of the set on the floor of the elevation
// (within EPS) that stands on the face: its corners, taken to the z of the face's start
// (straight) or centre (curved), all lie on the face's segment; or, curved, corner 1 or 2
// lies at the radius (within EPS) and all four within the arc's angles.
void selectFacadeFaces(std::vector<EntityName>& result, const FacadeFace& face, double elevation,
                       const ads_name faces3d);

// Adds the face's own LINEs or ARCs to result.
void addWallFaceEntities(const FacadeFace& face, std::vector<EntityName>& result);

}  // namespace trlv
