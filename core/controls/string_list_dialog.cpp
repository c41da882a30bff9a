// The shared editor of a list of names.
#include "core/controls/string_list_dialog.h"

#include "core/controls/dialog_items.h"

namespace trlv {

// Edits the names in the list box alone: OnInitDialog fills it from m_names, OnAdd changes only
// its rows, and OnOK reads them back before closing, so Cancel leaves m_names as given.
BEGIN_MESSAGE_MAP(CStringListDialog, CDialog)
  ON_BN_CLICKED(CStringListDialog::kAddButton, &CStringListDialog::OnAdd)
END_MESSAGE_MAP()

void CStringListDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kNameList, m_list);
  DDX_Text(dx, kNameEdit, m_name);
}

BOOL CStringListDialog::OnInitDialog() {
  // The base call runs the data exchange that attaches m_list, so the list can be filled only
  // after it.
  CDialog::OnInitDialog();
  m_list.ResetContent();
  for (const std::string& name : m_names) m_list.AddString(name.c_str());
  UpdateData(FALSE);
  return TRUE;
}

void CStringListDialog::OnAdd() {
  UpdateData(TRUE);
  if (!m_name.IsEmpty()) addUnlistedRow(m_list, m_name, m_existsString);
  UpdateData(FALSE);
}

void CStringListDialog::OnOK() {
  m_names.clear();
  const int count = m_list.GetCount();
  for (int row = 0; row < count; ++row) {
    CString name;
    m_list.GetText(row, name);
    m_names.push_back(name);
  }
  CDialog::OnOK();
}

}  // namespace trlv
