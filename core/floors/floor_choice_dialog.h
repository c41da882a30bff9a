// The dialog that lets the user choose the floor to transfer among the floors that have
// objects: their elevation texts in a sorted list, the first one selected.
#pragma once

#include <string>
#include <vector>

#include "uiapi.h"

namespace trlv {

class CDlgTraslap1 : public CDialog {
 public:
  static constexpr UINT kTemplateId = 203;
  static constexpr int kFloorList = 1078;

  explicit CDlgTraslap1(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  std::vector<std::string> texts;  // the elevation texts shown
  CString chosen;                  // the text selected, after OK

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  CListBox m_list;
};

}  // namespace trlv
