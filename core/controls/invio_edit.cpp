// Enter moves on to the next control.
#include "core/controls/invio_edit.h"

namespace trlv {

void moveToNextControl(CWnd& control) {
  if (CWnd* dialog = control.GetParent()) dialog->SendMessage(WM_NEXTDLGCTL, 0, 0);
}

BOOL CAdvInvioEdit::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
    moveToNextControl(*this);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(message);
}

}  // namespace trlv
