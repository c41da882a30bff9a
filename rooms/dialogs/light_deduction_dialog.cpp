// The lighting deduction dialog.
#include "rooms/dialogs/light_deduction_dialog.h"

#include "core/geometry/resource_strings.h"
#include "core/number_text.h"
#include "core/text_helpers.h"

namespace trlv {

// Carries two deduction texts into the dialog and back, and lets OK close it only when both are
// acceptable. The caller sets the texts, runs the dialog and reads them back; the exchange with
// the edit boxes works on the same two members.
BEGIN_MESSAGE_MAP(CDlgDetLuce, CDialog)
  ON_BN_CLICKED(CDlgDetLuce::kOkButton, &CDlgDetLuce::OnOK)
END_MESSAGE_MAP()

bool isDeductionText(const std::string& text) {
  if (equalsNoCase(text, "*VARIES*")) return true;
  return finiteReal(text).has_value();
}

void CDlgDetLuce::setDeductions(const std::string& fromTop, const std::string& fromFloor) {
  m_fromTop = fromTop;
  m_fromFloor = fromFloor;
}

void CDlgDetLuce::getDeductions(std::string& fromTop, std::string& fromFloor) const {
  fromTop = m_fromTop;
  fromFloor = m_fromFloor;
}

void CDlgDetLuce::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kFromFloorEdit, m_fromFloor);
  DDX_Text(dx, kFromTopEdit, m_fromTop);
}

void CDlgDetLuce::OnOK() {
  // The checks below look at the members, so the typed texts must be fetched first. One bad text
  // is enough to keep the dialog open.
  if (!UpdateData(TRUE)) return;
  if (isDeductionText(m_fromTop) && isDeductionText(m_fromFloor)) {
    EndDialog(IDOK);
    return;
  }
  // The box has only its OK button.
  (void)resMessageBox(kOnlyNumbersString, MB_OK, 0);
}

void CDlgDetLuce::OnCancel() {
  // Text exchange cannot fail: its status says nothing here.
  (void)UpdateData(TRUE);
  CDialog::OnCancel();
}

}  // namespace trlv
