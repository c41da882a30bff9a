// "Wall hatch", the settings of the wall-face hatch: pattern, rotation angle, bottom and top
// heights above the wall base, and whether the top follows the coverings.
#pragma once

#include <string>

#include "utilities/hatch/pattern_dialog.h"

namespace trlv {

class CDlgTMuro : public CPatternDialog {
 public:
  static constexpr UINT kTemplateId = 171;
  static constexpr int kAngleEdit = 101;
  static constexpr int kBottomEdit = 103;
  static constexpr int kTopEdit = 104;
  static constexpr int kVariableHeightCheck = 1236;

  CDlgTMuro() : CPatternDialog(kTemplateId) {}

  // [working drawing] The five variables into the dialog, and back.
  void loadSettings();
  void saveSettings() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  double m_angle = 0.0;
  double m_bottom = 0.0;
  double m_top = 0.0;
  int m_variableHeight = 0;
};

// The settings of the wall-face hatch as the drawing variables hold them.
struct WallHatchSettings {
  std::string pattern;
  double angle = 0.0;
  double bottom = 0.0;
  double top = 0.0;
  bool variableHeight = false;
  double largestThickness = 0.0;  // DISCMURO
};

// [working drawing]
WallHatchSettings wallHatchSettings();

}  // namespace trlv
