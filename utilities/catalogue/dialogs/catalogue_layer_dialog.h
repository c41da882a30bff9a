// "Layer in the drawing": the layers of the drawing, to choose the one a block goes on.
#pragma once

#include "core/geometry/string_arrays.h"
#include "uiapi.h"

namespace trlv {

class CDlgCatBlocchiLayer : public CDialog {
 public:
  static constexpr UINT kTemplateId = 218;
  static constexpr int kLayerList = 1131;

  explicit CDlgCatBlocchiLayer(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  StringArray names;  // filled by the caller, shown in order
  int chosen = 0;     // after IDOK: the index of the chosen name, -1 for none

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox m_list;
};

// [in a command] Runs the dialog on the drawing's layers: true and the chosen name on OK.
bool chooseDrawingLayer(CWnd* parent, std::string& layer);

}  // namespace trlv
