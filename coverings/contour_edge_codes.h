// The edge codes of covering contours as the contour input and the editors change them.
// Codes above 90 mark the edges of an arc approximation; their effective code is the
// stored code less 100 (101 visible, 100 invisible, 99 visible with the approximation's
// vertical edges hidden, 98 all hidden).
#pragma once

#include <cstdint>

namespace trlv {

constexpr std::int32_t kArcCodeOffset = 100;
constexpr std::int32_t kArcCodeThreshold = 90;

inline std::int32_t effectiveEdgeCode(std::int32_t stored) {
  return stored > kArcCodeThreshold ? stored - kArcCodeOffset : stored;
}

// The code after the user switched the edge's visibility: effective 0 and 1 swap (an arc
// edge becoming an ordinary one), -1 and -2 swap and keep the arc offset, since a negative
// stored code is cleared to 0 by every rebuild. Other codes stay.
inline std::int32_t toggledEdgeCode(std::int32_t stored) {
  switch (effectiveEdgeCode(stored)) {
    case 0:
      return 1;
    case 1:
      return 0;
    case -1:
      return -2 + kArcCodeOffset;
    case -2:
      return -1 + kArcCodeOffset;
    default:
      return stored;
  }
}

}  // namespace trlv
