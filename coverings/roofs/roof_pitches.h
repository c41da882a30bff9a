// The pitches of a hip or gable roof written as coverings: one CFALDA of the roof settings
// serves as the template of every pitch, every pitch's block is made before any is
// inserted, and each INSERT may get its hatch on the pitch's top surface.
#pragma once

#include <vector>

#include "core/geometry/point3.h"
#include "coverings/model/covering_model.h"

namespace trlv {

using RoofFace = std::vector<Point3>;

// [working drawing] The template of the pitches from the roof settings: edge key "key_nes",
// no contours, the hatch pattern, layer prefix, thickness, hatch angle, the roof hatch scale,
// the slope in degrees and the 2D representation; every other flag clear.
void setRoofTemplate(CFALDA& roof);

// [in a command] Names and makes the pitch layers, then makes the block of every face (its
// only contour, edge code 1 at every vertex); only when all were made, inserts each at the
// origin on the layer named as the prefix and, with hatch set, gives it its roof hatch
// thickness / cos(slope) above the face. False, with no block or INSERT left, when the user
// broke off a block.
bool makeRoofPitches(CFALDA& roof, const std::vector<RoofFace>& faces, bool hatch);

}  // namespace trlv
