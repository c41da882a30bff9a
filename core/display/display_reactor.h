// What the editor reactor does for the display modes when TILEMODE changes: entering a
// layout rebuilds the floors from the layers and shows every floor layer and both
// representations, so that each viewport can freeze its own; going back to model space
// freezes the hidden floors again and shows the mode of model space.
#pragma once

namespace trlv {

inline constexpr int kTileModeKeptIndex = 122;  // APPOGGIOCOM

// [main thread, inside the host's change] Keeps TILEMODE in APPOGGIOCOM before it changes.
void onSysVarWillChange(const char* name);
// [main thread, inside the host's change] Acts when TILEMODE differs from the value kept.
void onSysVarChanged(const char* name, bool success);

}  // namespace trlv
