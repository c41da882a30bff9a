// The command that edits the room label definitions of UA_DEF.DLC.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "rooms/dialogs/definitions_dialog.h"

namespace trlv {
namespace {

constexpr UINT kNoDefinitionsString = 1031;
constexpr const char* kFirstSelected = "TMS_ETI1";

}  // namespace

void cmd_DEFROOMD() {
  ModuleResourceScope resources;
  CArrayUnitaAmb definitions;
  if (!definitions.load(kLabelDefinitionFile)) {
    (void)resMessageBox(kNoDefinitionsString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
    return;
  }
  CDlgGestEti dialog;
  dialog.definitions = definitions;
  dialog.setSelectedName(kFirstSelected);
  if (dialog.DoModal() != IDOK) return;
  // A file that cannot be written back stays as it was, as the command has always left it.
  (void)dialog.definitions.save(kLabelDefinitionFile);
}

}  // namespace trlv
