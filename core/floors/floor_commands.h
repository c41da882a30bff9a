// The floor commands: make the floor of a picked object current, switch a floor off, select
// (and move or copy) everything of a floor, and transfer objects or a whole floor to another
// elevation. All refuse to run while the multi-floor system is off.
#pragma once

namespace trlv {

// [in a command] "TRLVCFLOOR"
void cmd_CFLOOR();
// [in a command] "TRLVFLOOROFF"
void cmd_FLOOROFF();
// [in a command] "TRLVFLOORSEL"
void cmd_FLOORSEL();
// [in a command] "TRLVFLOORTRANS"
void cmd_FLOORTRANS();

}  // namespace trlv
