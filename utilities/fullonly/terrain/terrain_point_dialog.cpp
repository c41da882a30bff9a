// The settings dialog of the terrain point input.
#include "utilities/fullonly/terrain/terrain_point_dialog.h"

#include "core/geometry/resource_strings.h"

namespace trlv {

void CDlgOpzioniPuntiDTM::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kElevation, m_elevation);
  DDX_Check(dx, kAskEach, m_askEach);
}

BOOL CDlgOpzioniPuntiDTM::OnInitDialog() {
  CDialog::OnInitDialog();
  GotoDlgCtrl(GetDlgItem(kElevation));
  return FALSE;  // the focus is set
}

void showTerrainPointSettings(double& elevation, int& askEach) {
  ModuleResourceScope resources;
  CDlgOpzioniPuntiDTM dialog(elevation, askEach);
  (void)dialog.DoModal();  // Cancel leaves the variables as they were
}

}  // namespace trlv
