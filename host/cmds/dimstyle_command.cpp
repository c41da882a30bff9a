// The host commands DIMSTYLE and -DIMSTYLE on the command line: Restore a style (the default
// option), Save the drawing's dimension variables as a style, STatus, and ? to list styles.
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/dim_vars.h"
#include "ed/host_commands.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Runs the dialogue for dimension styles at the command line. cmdDimstyle reads one option and
// hands over to a helper; listing returns to the option prompt, while the other choices end the
// command whatever their outcome. The helpers for Save and Restore get a name through askStyleName
// and leave the copying to saveDimStyle and restoreDimStyle, turning a returned error into a
// message.
constexpr std::size_t kAnswer = 256;

void listStyles(AcDbDatabase& db) {
  AcDbDimStyleTable* table = nullptr;
  if (db.getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return;
  std::string text = "\nNamed dimension styles:";
  for (AcDbObjectId id : table->recordIds()) {
    AcDbDimStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) continue;  // erased ones
    text += "\n  " + style->name();
    style->close();
  }
  table->close();
  commandMessage(text + "\n");
}

void showStatus(const AcDbDatabase& db) {
  std::string text = "\nDIMSTYLE  " + currentDimStyleName(db);
  for (const char* name : kStyleVarNames) {
    resbuf value{};
    if (!db.getHeaderVar(name, value)) continue;
    // The type tag decides which member of the union is read.
    std::string shown = value.restype == RTSHORT ? std::to_string(value.resval.rint)
                                                 : promptNumber(value.resval.rreal);
    text += "\n" + std::string(name) + "  " + shown;
  }
  commandMessage(text + "\n");
}

// Asks a style name, "?" listing the styles first; false on cancel or an empty answer.
bool askStyleName(AcDbDatabase& db, const char* prompt, std::string& name) {
  for (;;) {
    char answer[kAnswer];
    // The 1 lets the answer contain spaces, so a style name may have several words and only Enter
    // ends it.
    if (acedGetString(1, prompt, answer, sizeof answer) != RTNORM || *answer == '\0') return false;
    name = answer;
    if (name != "?") return true;
    listStyles(db);
  }
}

void restore(AcDbDatabase& db) {
  std::string name;
  if (!askStyleName(db, "\nEnter a dimension style name, [?] or <select dimension>: ", name)) return;
  if (restoreDimStyle(db, name) != DimStyleError::None) {
    commandError("\nThe dimension style \"" + name + "\" is not in the drawing.\n");
  }
}

void save(AcDbDatabase& db) {
  std::string name;
  if (!askStyleName(db, "\nEnter name for new dimension style or [?]: ", name)) return;
  switch (saveDimStyle(db, name)) {
    case DimStyleError::None: return;
    case DimStyleError::InvalidName: commandError("\nInvalid dimension style name.\n"); return;
    default: commandError("\nThe dimension style \"" + name + "\" cannot be saved.\n"); return;
  }
}

void cmdDimstyle() {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr) return;
  for (;;) {
    // The keyword list holds for the next input call only, so it is set again on each pass. The
    // capitals give the shortest form accepted: S is Save, ST is STatus.
    acedInitGet(0, "Save Restore STatus ?");
    char option[kAnswer] = "";
    int status = acedGetKword(
        "\nEnter a dimension style option [Save/Restore/STatus/?] <Restore>: ", option, sizeof option);
    if (status == RTCAN || status == RTERROR) return;
    // No flag forbids an empty answer, so Enter arrives as RTNONE and takes the default.
    std::string chosen = status == RTNONE ? "Restore" : option;
    if (chosen == "?") {
      listStyles(*db);
      continue;
    }
    // Keywords come back spelled as in the list, so these comparisons must keep its capitals;
    // "Status" would not match.
    if (chosen == "Save") save(*db);
    if (chosen == "Restore") restore(*db);
    if (chosen == "STatus") showStatus(*db);
    return;
  }
}

const HostCommand kDimstyle("DIMSTYLE", "DIMSTYLE", ACRX_CMD_MODAL, &cmdDimstyle);
const HostCommand kDimstyleLine("-DIMSTYLE", "-DIMSTYLE", ACRX_CMD_MODAL, &cmdDimstyle);

}  // namespace
}  // namespace trlvhost
