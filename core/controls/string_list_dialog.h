// The editor of a list of names shared by the dialogs that edit one: the names given before
// the dialog runs fill a sorted list, Delete removes the selected rows, a typed name is added
// unless the list holds it in any case, and OK takes the rows back in list order. Each dialog
// has its own template, message for a name already listed, and getter.
#pragma once

#include "core/controls/adv_list_box.h"
#include "core/geometry/string_arrays.h"
#include "uiapi.h"

namespace trlv {

class CStringListDialog : public CDialog {
 public:
  static constexpr int kNameList = 1034;
  static constexpr int kAddButton = 1035;
  static constexpr int kNameEdit = 1036;

  // The names the dialog starts with: a copy of the given ones.
  void setLayers(const StringArray& names) { m_names = names; }

 protected:
  // existsString: the message of a name already listed.
  CStringListDialog(UINT templateId, UINT existsString, CWnd* parent)
      : CDialog(templateId, parent), m_existsString(existsString) {}

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The names become the rows of the list, in list order.
  void OnOK() override;
  // The typed name added, or refused with the message when the list holds it in any case.
  void OnAdd();
  DECLARE_MESSAGE_MAP()

  const StringArray& names() const { return m_names; }

 private:
  CAdvListBox m_list;
  CString m_name;
  StringArray m_names;
  UINT m_existsString;
};

}  // namespace trlv
