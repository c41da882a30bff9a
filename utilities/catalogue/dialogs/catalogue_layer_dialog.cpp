// The layer picker of the block library.
#include "utilities/catalogue/dialogs/catalogue_layer_dialog.h"

#include "core/geometry/layer_helpers.h"

namespace trlv {

// Lets the user pick one of the drawing's layers in a modal list. The caller's names are copied
// row by row into the list box when the dialog opens, and OK keeps the selected row, which is then
// used as an index into the same names.
void CDlgCatBlocchiLayer::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerList, m_list);
}

BOOL CDlgCatBlocchiLayer::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const std::string& name : names) m_list.AddString(name.c_str());
  m_list.SetCurSel(0);
  chosen = 0;
  return TRUE;
}

void CDlgCatBlocchiLayer::OnOK() {
  // Read before the base call ends the dialog, because the list box no longer exists once DoModal
  // has returned.
  chosen = m_list.GetCurSel();
  CDialog::OnOK();
}

bool chooseDrawingLayer(CWnd* parent, std::string& layer) {
  CDlgCatBlocchiLayer dialog(parent);
  getLayerNames(dialog.names);
  if (dialog.DoModal() != IDOK) return false;
  // GetCurSel gives -1 when no row is selected, as in an empty list; the caller's layer then stays
  // unchanged.
  if (dialog.chosen < 0 || dialog.chosen >= static_cast<int>(dialog.names.size())) return false;
  layer = dialog.names[dialog.chosen];
  return true;
}

}  // namespace trlv
