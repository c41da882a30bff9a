// The host command -VIEW: named views saved from the current view (or a window), restored,
// deleted and listed.
#include <cmath>
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "cmds/layer_table.h"
#include "cmds/symbol_records.h"
#include "cmds/view_state.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

// A null id tells saveView() that the name is free; restoreView() and deleteViews() rely on the
// open failing for it.
AcDbObjectId findView(AcDbDatabase* db, const std::string& name) {
  return findRecordInTable(db, &AcDbDatabase::getViewTable, name.c_str());
}

// Saves the view under name, replacing a view of that name.
void saveView(AcDbDatabase* db, const std::string& name, const ViewState& v) {
  AcDbViewTableRecord* record = nullptr;
  const AcDbObjectId existing = findView(db, name);
  // An existing record is opened and overwritten in place, so it keeps its id and no second record
  // of that name is made.
  if (!existing.isNull()) {
    if (acdbOpenObject(record, existing, AcDb::kForWrite) != Acad::eOk) return;
  } else {
    AcDbViewTable* table = nullptr;
    if (db->getViewTable(table, AcDb::kForWrite) != Acad::eOk) return;
    record = new AcDbViewTableRecord();
    if (record->setName(name.c_str()) != Acad::eOk || table->add(record) != Acad::eOk) {
      // Until add() succeeds the record belongs to this function and must be deleted here. Once
      // added it belongs to the database and may only be closed.
      delete record;
      table->close();
      commandError("\nInvalid view name.");
      return;
    }
    // The table is done with, but the record stays open for write, so new and existing records
    // both go through the setters below.
    table->close();
  }
  record->setCenterPoint(v.center);
  record->setHeight(v.height);
  record->setWidth(v.width);
  record->setViewDirection(v.direction);
  record->setTarget(v.target);
  record->close();
}

void restoreView(AcDbDatabase* db, const std::string& name) {
  AcDbViewTableRecord* r = nullptr;
  if (acdbOpenObject(r, findView(db, name), AcDb::kForRead) != Acad::eOk) {
    commandError("\nCannot find view \"" + name + "\".");
    return;
  }
  // The values are copied out so that the record can be closed before the viewport is opened and
  // written.
  const ViewState v{r->centerPoint(), r->height(), r->width(), r->viewDirection(), r->target()};
  r->close();
  writeCurrentView(db, v);
}

void deleteViews(AcDbDatabase* db, const std::string& list) {
  for (const std::string& name : splitNameList(list)) {
    AcDbViewTableRecord* r = nullptr;
    if (acdbOpenObject(r, findView(db, name), AcDb::kForWrite) != Acad::eOk) {
      commandError("\nCannot find view \"" + name + "\".");
      // A missing name is reported and the rest of the list still runs: with three names of which
      // the second is unknown, the first and third are deleted.
      continue;
    }
    r->erase();
    r->close();
  }
}

void listViews(AcDbDatabase* db) {
  listTableNames(db, &AcDbDatabase::getViewTable, "\nSaved views:");
}

void cmdView() {
  AcDbDatabase* db = commandDatabase();
  std::string option;
  if (askKeyword("\nEnter an option [?/Delete/Restore/Save/Window]: ", option,
                 {RSG_NONULL, "? Delete Restore Save Window"}) != RTNORM) {
    return;
  }
  // The listing needs no view name, so it is handled before the name prompt.
  if (option == "?") {
    listViews(db);
    return;
  }
  // Save and Window share the last prompt, since both store a view under the name.
  const char* prompt = option == "Delete"    ? "\nEnter view name(s) to delete: "
                       : option == "Restore" ? "\nEnter view name to restore: "
                                             : "\nEnter view name to save: ";
  std::string name;
  if (askText(prompt, name) != RTNORM || name.empty()) return;
  if (option == "Delete") return deleteViews(db, name);
  if (option == "Restore") return restoreView(db, name);
  // Window also starts from the current view, so the saved view keeps its direction and target;
  // only centre, width and height are replaced. Corners (0,0) and (20,10) give centre (10,5),
  // width 20 and height 10, whichever corner is picked first.
  ViewState v;
  if (!readCurrentView(db, v)) return;
  if (option == "Window") {
    AcGePoint3d a, b;
    if (askPoint("\nSpecify first corner: ", a, {RSG_NONULL}) != RTNORM) return;
    if (askPoint("\nSpecify opposite corner: ", b, {RSG_NONULL, nullptr, &a}) != RTNORM) return;
    v.center = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    v.width = std::fabs(b.x - a.x);
    v.height = std::fabs(b.y - a.y);
  }
  saveView(db, name, v);
}

// Being transparent, the command can also be run while another command is waiting for input.
const HostCommand kView("-VIEW", "-VIEW", ACRX_CMD_TRANSPARENT, &cmdView);

}  // namespace
}  // namespace trlvhost
