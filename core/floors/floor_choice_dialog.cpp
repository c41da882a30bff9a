// The floor choice dialog.
#include "core/floors/floor_choice_dialog.h"

namespace trlv {

// Shows texts in a list and brings the selected one back in chosen.
void CDlgTraslap1::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kFloorList, m_list);
  DDX_LBString(dx, kFloorList, chosen);
}

BOOL CDlgTraslap1::OnInitDialog() {
  // The base call runs the data exchange that attaches m_list, so the list can be filled only
  // after it.
  CDialog::OnInitDialog();
  m_list.ResetContent();
  for (const std::string& text : texts) m_list.AddString(text.c_str());
  m_list.SetCurSel(0);
  return TRUE;
}

}  // namespace trlv
