// A list box whose Delete key removes every selected row. The list box needs the style
// LBS_WANTKEYBOARDINPUT for its keys to reach it.
#pragma once

#include "uiapi.h"

namespace trlv {

class CAdvListBox : public CListBox {
 public:
  // Delete removes the selected rows; every key then gets the list box's default action (-1).
  int VKeyToItem(UINT key, UINT caretIndex) override;
};

}  // namespace trlv
