// Choosing the floor whose objects a transfer takes: the floors named by the suffixes of the
// drawing's floor layers.
#pragma once

#include <string>

namespace trlv {

// [in a command] With one floor it is taken (and said); with several the user chooses in
// CDlgTraslap1. elevation is the chosen suffix text's value, floorText the text. False when
// there is none (said) or the user cancelled.
bool chooseFloorWithObjects(double& elevation, std::string& floorText);

}  // namespace trlv
