// The dimension style list and the option pictures of the dimensioning dialogs.
#include "rooms/dimensions/dialogs/dimension_styles.h"

#include <string>

#include "adsapi.h"
#include "core/geometry/sysvar_helpers.h"

namespace trlv {
namespace {

// Fills a combo box with the drawing's dimension styles, selects one of them, and applies a click
// on an option picture. The list must be filled before a style is selected, as the search runs
// over the combo's entries.
constexpr int kNameGroup = 2;

}  // namespace

void fillDimensionStyles(CComboBox& styles) {
  styles.ResetContent();
  for (ResbufPtr record(acdbTblNext("DIMSTYLE", 1)); record != nullptr;
       record.reset(acdbTblNext("DIMSTYLE", 0))) {
    for (const resbuf* group = record.get(); group != nullptr; group = group->rbnext) {
      if (group->restype == kNameGroup) styles.AddString(group->resval.rstring);
    }
  }
}

void selectStyleOrCurrent(CComboBox& styles, CString& style) {
  const int found = styles.FindStringExact(-1, style.c_str());
  if (found != CB_ERR) {
    styles.SetCurSel(found);
    return;
  }
  std::string current;
  (void)swapStringSysVar("DIMSTYLE", "", current);  // unreadable: no style to select
  // The caller's text follows the selection, so a style missing from the list is replaced by the
  // current one.
  style = current;
  styles.SetCurSel(styles.FindStringExact(-1, current.c_str()));
}

void choosePictureOption(CDialog& dialog, int& option, int position) {
  // Fetching first keeps edits made in the other fields, which the second exchange would otherwise
  // overwrite.
  if (!dialog.UpdateData(TRUE)) return;
  option = position;
  dialog.UpdateData(FALSE);
}

}  // namespace trlv
