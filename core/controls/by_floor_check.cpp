// The coupling of a "By floor" check box with its height text.
#include "core/controls/by_floor_check.h"

namespace trlv {

void onByFloorClicked(CWnd& dialog, int checkId, int textId) {
  if (dialog.IsDlgButtonChecked(checkId) == BST_CHECKED) dialog.SetDlgItemText(textId, "");
}

void onByFloorTextChanged(CWnd& dialog, int checkId, int textId) {
  CString text;
  dialog.GetDlgItemText(textId, text);
  dialog.CheckDlgButton(checkId, text.IsEmpty() ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace trlv
