// Typed access to the entries of a drawing variables record the caller holds open: what the
// typed getters and setters do, for code that changes many entries in one opening.
#pragma once

#include "core/records/setup_record.h"

namespace trlv {

// True when the entry holds a value of that type.
inline bool holds(const SetupVariable& entry, SetupType type) {
  return entry.code == static_cast<std::int16_t>(type);
}

}  // namespace trlv
