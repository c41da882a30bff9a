// The command DEFMXT: the wall types, their build-ups and layers, edited in their dialog.
#include "core/commands/command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "walls/types/wall_types_dialog.h"

namespace trlv {

void cmd_DEFMXT() {
  CDlgStrati dialog;
  ModuleResourceScope resources;
  dialog.DoModal();
}

}  // namespace trlv
