// Services on a dialog's controls.
#include "core/controls/dialog_items.h"

#include <cstdint>
#include <cstdlib>

#include "core/geometry/resource_strings.h"
#include "dbapi.h"
#include "cmcolor.h"
#include "edapi.h"

namespace trlv {

// Wraps control and host calls so that callers get plain results: a missing control is skipped,
// and a cancelled or failed dialog comes back as an empty path or false. The functions share no
// state.
void enableDlgItem(CWnd& dialog, int id, bool on) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
}

void fillComboShowing(CComboBox& combo, std::initializer_list<const char*> items, const std::string& text) {
  for (const char* item : items) combo.AddString(item);
  // The search comes after the items are added and starts at -1, so it covers the whole list from
  // its first row.
  const int listed = combo.FindStringExact(-1, text.c_str());
  if (listed >= 0) {
    combo.SetCurSel(listed);
  } else {
    combo.SetWindowText(text.c_str());
  }
}

void addUnlistedRow(CListBox& list, const CString& text, UINT existsString) {
  if (list.FindStringExact(-1, text.c_str()) == LB_ERR) {
    list.AddString(text.c_str());
    return;
  }
  // The answer is OK, the only button.
  (void)resMessageBox(existsString, MB_OK, 0);
}

std::vector<int> selectedListItems(const CListCtrl& list) {
  std::vector<int> items;
  // Each search resumes after the item found last; a negative answer ends the walk, so no
  // selection gives an empty vector.
  for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = list.GetNextItem(item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}

std::string browseFileName(const char* title, const std::string& defaultName, const char* extensions, int flags) {
  resbuf result{};
  if (acedGetFileD(title, defaultName.c_str(), extensions, flags, &result) != RTNORM || result.restype != RTSTR) {
    return {};
  }
  std::string path = result.resval.rstring;
  // The path has been copied by now; the result's own string is the caller's to free.
  std::free(result.resval.rstring);
  return path;
}

bool chooseTrueColour(COLORREF& colour) {
  AcCmColor chosen;
  chosen.setRGB(static_cast<std::uint8_t>(GetRValue(colour)), static_cast<std::uint8_t>(GetGValue(colour)),
                static_cast<std::uint8_t>(GetBValue(colour)));
  // The dialog works on chosen, so the caller's colour is written only after a confirmed choice.
  if (!acedSetColorDialogTrueColor(chosen, false, chosen, kTrueColorTab)) return false;
  colour = RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

}  // namespace trlv
