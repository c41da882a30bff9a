// The display-mode commands: VXD (2D, 3D or both), FLOORV and ROOFV (the floor and roof
// slab layers on or off), and the automatic mode that follows the view direction.
#pragma once

namespace trlv {

// [in a command] "TRLVVXD": asks the mode and shows it, in model space or in the current
// viewport of a layout.
void cmd_VXD();
// [in a command] "TRLVFLOORV": the layers of VLSOLAI.LST on or off.
void cmd_FLOORV();
// [in a command] "TRLVROOFV": the layers of VLTETTI.LST on or off.
void cmd_ROOFV();

// [in a command] The worker of FLOORV and ROOFV: asks On or Off (Enter: Off) after the
// prompt and switches the layers matching the lines of the list file, on and off in model
// space, thawed or frozen in the current viewport of a layout. Refused while paper space
// itself is current.
void switchLayersFromList(const char* fileName, const char* prompt);

// [in a command] After the view commands: with drawing variable SETMODVISTA set, a plan view
// (VIEWDIR along Z) shows the 2D mode with 2D wireframe shading, any other view the 3D mode.
void autoSwitchViewMode();

}  // namespace trlv
