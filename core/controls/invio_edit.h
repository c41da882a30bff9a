// An edit control in which Enter moves the focus to the next control instead of pressing the
// dialog's default button.
#pragma once

#include "uiapi.h"

namespace trlv {

class CAdvInvioEdit : public CEdit {
 public:
  BOOL PreTranslateMessage(MSG* message) override;
};

// Asks the dialog that holds the control to move the focus to its next control.
void moveToNextControl(CWnd& control);

}  // namespace trlv
