// "Shade options": where the light of the cast shadows comes from, how their hatches are
// filled, and the layers that take no part in them. Shown from the drawing when it opens;
// only OK writes the drawing variables and the list of excluded layers.
#pragma once

#include "core/controls/adv_list_box.h"
#include "uiapi.h"
#include "utilities/hatch/pattern_preview.h"

namespace trlv {

class DLG_COMBREPREF : public CDialog {
 public:
  static constexpr UINT kTemplateId = 288;
  static constexpr int kPatternEdit = 105;
  static constexpr int kExcludedList = 1318;
  static constexpr int kColoursCheck = 1319;
  static constexpr int kFillingsCheck = 1320;
  static constexpr int kPatternButton = 1321;
  static constexpr int kWildcardEdit = 1323;
  static constexpr int kAddButton = 1324;
  static constexpr int kHorizontalEdit = 1325;
  static constexpr int kElevationEdit = 1326;
  static constexpr int kRotationEdit = 1327;
  static constexpr int kScaleEdit = 1328;
  static constexpr int kGradientCheck = 1329;
  static constexpr int kNoteLabel = 1352;
  static constexpr int kPreview = 1374;
  static constexpr UINT kLayerExistsString = 1047;

  explicit DLG_COMBREPREF(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPatternLeft();
  void OnGradient();
  void OnAdd();
  void OnPattern();
  DECLARE_MESSAGE_MAP()

 private:
  void readVariables();
  void enablePatternControls();
  void writeExcludedLayers();
  void writeVariables() const;

  CString m_note;
  CString m_newWildcard;
  CString m_pattern;
  int m_gradient = 0;
  int m_differentColours = 0;
  int m_createFillings = 0;
  double m_scale = 1.0;
  double m_rotation = 0.0;
  double m_horizontal = 0.0;  // the light's angle in plan from the x axis, degrees
  double m_elevation = 0.0;   // the light's angle above the plan, degrees
  CAdvListBox m_excluded;
  PatternPreview m_preview;
};

}  // namespace trlv
