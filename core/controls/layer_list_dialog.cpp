// The editable list of wall layers.
#include "core/controls/layer_list_dialog.h"

#include <algorithm>

#include "core/geometry/resource_strings.h"

namespace trlv {

BEGIN_MESSAGE_MAP(CDlgLstLayer, CDialog)
  ON_BN_CLICKED(CDlgLstLayer::kAddButton, &CDlgLstLayer::OnAdd)
END_MESSAGE_MAP()

void CDlgLstLayer::getLayers(StringArray& names) const {
  names.clear();
  for (const std::string& name : m_layers) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
}

void CDlgLstLayer::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerList, m_list);
  DDX_Text(dx, kNameEdit, m_name);
}

BOOL CDlgLstLayer::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.ResetContent();
  for (const std::string& name : m_layers) m_list.AddString(name.c_str());
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLstLayer::OnAdd() {
  UpdateData(TRUE);
  if (!m_name.IsEmpty()) {
    if (m_list.FindStringExact(-1, m_name.c_str()) == LB_ERR) {
      m_list.AddString(m_name.c_str());
    } else {
      // The answer is OK, the only button.
      (void)resMessageBox(m_existsString, MB_OK, 0);
    }
  }
  UpdateData(FALSE);
}

void CDlgLstLayer::OnOK() {
  m_layers.clear();
  int count = m_list.GetCount();
  for (int row = 0; row < count; ++row) {
    CString name;
    m_list.GetText(row, name);
    m_layers.push_back(name);
  }
  CDialog::OnOK();
}

}  // namespace trlv
