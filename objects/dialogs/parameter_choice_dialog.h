// "Parameter selection": the user ticks, among a source object's user-assigned parameters,
// those whose values are carried to the objects picked next.
#pragma once

#include "objects/parameters/parameters.h"
#include "uiapi.h"

namespace trlv {

class CDLG_APROPPAR : public CDialog {
 public:
  static constexpr UINT kTemplateId = 263;
  static constexpr int kList = 1232;
  static constexpr int kSelectAll = 1233;
  static constexpr int kRemoveAll = 1234;

  explicit CDLG_APROPPAR(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // The records shown, not owned; set before the modal run. OK sets the selected byte of
  // each record whose item is selected.
  ParameterList* parameters = nullptr;
  // 1 after Cancel, 0 after OK.
  std::uint8_t cancelled = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnSelectAll();
  void OnRemoveAll();
  DECLARE_MESSAGE_MAP()

 private:
  void selectEvery(BOOL select);
  CListBox m_list;
};

}  // namespace trlv
