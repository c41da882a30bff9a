// What the plan and the room dimensions dialogs share: the layer and the style of the
// dimensions, and two option groups (the dimension line's angle, the openings) whose
// pictures choose the option under them.
#pragma once

#include "uiapi.h"

namespace trlv {

// The drawing variables of one such dialog, by index.
struct DimensionLineVariables {
  int layer;
  int style;
  int angle;
  int openings;
};

class CDimensionLineDialog : public CDialog {
 public:
  static constexpr int kLayerEdit = 1143;
  static constexpr int kStyleCombo = 1457;
  static constexpr int kHorizontalRadio = 1002;
  static constexpr int kOnlyWallsRadio = 1008;

  // [working drawing] The variables into the fields, before the dialog shows.
  virtual void load();
  // [working drawing] The fields into the variables, after the dialog ended with OK.
  virtual void store() const;

 protected:
  // firstPicture: the first of the three angle pictures, followed by the three of the
  // openings.
  CDimensionLineDialog(UINT templateId, const DimensionLineVariables& variables, int firstPicture,
                       CWnd* parent);
  // Fills the style list and selects the style (or the current one) before the fields show.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPicture(UINT id);

 private:
  DimensionLineVariables m_variables;
  int m_firstPicture;
  CComboBox m_styles;
  CString m_layer;
  CString m_style;
  int m_angle = 0;
  int m_openings = 0;
};

}  // namespace trlv
