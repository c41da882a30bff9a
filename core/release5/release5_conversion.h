// The conversion of a drawing of the program's release 5, whose settings were kept in the
// extended entity data "TRLV5$_$SETUP-", into the current drawing records.
#pragma once

namespace trlv {

// [drawing load] Converts the working drawing when it is one of release 5; nothing otherwise.
void convertRelease5Drawing();

}  // namespace trlv
