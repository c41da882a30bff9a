// Services on a dialog's controls.
#include "core/controls/dialog_items.h"

namespace trlv {

void enableDlgItem(CWnd& dialog, int id, bool on) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
}

}  // namespace trlv
