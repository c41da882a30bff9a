// The field definition dialog.
#include "rooms/dialogs/field_definition_dialog.h"

namespace trlv {

// Moves a field's prompt, list flag, variable token and values between the public members and the
// controls. The caller fills the members before the dialog runs; OK then rebuilds the values from
// the rows of the list box. The list flag decides whether the list controls can be used.
BEGIN_MESSAGE_MAP(CDlgRecordEti, CDialog)
  ON_BN_CLICKED(CDlgRecordEti::kListCheck, &CDlgRecordEti::OnListCheck)
  ON_BN_CLICKED(CDlgRecordEti::kAddButton, &CDlgRecordEti::OnAdd)
END_MESSAGE_MAP()

void CDlgRecordEti::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTokenCombo, m_tokens);
  DDX_Control(dx, kValueList, m_list);
  DDX_Control(dx, kValueEdit, m_valueEdit);
  DDX_Text(dx, kPromptEdit, prompt);
  DDX_Check(dx, kListCheck, isList);
  DDX_CBStringExact(dx, kTokenCombo, token);
  DDX_Text(dx, kValueEdit, typedValue);
}

BOOL CDlgRecordEti::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int variable = kFirstVariable; variable <= kLastVariable; ++variable)
    m_tokens.AddString(("$" + std::to_string(variable)).c_str());
  for (const std::string& value : values) m_list.AddString(value.c_str());
  // The exchange run by the base class met an empty token combo, so it is repeated now that $70 to
  // $84 can be matched.
  UpdateData(FALSE);
  enableListControls();
  return TRUE;
}

void CDlgRecordEti::enableListControls() {
  for (int id : {kValueList, kValueEdit, kAddButton}) GetDlgItem(id)->EnableWindow(isList != 0);
}

void CDlgRecordEti::OnListCheck() {
  UpdateData(TRUE);
  enableListControls();
}

void CDlgRecordEti::OnAdd() {
  UpdateData(TRUE);
  if (!typedValue.IsEmpty()) m_list.AddString(typedValue.c_str());
}

void CDlgRecordEti::OnOK() {
  if (!UpdateData(TRUE)) return;
  values.clear();
  // Only listed rows count: a text typed in the edit box but not added is left out.
  for (int row = 0; row < m_list.GetCount(); ++row) {
    CString value;
    m_list.GetText(row, value);
    values.push_back(value);
  }
  EndDialog(IDOK);
}

}  // namespace trlv
