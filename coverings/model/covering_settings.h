// The drawing variables of the covering commands, read by index through the module's
// readers of drawing variables.
#pragma once

#include "objects/records/drawing_values.h"

namespace trlv {

namespace var {
inline constexpr int kFloorElevation = 0;  // SQPAV
inline constexpr int kFloorLayer = 31, kFloorThickness = 32, kSoffit = 33, kFloorPattern = 34,
                     kFloorHatchAngle = 35, kHideApproximation = 36, kMakeHatch = 37, kOsnapEndpoint = 38,
                     kRoofPattern = 39, kRoofLayer = 40, kRoofThickness = 41, kForceSlope = 42,
                     kRoofHatchAngle = 43, kSlopePercent = 44, kFloorRelated = 48, kLines2d = 49,
                     kSlopeInDegrees = 125;
inline constexpr int kProfileThickness = 298, kProfileBase = 299, kProfileLayer = 300,
                     kProfileHideApproximation = 301, kProfileMakeHatch = 302, kProfilePattern = 303,
                     kProfileFloorRelated = 304, kProfileLines2d = 305, kProfileHatchAngle = 306,
                     kProfileHatchScale = 307;
}  // namespace var

// [working drawing] An integer variable that switches something on: above 0.
inline bool setupOn(int index) { return setupNumber(index) > 0.0; }

}  // namespace trlv
