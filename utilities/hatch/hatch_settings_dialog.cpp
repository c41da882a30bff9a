// The settings dialog of the 3D and floor hatches and the variables behind it.
#include "utilities/hatch/hatch_settings_dialog.h"

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"

namespace trlv {

namespace {

// Loads and stores the settings of two hatch commands through one dialog class. A table of
// variable indexes per command selects what load and save touch, so both commands share all the
// other code. Values go from the drawing variables into the dialog's members, from there into the
// controls by the data exchange, and back to the variables only after OK.
constexpr HatchVariables kHatch3D = {56, 57, 58, 59, "3D Hatch"};        // CSTILETRATT3D ...
// The initializer follows the member order pattern, layer, scale, angle, not the numeric order:
// here the layer is 64 and the pattern 65, the angle 66 and the scale 67.
constexpr HatchVariables kFloorHatch = {65, 64, 67, 66, "Floor Hatch"};  // CSTILETRATTPAV ...

HatchSettings readSettings(const HatchVariables& v) {
  HatchSettings s;
  getSetupText(v.pattern, s.pattern);
  getSetupText(v.layer, s.layer);
  getSetupReal(v.scale, s.scale);
  getSetupReal(v.angle, s.angle);
  return s;
}

}  // namespace

HatchSettings hatch3DSettings() { return readSettings(kHatch3D); }
HatchSettings floorHatchSettings() { return readSettings(kFloorHatch); }

// Fills members only; the controls receive them when the dialog initializes, so this has to run
// before DoModal.
void CDlgTratt::load(const HatchVariables& variables) {
  const HatchSettings s = readSettings(variables);
  m_pattern = s.pattern;
  m_layer = s.layer;
  m_scale = s.scale;
  m_angle = s.angle;
  m_caption = variables.caption;
}

void CDlgTratt::save(const HatchVariables& v) const {
  setSetupText(v.pattern, m_pattern.c_str());
  setSetupText(v.layer, m_layer.c_str());
  setSetupReal(v.scale, m_scale);
  setSetupReal(v.angle, m_angle);
}

void CDlgTratt::loadSettings3D() { load(kHatch3D); }
void CDlgTratt::saveSettings3D() { save(kHatch3D); }
void CDlgTratt::loadSettingsFloor() { load(kFloorHatch); }
void CDlgTratt::saveSettingsFloor() { save(kFloorHatch); }

void CDlgTratt::DoDataExchange(CDataExchange* dx) {
  CPatternDialog::DoDataExchange(dx);
  DDX_Text(dx, kAngleEdit, m_angle);
  DDX_Text(dx, kLayerEdit, m_layer);
  DDX_Text(dx, kScaleEdit, m_scale);
}

BOOL CDlgTratt::OnInitDialog() {
  SetWindowText(m_caption.c_str());
  return CPatternDialog::OnInitDialog();
}

bool editHatchSettings(bool floor) {
  // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
  ModuleResourceScope resources;
  CDlgTratt dialog;
  floor ? dialog.loadSettingsFloor() : dialog.loadSettings3D();
  if (dialog.DoModal() != IDOK) return false;
  floor ? dialog.saveSettingsFloor() : dialog.saveSettings3D();
  return true;
}

}  // namespace trlv
