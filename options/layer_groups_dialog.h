// The dialog of the layer groups the object engine generates and does not generate: two
// lists of wildcard patterns stored in the drawing's record, and a button to store them and
// ask for every object to be rebuilt.
#pragma once

#include "core/controls/adv_list_box.h"
#include "core/controls/invio_edit.h"
#include "uiapi.h"

namespace trlv {

class CDlgGenGruppi : public CDialog {
 public:
  static constexpr UINT kTemplateId = 134;
  static constexpr int kGenerateList = 1033;
  static constexpr int kDontGenerateList = 1034;
  static constexpr int kGenerateEdit = 101;
  static constexpr int kDontGenerateEdit = 102;
  static constexpr int kAddGenerate = 3;
  static constexpr int kAddDontGenerate = 5;
  static constexpr int kRegen = 1085;

  explicit CDlgGenGruppi(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // Set when the dialog was closed with "&Regen".
  bool regenRequested = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // The rows of both lists stored, each exact repeat left out.
  void OnOK() override;
  void OnAddGenerate();
  void OnAddDontGenerate();
  void OnRegen();
  DECLARE_MESSAGE_MAP()

 private:
  CAdvListBox m_generate;
  CAdvListBox m_dontGenerate;
  CAdvInvioEdit m_generateEdit;
  CAdvInvioEdit m_dontGenerateEdit;
};

}  // namespace trlv
