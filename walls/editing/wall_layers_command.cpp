// The command LWALL: the list of the layers allowed for walls, edited in its dialog.
#include "core/commands/command_handlers.h"
#include "core/controls/layer_list_dialog.h"
#include "core/geometry/resource_strings.h"
#include "core/records/list_records.h"

namespace trlv {

void cmd_LWALL() {
  TRLV_LAYERMURI* record = openWallLayers();
  if (record == nullptr) return;
  CDlgLstLayer dialog;
  dialog.setLayers(record->wallLayers());
  INT_PTR answer;
  {
    ModuleResourceScope resources;
    answer = dialog.DoModal();
  }
  if (answer == IDOK) dialog.getLayers(record->wallLayers());
  record->close();
}

}  // namespace trlv
