// The new floor and floor layers dialogs.
#include "options/sheet/floor_dialogs.h"

#include <vector>

namespace trlv {
namespace {

// Runs two modal dialogs that hand their result back on OK: one edits an elevation through the
// caller's pointer, the other edits a list of layer names on its own copies. In the layers dialog
// the list box holds the working state, filled in OnInitDialog, changed by the two buttons and
// read back in OnOK.
std::vector<int> selectedRows(const CListBox& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.GetCount(); ++row)
    if (list.GetSel(row) > 0) rows.push_back(row);
  return rows;
}

}  // namespace

void CDlgNuovaQpav::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The exchange works straight on the caller's variable, which must outlive the dialog.
  DDX_Text(dx, kElevationEdit, *m_elevation);
}

BOOL CDlgNuovaQpav::OnInitDialog() {
  CDialog::OnInitDialog();
  GotoDlgCtrl(GetDlgItem(kElevationEdit));
  return FALSE;  // the focus is set
}

BEGIN_MESSAGE_MAP(CDlgLayerPiano, CDialog)
  ON_BN_CLICKED(CDlgLayerPiano::kAssociateButton, &CDlgLayerPiano::OnAssociate)
  ON_BN_CLICKED(CDlgLayerPiano::kRemoveButton, &CDlgLayerPiano::OnRemove)
END_MESSAGE_MAP()

void CDlgLayerPiano::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kAssociatedList, m_associatedList);
  DDX_Control(dx, kAllLayersList, m_allList);
}

BOOL CDlgLayerPiano::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const std::string& layer : m_associated) m_associatedList.AddString(layer.c_str());
  for (const std::string& layer : m_all) m_allList.AddString(layer.c_str());
  return TRUE;
}

void CDlgLayerPiano::OnAssociate() {
  for (int row : selectedRows(m_allList)) {
    CString name;
    m_allList.GetText(row, name);
    // The search ignores case, so "Walls" is not added when "WALLS" is already listed.
    if (m_associatedList.FindStringExact(-1, name.c_str()) < 0) m_associatedList.AddString(name.c_str());
  }
}

void CDlgLayerPiano::OnRemove() {
  const std::vector<int> rows = selectedRows(m_associatedList);
  // Deleting from the bottom keeps the remaining row numbers valid: with rows 1 and 3 chosen,
  // removing 1 first would turn 3 into 2.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_associatedList.DeleteString(static_cast<UINT>(*row));
}

void CDlgLayerPiano::OnOK() {
  m_associated.clear();
  for (int row = 0; row < m_associatedList.GetCount(); ++row) {
    CString name;
    m_associatedList.GetText(row, name);
    m_associated.push_back(name);
  }
  CDialog::OnOK();
}

}  // namespace trlv
