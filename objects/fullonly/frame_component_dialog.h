// "Frame component": the layer (or "EMPTY" for a hole), thickness, distance and display flags
// of a frame component label; OK keeps them in the label and in the drawing variables.
#pragma once

#include "core/controls/num_edit.h"
#include "objects/fullonly/frame_label.h"
#include "uiapi.h"

namespace trlv {

class CDIAG_INFISSI : public CDialog {
 public:
  static constexpr UINT kTemplateId = 267;
  static constexpr int kLayerCombo = 1258;
  static constexpr int kThicknessEdit = 1030;
  static constexpr int kDistanceEdit = 1249;
  static constexpr int kShowDimsCheck = 1250;
  static constexpr int kShowAreaCheck = 1348;

  explicit CDIAG_INFISSI(CINFISSIETI& label, CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CINFISSIETI& m_label;
  CString m_layer;
  double m_thickness = 0.0;
  double m_distance = 0.0;
  int m_showDims = 0;
  int m_showArea = 0;
  CComboBox m_layers;
  CadvNumEdit m_thicknessEdit, m_distanceEdit;
};

// [in a command] The dialog on the label with the module's resources; false when cancelled.
bool editFrameComponent(CINFISSIETI& label);

}  // namespace trlv
