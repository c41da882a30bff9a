// The dialog the toolkit's tests drive: every kind of control, data exchange, handlers.
#pragma once

#include <string>
#include <vector>

#include "uiapi.h"

namespace trlvhost {

// A list box whose Delete key removes the selected rows.
class DeletingListBox : public CListBox {
 public:
  int VKeyToItem(UINT key, UINT caretIndex) override;
};

class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(100) {}

  CString name = "first";
  int count = 3;
  int comboIndex = 0;
  CString editCombo;
  int important = 0;
  int position = 1;
  std::vector<std::string> rows;  // the list box rows after OK
  std::vector<std::string> events;
  DeletingListBox listBox;
  CListCtrl listView;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAdd();
  void OnComboChange();
  void OnListChange();
  void OnNameKillFocus();
  void OnItemChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};

}  // namespace trlvhost
