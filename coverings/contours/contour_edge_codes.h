// The edge codes of covering contours as the editors change them (the codes and their arc
// offset: coverings/model/covering_model.h).
#pragma once

#include <cstdint>

#include "coverings/model/covering_model.h"

namespace trlv {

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
