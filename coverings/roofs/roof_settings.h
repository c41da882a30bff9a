// The drawing variables of the hip and gable roofs besides those the roof slabs share.
#pragma once

namespace trlv::var {

inline constexpr int kEaveElevation = 45, kEaveOverhang = 46, kElevationAtWall = 47, kFrontSlope = 50,
                     kHalfHips = 51, kHalfHipByWidth = 52, kHalfHipElevation = 53, kHalfHipLength = 54,
                     kFrontOverhang = 55;

}  // namespace trlv::var
