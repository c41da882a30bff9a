// "Hatch 3D", the settings of the 3D hatch and of the floor hatch: pattern, layer key, scale
// and rotation angle, each command with its own four drawing variables and its own caption.
#pragma once

#include <string>

#include "utilities/hatch/pattern_dialog.h"

namespace trlv {

// The indexes of a hatch command's drawing variables, and its dialog caption.
struct HatchVariables {
  int pattern, layer, scale, angle;
  const char* caption;
};

class CDlgTratt : public CPatternDialog {
 public:
  static constexpr UINT kTemplateId = 170;
  static constexpr int kAngleEdit = 101;
  static constexpr int kLayerEdit = 107;
  static constexpr int kScaleEdit = 1026;

  CDlgTratt() : CPatternDialog(kTemplateId) {}

  // [working drawing] The variables of the 3D hatch into the dialog (caption "3D Hatch"), and
  // back.
  void loadSettings3D();
  void saveSettings3D();
  // [working drawing] The same for the floor hatch (caption "Floor Hatch").
  void loadSettingsFloor();
  void saveSettingsFloor();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  void load(const HatchVariables& variables);
  void save(const HatchVariables& variables) const;

  double m_angle = 0.0;
  CString m_layer;
  double m_scale = 0.0;
  std::string m_caption;
};

// The settings of a hatch as its drawing variables hold them.
struct HatchSettings {
  std::string pattern;
  std::string layer;
  double scale = 0.0;
  double angle = 0.0;
};

// [in a command] Opens the dialog with the module's resources on the settings of the 3D hatch,
// or with floor of the floor hatch, and stores them on OK; false when it was cancelled.
bool editHatchSettings(bool floor);

// [working drawing] The four variables of the 3D hatch, and of the floor hatch.
HatchSettings hatch3DSettings();
HatchSettings floorHatchSettings();

}  // namespace trlv
