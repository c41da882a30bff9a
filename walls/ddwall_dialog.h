// The modeless 3D wall settings dialog of "TRLVDDWALL". At most one is open; the module holds
// it in ddWallDialog, null while none is open. Whoever opens it owns the object.
#pragma once

#include "adsapi.h"
#include "uiapi.h"

namespace trlv {

class CDlgDDMuro : public CDialog {
 public:
  using CDialog::CDialog;
  // The selection set the dialog works on; it becomes the dialog's, freed when it closes.
  void holdSelection(const ads_name set);
  // As its Close button does: frees the selection set it holds, destroys the window, clears
  // ddWallDialog and ends the dialog as cancelled.
  void OnClose() override;

 private:
  ads_name m_selection{0, 0};
  bool m_holdsSelection = false;
};

extern CDlgDDMuro* ddWallDialog;

// [main thread] Closes the open dialog as its Close button does; nothing when none is open.
void closeDDWallDialog();

}  // namespace trlv
