// The services one subsystem calls of another through a table of its own, installed from
// their owners when the module loads.
#pragma once

namespace trlv {

// Fills the tables of the object engine and of the stairs with the walls', the coverings' and
// the views' services.
void installSubsystemServices();

}  // namespace trlv
