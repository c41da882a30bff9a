// The host command UNDO: groups (BEgin, End) and marks.
#include "ed/command_line.h"
#include "ed/host_commands.h"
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

namespace {

constexpr const char* kUndoKeywords = "Auto Control BEgin End Mark Back";

void cmdUndo() {
  acedInitGet(RSG_NONEG | RSG_NOZERO, kUndoKeywords);
  int steps = 1;
  const int status = acedGetInt(
      "\nEnter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>: ",
      &steps);
  if (status != RTKWORD) {
    if (status == RTNORM || status == RTNONE) {
      commandLineWrite("\nUndoing operations is not available in this host yet.\n");
    }
    return;
  }
  char option[32];
  acedGetInput(option, sizeof option);
  const std::string chosen = option;
  if (chosen == "BEgin") {
    undoGroups().begin();
  } else if (chosen == "End") {
    undoGroups().end();
  } else if (chosen == "Mark") {
    undoGroups().mark();
  } else {
    commandLineWrite("\nUNDO " + chosen + " is not available in this host yet.\n");
  }
}

const HostCommand kUndo("UNDO", "UNDO", ACRX_CMD_MODAL, &cmdUndo);

}  // namespace
}  // namespace trlvhost
