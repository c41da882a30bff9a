// The cross vault dialog.
#include "coverings/fullonly/cross_vault_dialog.h"

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "coverings/fullonly/vault_settings.h"

namespace trlv {
namespace {

// Keeps the arch angle, rise and base elevation in the drawing variables between runs. The
// constructor loads them into the shape, the data exchange moves them through the fields, and OnOK
// stores them before closing. askCrossVaultShape fills the caller's shape only after OK, so
// cancelling changes neither it nor the variables.
constexpr double kLeastRise = 0.01;
constexpr double kGreatestRise = 1000000.0;
// crossArch turns 180 degrees into m = 0, a half ellipse, and 10 degrees into m = 85 degrees.
constexpr double kLeastAngle = 10.0;
constexpr double kGreatestAngle = 180.0;

}  // namespace

dlgVcrociera::dlgVcrociera(CWnd* parent) : CDialog(kTemplateId, parent) {
  getSetupReal(kCrossAngleVar, m_shape.angle);
  getSetupReal(kCrossRiseVar, m_shape.rise);
  getSetupReal(kCrossElevationVar, m_shape.baseElevation);
}

void dlgVcrociera::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kElevationEdit, m_elevation);
  DDX_Control(dx, kRiseEdit, m_rise);
  DDX_Control(dx, kAngleEdit, m_angle);
  DDX_Text(dx, kElevationEdit, m_shape.baseElevation);
  DDX_Text(dx, kRiseEdit, m_shape.rise);
  DDV_MinMaxDouble(dx, m_shape.rise, kLeastRise, kGreatestRise);
  DDX_Text(dx, kAngleEdit, m_shape.angle);
  DDV_MinMaxDouble(dx, m_shape.angle, kLeastAngle, kGreatestAngle);
}

void dlgVcrociera::OnOK() {
  // A rise or angle out of range keeps the dialog open with nothing stored.
  if (!UpdateData(TRUE)) return;
  setSetupReal(kCrossAngleVar, m_shape.angle);
  setSetupReal(kCrossRiseVar, m_shape.rise);
  setSetupReal(kCrossElevationVar, m_shape.baseElevation);
  EndDialog(IDOK);
}

bool askCrossVaultShape(CrossVaultShape& shape) {
  dlgVcrociera dialog;
  ModuleResourceScope resources;
  if (dialog.DoModal() != IDOK) return false;
  shape = dialog.shape();
  return true;
}

}  // namespace trlv
