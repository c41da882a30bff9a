// The wall-face hatch settings and the variables behind them.
#include "utilities/hatch/wall_hatch_dialog.h"

#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Carries the wall hatch settings between the drawing's setup variables and the dialog.
// wallHatchSettings is the one reader, used by the command and by loadSettings, so both see the
// same values. The dialog keeps its own copies, which reach the drawing only through saveSettings.
constexpr int kPattern = 60, kAngle = 61, kBottom = 62, kTop = 63, kVariableHeight = 217;  // CSTILETMURO ...
constexpr int kLargestThickness = 4;                                                      // DISCMURO

}  // namespace

WallHatchSettings wallHatchSettings() {
  WallHatchSettings s;
  int variable = 0;
  getSetupText(kPattern, s.pattern);
  getSetupReal(kAngle, s.angle);
  getSetupReal(kBottom, s.bottom);
  getSetupReal(kTop, s.top);
  getSetupInt(kVariableHeight, variable);
  getSetupReal(kLargestThickness, s.largestThickness);
  s.variableHeight = variable != 0;
  return s;
}

void CDlgTMuro::loadSettings() {
  const WallHatchSettings s = wallHatchSettings();
  m_pattern = s.pattern;
  m_angle = s.angle;
  m_bottom = s.bottom;
  m_top = s.top;
  m_variableHeight = s.variableHeight ? 1 : 0;
}

// Writes back the five values the dialog holds; the largest thickness is read with the settings
// but has no field here, so it stays as it was.
void CDlgTMuro::saveSettings() const {
  setSetupText(kPattern, m_pattern.c_str());
  setSetupReal(kAngle, m_angle);
  setSetupReal(kBottom, m_bottom);
  setSetupReal(kTop, m_top);
  setSetupInt(kVariableHeight, m_variableHeight);
}

void CDlgTMuro::DoDataExchange(CDataExchange* dx) {
  CPatternDialog::DoDataExchange(dx);
  DDX_Text(dx, kAngleEdit, m_angle);
  DDX_Text(dx, kBottomEdit, m_bottom);
  DDX_Text(dx, kTopEdit, m_top);
  DDX_Check(dx, kVariableHeightCheck, m_variableHeight);
}

}  // namespace trlv
