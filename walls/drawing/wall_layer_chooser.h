// The wall-layer chooser: lists the layers allowed for walls (their own names, or their 3D
// layer names) and ends as soon as the user selects one.
#pragma once

#include <cstdint>
#include <string>

#include "uiapi.h"

namespace trlv {

class CDlgSelezLayer : public CDialog {
 public:
  static constexpr UINT kTemplateId = 345;
  static constexpr int kLayerList = 1452;

  explicit CDlgSelezLayer(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // True (the default) lists the wall layers' own names, with the current wall layer
  // selected; false lists their 3D layer names.
  void setList2D(bool list2D) { m_list2D = list2D ? 1 : 0; }
  // The layer chosen; empty unless the dialog ended with OK.
  const CString& chosenLayer() const { return m_chosen; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter chooses nothing: only a selection ends the dialog with OK.
  void OnOK() override;
  void OnSelectionChange();
  DECLARE_MESSAGE_MAP()

 private:
  void fillList(const std::string& currentLayer);

  CString m_chosen;
  std::int32_t m_list2D = 1;
  CListBox m_list;
};

}  // namespace trlv
