// The host's status line (MODEMACRO) showing the working floor and the view mode, as in
// "Current floor:300.0 View:2D+3D".
#pragma once

#include <string>

namespace trlv {

// View modes, as drawing variable VXDSTATE keeps them.
inline constexpr int kViewMode2d = '2';
inline constexpr int kViewMode3d = '3';
inline constexpr int kViewModeBoth = 'E';

// The status text of the floor elevation, shown with one decimal for unit factors above 1
// and with 1 - log10(factor) decimals (truncated) below; empty for an unknown view mode.
std::string statusLineText(double elevation, double unitFactor, int viewMode);

// [in a command] Shows the text of the current floor (drawing variable SQPAV), the unit
// factor (SFTMTCM) and the view mode (VXDSTATE) in MODEMACRO through the host's SETVAR.
// Called after the current floor or the view mode changes.
void updateStatusLine();

}  // namespace trlv
