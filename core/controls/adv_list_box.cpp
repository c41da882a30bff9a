// Delete of the selected rows of a list box.
#include "core/controls/adv_list_box.h"

namespace trlv {

int CAdvListBox::VKeyToItem(UINT key, UINT /*caretIndex*/) {
  if (key != VK_DELETE) return -1;
  int count = static_cast<int>(SendMessage(LB_GETCOUNT));
  for (int row = 0; row < count; ++row) {
    if (SendMessage(LB_GETSEL, static_cast<WPARAM>(row)) <= 0) continue;
    SendMessage(LB_DELETESTRING, static_cast<WPARAM>(row));
    // The rows after it moved up by one: look at this index again.
    --row;
    --count;
  }
  return -1;
}

}  // namespace trlv
