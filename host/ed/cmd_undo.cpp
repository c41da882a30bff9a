// The bookkeeping of UNDO groups and marks; the command itself is host/cmds/undo_command.cpp.
#include "ed/undo_groups.h"

namespace trlvhost {

void UndoGroups::end() {
  if (m_depth == 0) return;
  --m_depth;
  ++m_closed;
}

UndoGroups& undoGroups() {
  static UndoGroups groups;
  return groups;
}

}  // namespace trlvhost
