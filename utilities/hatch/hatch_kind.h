// The kinds of hatch the hatch engine makes, and the message of a pattern the host cannot
// draw at its scale.
#pragma once

#include <cstdint>

namespace trlv {

// Stored first in the hatch data; the scale regeneration rebuilds kinds 1, 2 and 3.
enum HatchKind : std::int16_t {
  kHatchRoofPitch = 1,  // on "3D<key>_H"
  kHatchSlab = 2,       // on "3D<key>_H"
  kHatchWallBlock = 3,  // a block of hatch and outline lines, the data on its reference
  kHatchFree = 4,       // on the key itself, without data
  kHatchProfile = 6,    // on "<key>_H"
};

inline constexpr const char* kHatchTooTight = "\nHatch is too tight, use a bigger scale factor";

}  // namespace trlv
