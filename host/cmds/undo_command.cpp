// The host commands UNDO (a number of steps, BEgin, End, Mark, Back, Auto, Control) and U.
#include <string>

#include "cmds/undo_history.h"
#include "ed/command_line.h"
#include "ed/host_commands.h"
#include "ed/undo_groups.h"

namespace trlvhost {
namespace {

constexpr const char* kUndoKeywords = "Auto Control BEgin End Mark Back";
constexpr std::size_t kAnswer = 64;

// What a taking back printed: the names of the steps, or that nothing was left.
void report(const UndoHistory::Result& result) {
  std::string names;
  for (const std::string& name : result.names) names += (names.empty() ? "" : " ") + name;
  if (!names.empty()) commandLineWrite("\n" + names);
  if (result.reachedMark) commandLineWrite("\nMark encountered");
  if (result.undone == 0 && !result.reachedMark) commandLineWrite("\nEverything has been undone");
  if (!result.failure.ok()) {
    commandLineWrite("\n** The object " + result.failure.handle.toString() +
                     " could not be restored **");
  }
  commandLineWrite("\n");
}

void askBack(UndoHistory& history) {
  if (!history.hasMark()) {
    acedInitGet(0, "Yes No");
    char answer[kAnswer] = "";
    int status = acedGetKword("\nThis will undo everything. OK? [Yes/No] <Y>: ", answer, sizeof answer);
    if (status == RTCAN || (status == RTNORM && std::string(answer) == "No")) return;
  }
  report(history.back());
}

// Auto and Control change how the platform groups its steps; the host always keeps one step
// a command, so the answer is read and kept by nobody.
void askIgnoredMode(const char* keywords, const char* prompt) {
  acedInitGet(0, keywords);
  char answer[kAnswer];
  acedGetKword(prompt, answer, sizeof answer);  // any status: nothing to change
}

// Without a drawing there is nothing to take back, but groups and marks are still counted.
void runOption(UndoHistory* history, const std::string& option) {
  if (option == "BEgin") {
    if (history != nullptr) history->beginGroup("GROUP");
    undoGroups().begin();
  } else if (option == "End") {
    if (history != nullptr) history->endGroup();
    undoGroups().end();
  } else if (option == "Mark") {
    if (history != nullptr) history->mark();
    undoGroups().mark();
  } else if (option == "Back") {
    if (history != nullptr) askBack(*history);
  } else if (option == "Auto") {
    askIgnoredMode("ON OFF", "\nEnter UNDO Auto mode [ON/OFF] <On>: ");
  } else {
    askIgnoredMode("All None One Combine Layer",
                   "\nEnter an UNDO control option [All/None/One/Combine/Layer] <All>: ");
  }
}

void cmdUndo() {
  AcDbDatabase* db = acdbCurDwg();
  UndoHistory* history = db != nullptr ? &UndoHistory::of(*db) : nullptr;
  acedInitGet(RSG_NONEG | RSG_NOZERO, kUndoKeywords);
  int steps = 1;
  const int status = acedGetInt(
      "\nEnter the number of operations to undo or [Auto/Control/BEgin/End/Mark/Back] <1>: ",
      &steps);
  if (status == RTKWORD) {
    char option[kAnswer];
    acedGetInput(option, sizeof option);
    runOption(history, option);
  } else if (history != nullptr && (status == RTNORM || status == RTNONE)) {
    report(history->undo(status == RTNONE ? 1 : steps));
  }
}

void cmdU() {
  if (AcDbDatabase* db = acdbCurDwg()) report(UndoHistory::of(*db).undo(1));
}

const HostCommand kUndo("UNDO", "UNDO", ACRX_CMD_MODAL, &cmdUndo);
const HostCommand kU("U", "U", ACRX_CMD_MODAL, &cmdU);

}  // namespace
}  // namespace trlvhost
