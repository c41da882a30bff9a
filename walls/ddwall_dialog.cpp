// The open 3D wall settings dialog and how it closes.
#include "walls/ddwall_dialog.h"

namespace trlv {

CDlgDDMuro* ddWallDialog = nullptr;

void CDlgDDMuro::holdSelection(const ads_name set) {
  m_selection[0] = set[0];
  m_selection[1] = set[1];
  m_holdsSelection = true;
}

void CDlgDDMuro::OnClose() {
  if (m_holdsSelection) {
    // A set the host no longer knows is already gone: nothing is left to free.
    (void)acedSSFree(m_selection);
    m_holdsSelection = false;
  }
  // FALSE only when the window is gone already, which is the state wanted.
  (void)DestroyWindow();
  if (ddWallDialog == this) ddWallDialog = nullptr;
  EndDialog(IDCANCEL);
}

void closeDDWallDialog() {
  if (ddWallDialog != nullptr) ddWallDialog->OnClose();
}

}  // namespace trlv
