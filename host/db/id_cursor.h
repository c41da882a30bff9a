// The position of the table and block iterators in their copy of the ids.
#pragma once

#include <cstddef>

#include "dbapi.h"

namespace trlvhost {

// From pos, moves in the direction to the first id that is not erased (any id when not
// skipping); past either end the position is out of range, which is done().
inline void settleCursor(const AcDbObjectIdArray& ids, std::ptrdiff_t& pos, bool forward,
                         bool skipDeleted) {
  auto size = static_cast<std::ptrdiff_t>(ids.size());
  while (pos >= 0 && pos < size && skipDeleted && ids[pos].isErased()) pos += forward ? 1 : -1;
}

inline std::ptrdiff_t cursorStart(const AcDbObjectIdArray& ids, bool atBeginning) {
  return atBeginning ? 0 : static_cast<std::ptrdiff_t>(ids.size()) - 1;
}

inline bool cursorDone(const AcDbObjectIdArray& ids, std::ptrdiff_t pos) {
  return pos < 0 || pos >= static_cast<std::ptrdiff_t>(ids.size());
}

}  // namespace trlvhost
