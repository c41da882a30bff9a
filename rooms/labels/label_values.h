// How the values a room label stores go back into a room calculator: the rebuild, the
// recalculation and the edit of a label each take them a little differently.
#pragma once

#include <string>

namespace trlv {

struct StoredLabelWalk {
  // The measures 60 to 69 taken as stored (a rebuild, an edit); false: only the fixed values
  // of 60, 61 and 65, the room being measured again.
  bool measures = true;
  // Variable 71 also sets whether the room is living (a recalculation).
  bool livingFromField = false;
  // With a new table name only a label of the old one is taken, and renamed.
  const std::string* newTableName = nullptr;
  const std::string* oldTableName = nullptr;
  int newRoomNumber = -1;  // >= 0: the room's new number
};

}  // namespace trlv
