// What the status bar's progress meter shows, for the tests of its users.
#pragma once

namespace trlvhost {

// [main thread] The meter's position, or -1 while no meter runs.
int progressMeterPosition();

}  // namespace trlvhost
