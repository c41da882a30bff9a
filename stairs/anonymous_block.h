// The anonymous blocks of the stair subsystem.
#pragma once

#include "core/geometry/anonymous_block.h"

namespace trlv {

// Flags 70 of stair, handrail and parapet blocks.
inline constexpr int kStairBlockFlags = 65;

}  // namespace trlv
