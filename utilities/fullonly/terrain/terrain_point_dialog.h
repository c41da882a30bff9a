// "Settings for insertion of points": the default elevation of new terrain points and whether
// each point asks its own, bound to the command's variables.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDlgOpzioniPuntiDTM : public CDialog {
 public:
  static constexpr UINT kTemplateId = 302;
  static constexpr int kElevation = 1345;
  static constexpr int kAskEach = 1346;

  // The dialog writes the variables through its data exchange when OK is pressed.
  CDlgOpzioniPuntiDTM(double& elevation, int& askEach, CWnd* parent = nullptr)
      : CDialog(kTemplateId, parent), m_elevation(elevation), m_askEach(askEach) {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  double& m_elevation;
  int& m_askEach;
};

// [in a command] Runs the dialog modally with the module's resources.
void showTerrainPointSettings(double& elevation, int& askEach);

}  // namespace trlv
