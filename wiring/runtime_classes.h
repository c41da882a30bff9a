// The module's eighteen runtime classes: the nine drawing records, then the nine preview
// entities of the jigs, registered in that order when the module initialises and deleted
// from the host when it unloads.
#pragma once

namespace trlv {

// [main thread] Registers the classes, then builds the host's class hierarchy.
void registerRuntimeClasses();
// [main thread] Deletes the classes from the host.
void removeRuntimeClasses();

}  // namespace trlv
