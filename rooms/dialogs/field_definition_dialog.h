// "Field definition": one field of a room label definition: its variable, its prompt and,
// for a list field, its values.
#pragma once

#include <string>
#include <vector>

#include "core/controls/adv_list_box.h"
#include "core/controls/invio_edit.h"
#include "uiapi.h"

namespace trlv {

class CDlgRecordEti : public CDialog {
 public:
  static constexpr UINT kTemplateId = 138;
  static constexpr int kValueList = 1001;
  static constexpr int kAddButton = 5;
  static constexpr int kValueEdit = 101;
  static constexpr int kPromptEdit = 1056;
  static constexpr int kListCheck = 1057;
  static constexpr int kTokenCombo = 1059;
  static constexpr int kFirstVariable = 70;
  static constexpr int kLastVariable = 84;

  explicit CDlgRecordEti(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  CString prompt;
  int isList = 0;
  CString token;
  CString typedValue;
  // After OK: the list box's entries in their (alphabetical) order.
  std::vector<std::string> values;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnListCheck();
  void OnAdd();
  DECLARE_MESSAGE_MAP()

 private:
  // The value list, its edit and "Add" are enabled only for a list field.
  void enableListControls();

  CComboBox m_tokens;
  CAdvListBox m_list;
  CAdvInvioEdit m_valueEdit;
};

}  // namespace trlv
