// The drawing variables of the cornices and railings, by index.
#pragma once

namespace trlv::var {

inline constexpr int kCurrentFloor = 0;  // SQPAV
inline constexpr int kCorniceLayer = 191, kArcsApproximation = 192, kCorniceOffset = 193,
                     kCorniceUniqueBlock = 194, kCorniceVerticalAxis = 206;
inline constexpr int kRailingLayer = 209, kRailingBlock = 210, kRailingPitch = 211,
                     kRailingEndDistance = 212, kRailingOnFloor = 213;

}  // namespace trlv::var
