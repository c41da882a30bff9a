// "Cross vault": the base elevation, the rise ("Arrow") and the angle of the arches, read from
// the drawing variables and written back on "&Select points".
#pragma once

#include "core/controls/num_edit.h"
#include "coverings/fullonly/cross_vault.h"
#include "uiapi.h"

namespace trlv {

class dlgVcrociera : public CDialog {
 public:
  static constexpr UINT kTemplateId = 223;
  static constexpr int kElevationEdit = 1152;
  static constexpr int kRiseEdit = 1153;
  static constexpr int kAngleEdit = 1154;

  explicit dlgVcrociera(CWnd* parent = nullptr);

  const CrossVaultShape& shape() const { return m_shape; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CrossVaultShape m_shape;
  CadvNumEdit m_elevation;
  CadvNumEdit m_rise;
  CadvNumEdit m_angle;
};

// [in a command] The dialog over the stored settings; false when cancelled.
bool askCrossVaultShape(CrossVaultShape& shape);

}  // namespace trlv
