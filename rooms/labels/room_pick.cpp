// The room commands' pick loop.
#include "rooms/labels/room_pick.h"

#include "edapi.h"
#include "objects/placement/host_fitting_values.h"

namespace trlv {

RoomPick pickRoomEntity(const char* prompt, const char* keywords, ads_name picked,
                        std::string& keyword, int flags) {
  for (;;) {
    // acedInitGet holds only for the next input call, so it is repeated on each pass.
    if (keywords != nullptr || flags != 0) acedInitGet(flags, keywords);
    ads_point at;
    const int status = acedEntSel(prompt, picked, at);
    if (status == RTNORM) return RoomPick::Picked;
    if (status == RTKWORD) {
      char answer[64] = "";
      (void)acedGetInput(answer, sizeof answer);  // a keyword answer is always there to read
      keyword = answer;
      return RoomPick::Keyword;
    }
    // Cancel is tested first, so takeMissedPick is asked only about the other failures; when it
    // answers true the user is prompted again, otherwise the loop ends.
    if (status == RTCAN || !takeMissedPick()) return RoomPick::Ended;
  }
}

RoomPick pickRoomEntity(const char* prompt, ads_name picked) {
  std::string unused;
  return pickRoomEntity(prompt, nullptr, picked, unused);
}

}  // namespace trlv
