// The drawing variables of the vault commands.
#pragma once

namespace trlv {

inline constexpr int kCrossAngleVar = 195;      // SETCRO_ANGOLO, degrees, 10 to 180
inline constexpr int kCrossRiseVar = 196;       // SETCRO_FRECCIA, 0.01 to 1000000
inline constexpr int kCrossElevationVar = 197;  // SETCRO_QUOTAZ
inline constexpr int kVaultLayerVar = 198;      // SETBOT_LAYEREN, a layer catalogue key
inline constexpr int kVaultSegmentsVar = 199;   // SETBOT_NUMSAMP

}  // namespace trlv
