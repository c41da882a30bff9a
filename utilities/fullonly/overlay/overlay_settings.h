// The drawing variables of the renovation overlay, by index: what OVERLSTATE reads and the
// overlay settings dialog edits.
#pragma once

namespace trlv::overlayvar {

inline constexpr int kMaxWallThickness = 4;      // DISCMURO, drawing units
inline constexpr int kUnitFactor = 5;            // SFTMTCM
inline constexpr int kPlotScale = 95;            // SFATSCALA
inline constexpr int kNoOpeningDetail = 241;     // SET_SSNOINFISSI, 0/1
inline constexpr int kKeepOpeningSettings = 308;  // SET_SSMANOPZAPER, 0/1
inline constexpr int kHatchPattern = 309;        // SET_SSHATPATTERN
inline constexpr int kHatchScale = 310;          // SET_SSHATCHSCALA
inline constexpr int kMakeHatches = 311;         // SET_SSEXECTRATT, 0/1

}  // namespace trlv::overlayvar
