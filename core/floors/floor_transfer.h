// Transferring objects, or a whole floor, to another elevation: moved, or copied with the
// originals left in place. Ordinary objects go to the layers of the same catalogue name on
// the new floor; stairs take their block's layers and their stored elevations along.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

enum class TransferMode { Move = 0, Copy = 1, Ask = 2 };

struct TransferRequest {
  // Ask: the new elevation and whether the old floor goes are asked of the user.
  TransferMode mode = TransferMode::Ask;
  bool wholeFloor = false;
  double oldElevation = 0.0;  // whole floor: the floor transferred
  double newElevation = 0.0;  // Move and Copy: the destination
  std::string floorText;      // whole floor: the elevation text chosen (one of its layers')
  bool hasSelection = false;  // not whole floor: the objects to transfer, in selection
  ads_name selection = {0, 0};
};

// [in a command] Transfers as requested (see above). A whole floor is every object of the
// program's layers of oldElevation, however their names write it (300, 300.0). A whole floor
// moved is deleted from the floors table with its layers, its associated layers' objects
// moved with it and listed by the new floor. An object that cannot be changed is reported
// and left as it was, and its floor is then kept. A destination on the floor of the objects
// is refused with a message, nothing changed. With TransferMode::Ask the new floor becomes
// current when moved, or when the user says so.
void transferObjectsToFloor(const TransferRequest& request);

}  // namespace trlv
