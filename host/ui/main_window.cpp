// The host's main window: a top-level frame that takes the focus when the user turns to the
// drawing, so that modeless dialogs can hand it over before a prompt.
#include "ui/control_rows.h"
#include "ui/window.h"

namespace {

class HostFrame : public CWnd {};

}  // namespace

CWnd* acedGetAcadFrame() {
  // Made once for the life of the host and never destroyed: windows may refer to it to the end.
  static HostFrame* frame = [] {
    auto* made = new HostFrame();
    trlvhost::createWindow(trlvhost::ControlKind::Dialog, 0, WS_VISIBLE, 0, "Tralvo", CRect(),
                           nullptr, made);
    return made;
  }();
  return frame;
}

BOOL CWnd::FlashWindow(BOOL /*invert*/) {
  trlvhost::hasWindow(this, "FlashWindow");  // a call without a window is reported there
  return FALSE;
}
