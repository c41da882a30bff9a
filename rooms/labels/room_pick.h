// The entity picks of the room commands: a pick that finds nothing at the point (ERRNO 7) is
// a miss and is asked again; Enter, Cancel and any other error end the pick.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

enum class RoomPick { Picked, Keyword, Ended };

// [in a command] Asks the prompt with the keywords (null: none) and the input flags until
// something is picked or the pick ends; keyword receives the keyword chosen.
RoomPick pickRoomEntity(const char* prompt, const char* keywords, ads_name picked,
                        std::string& keyword, int flags = 0);
// [in a command] As above without keywords.
RoomPick pickRoomEntity(const char* prompt, ads_name picked);

}  // namespace trlv
