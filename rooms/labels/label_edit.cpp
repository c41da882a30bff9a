// A room label's fields edited: the label made again in place without measuring the room.
#include "edapi.h"
#include "rooms/room_calculator.h"

namespace trlv {

bool CCALCVANI::editLabel(const ads_name label) {
  readPolylineLink(label);
  const std::optional<RoomLabelData> stored = readRoomLabel(label);
  if (!stored) {
    acutPrintf("\nThe selected object is not a room label");
    return true;
  }
  if (!readLabelModel(*stored)) return false;
  // The stored measures stay the label's until it is measured again.
  takeStoredValues(*stored, StoredLabelWalk{});
  if (!stored->pointsRead) {
    acutPrintf("\nI cannot read correctly the extension data of the room label");
    return true;
  }
  if (!editRoomDefinition()) return false;
  takeEnteredValues();
  const RoomObjectRequest request = oldLabelPlace(label, *stored);
  acdbEntDel(label);
  if (generateLabel(request)) return true;
  acdbEntDel(label);  // erasing it again brings it back
  return false;
}

}  // namespace trlv
