// The dialog that edits the list of the layers allowed for walls: names are added from an
// edit field (a name already listed, in any case, is refused) and removed with Delete.
#pragma once

#include "core/controls/adv_list_box.h"
#include "core/geometry/string_arrays.h"
#include "uiapi.h"

namespace trlv {

class CDlgLstLayer : public CDialog {
 public:
  static constexpr UINT kTemplateId = 176;
  static constexpr int kLayerList = 1034;
  static constexpr int kAddButton = 1035;
  static constexpr int kNameEdit = 1036;
  static constexpr UINT kLayerExistsString = 1047;

  explicit CDlgLstLayer(CWnd* parent = nullptr)
      : CDlgLstLayer(kTemplateId, kLayerExistsString, parent) {}

  // The names the dialog starts with: a copy of the given ones.
  void setLayers(const StringArray& names) { m_layers = names; }
  // The caller's array becomes the dialog's names in order, each exact repeat left out.
  void getLayers(StringArray& names) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The names become the rows of the list, in list order.
  void OnOK() override;
  void OnAdd();
  DECLARE_MESSAGE_MAP()

  // The same editor on another template with the same controls; existsString is the message
  // of a name already listed.
  CDlgLstLayer(UINT templateId, UINT existsString, CWnd* parent)
      : CDialog(templateId, parent), m_existsString(existsString) {}
  const StringArray& names() const { return m_layers; }

 private:
  CAdvListBox m_list;
  CString m_name;
  StringArray m_layers;
  UINT m_existsString;
};

}  // namespace trlv
