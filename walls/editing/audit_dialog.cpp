// The audit dialog.
#include "walls/editing/audit_dialog.h"

namespace trlv {

namespace {

// Ties each check box to one bit of the check word: opening the dialog ticks the boxes whose bits
// are set, and OK rebuilds the word from the ticked boxes, while cancelling leaves it unchanged.
struct CheckBox {
  int id;
  int bit;
};

constexpr CheckBox kBoxes[] = {
    {1007, kAuditWallElevation},       {1008, kAuditWallOverlap},     {1011, kAuditFunctionalElevation},
    {1012, kAuditFunctionalOverlap},   {1009, kAuditObjectElevation},
};

}  // namespace

BOOL CDlgAudit::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const CheckBox& box : kBoxes) CheckDlgButton(box.id, (m_checks & box.bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CDlgAudit::OnOK() {
  m_checks = 0;
  for (const CheckBox& box : kBoxes) {
    if (IsDlgButtonChecked(box.id) == BST_CHECKED) m_checks += box.bit;
  }
  EndDialog(IDOK);
}

}  // namespace trlv
