// The floor walls model read near a place instead of over the whole floor: the readers keep
// to a box round the place, grown until the faces that meet the place lie whole within it,
// so that a command that changes a few walls of a large floor reads only the walls there.
// The faces it gives are the ones the whole floor's model gives; where a part of the floor
// cannot tell them (wall lines that overlap where they touch, a pillar near), the whole floor
// is read.
#pragma once

#include "adsapi.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// [working drawing] Into a fresh model, the straight faces that meet the place (with their
// opening references to the tags of all floors), as build(false, true, nullptr) followed by
// addPillars() makes them; faces farther off may be missing or cut short.
void buildFacesNear(CFACCIATE& model, const PlanBox& place);

// [working drawing] buildLineFace of a fresh model, reading the floor near the line only.
WallFace* buildLineFaceNear(CFACCIATE& model, const ads_name line);

}  // namespace trlv
