// CMD_TRV_S: the program's menus pass the grid, the definition names and the title as
// answers; the icon menu then says what to do with the chosen definition.
#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/commands/object_command_steps.h"
#include "objects/dialogs/object_icon_menu.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/object_picking.h"

namespace trlv {
namespace {

constexpr int kLastFileIndex = 98;  // ULTIMO_FMASTER

struct MenuArguments {
  int rows = 0;
  int columns = 0;
  std::vector<std::string> names;
  std::string title;
};

// The columns, names and title after the rows; false when one is missing or the grid does
// not fit the menu.
bool readMenuArguments(MenuArguments& menu) {
  if (acedGetInt("", &menu.columns) != RTNORM || menu.rows < 1 || menu.columns < 1 ||
      menu.rows * menu.columns > CDlgMenuObj::kMaxCells) {
    return false;
  }
  char text[kFileNameChars];
  for (int i = 0; i < menu.rows * menu.columns; ++i) {
    if (acedGetString(0, "", text, sizeof text) != RTNORM) return false;
    menu.names.emplace_back(text);
  }
  if (acedGetString(1, "", text, sizeof text) != RTNORM) return false;
  menu.title = text;
  return true;
}

void actOnMenu(int result, const std::string& name) {
  NamedInsert request;
  request.storeAsLast = true;
  switch (result) {
    case CDlgMenuObj::kParameterSetsChosen:
      editSetsAndInsert(name);
      break;
    case CDlgMenuObj::kParametersChosen:
      request.offerModifyReplace = false;
      // The insertion reports its own failures; nothing follows it.
      (void)insertNamedObject(name, request);
      break;
    case CDlgMenuObj::kInsertChosen:
      if (insertNamedObject(name, request) == kPickedReplace) replaceByNamedObject(name);
      break;
    case CDlgMenuObj::kReplaceChosen:
      replaceByNamedObject(name);
      break;
    default:
      break;
  }
}

}  // namespace

void cmd_TRV_S() {
  MenuArguments menu;
  const int status = acedGetInt("\nEnter to insert the last inserted object:", &menu.rows);
  if (status == RTNONE) {
    // The insertion reports its own failures; Enter asks for nothing more.
    (void)insertNamedObject(setupText(kLastFileIndex), NamedInsert{});
    return;
  }
  if (status != RTNORM) return;
  if (!readMenuArguments(menu)) {
    acutPrintf("\n%s: CMD_TRV_S", "Syntax error in TRVS function arguments");
    return;
  }
  CDlgMenuObj dialog;
  dialog.setup(menu.title, menu.rows, menu.columns, menu.names);
  {
    ModuleResourceScope resources;
    dialog.DoModal();
  }
  actOnMenu(dialog.getResult(), dialog.getSelectedName());
}

}  // namespace trlv
