// The answer the next acedGetInput gives when the host, not the user, provides it: after
// ENDBLK of an anonymous block, acdbEntMake leaves the block's new name here.
#pragma once

#include <optional>
#include <string>

namespace trlvhost {

void setPendingInputAnswer(std::string answer);
// The answer, once: the next call gives nothing until another is set.
std::optional<std::string> takePendingInputAnswer();

}  // namespace trlvhost
