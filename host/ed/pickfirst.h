// The pick-first selection: the set the user selected before a command, handed to commands
// registered with ACRX_CMD_USEPICKSET and dropped before any other command starts.
#pragma once

#include <optional>

#include "adsapi.h"

namespace trlvhost {

struct SelectionName {
  std::int64_t name[2] = {0, 0};
};

// The current drawing's pick-first set; nothing when none.
const std::optional<SelectionName>& pickfirst();
void setPickfirst(const std::optional<SelectionName>& set);

}  // namespace trlvhost
