// The companion controls of an edit follow its enabled state.
#include "core/controls/adv_edit.h"

namespace trlv {

void CadvEdit::OnEnable(BOOL enable) {
  CEdit::OnEnable(enable);
  CWnd* dialog = GetParent();
  if (dialog == nullptr) return;
  for (int id : {m_firstCompanion, m_secondCompanion}) {
    if (id == 0) continue;
    if (CWnd* companion = dialog->GetDlgItem(id)) companion->EnableWindow(enable);
  }
}

}  // namespace trlv
