// "Options for vertices dimensioning": the layer and the style of the vertex dimensions
// (those of the plan dimensions), read when the dialog opens and written by its OK.
#pragma once

#include "uiapi.h"

namespace trlv {

class CDlgQV : public CDialog {
 public:
  static constexpr UINT kTemplateId = 346;
  static constexpr int kLayerEdit = 1143;
  static constexpr int kStyleCombo = 1457;

  explicit CDlgQV(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

 protected:
  // Fills the style list, then shows the variables: the list selects the first style that
  // begins with the style variable's text.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // [working drawing] The fields into the variables, then the dialog ends.
  void OnOK() override;

 private:
  CComboBox m_styles;
  CString m_layer;
  CString m_style;
};

}  // namespace trlv
