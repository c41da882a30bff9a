// The nine record classes of the drawing, registered with the host in a fixed order when the
// module loads and removed when it unloads.
#pragma once

namespace trlv {

void registerRecordClasses();
void removeRecordClasses();

}  // namespace trlv
