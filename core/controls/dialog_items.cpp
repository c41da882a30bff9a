// Services on a dialog's controls.
#include "core/controls/dialog_items.h"

#include "core/geometry/resource_strings.h"

namespace trlv {

void enableDlgItem(CWnd& dialog, int id, bool on) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
}

void fillComboShowing(CComboBox& combo, std::initializer_list<const char*> items, const std::string& text) {
  for (const char* item : items) combo.AddString(item);
  const int listed = combo.FindStringExact(-1, text.c_str());
  if (listed >= 0) {
    combo.SetCurSel(listed);
  } else {
    combo.SetWindowText(text.c_str());
  }
}

bool addUnlistedRow(CListBox& list, const CString& text, UINT existsString) {
  if (list.FindStringExact(-1, text.c_str()) == LB_ERR) {
    list.AddString(text.c_str());
    return true;
  }
  // The answer is OK, the only button.
  (void)resMessageBox(existsString, MB_OK, 0);
  return false;
}

std::vector<int> selectedListItems(const CListCtrl& list) {
  std::vector<int> items;
  for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = list.GetNextItem(item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}

}  // namespace trlv
