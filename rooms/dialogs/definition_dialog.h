// "Room labels definition": one room label definition, its name, caption and fields, with a
// preview of the room form it gives.
#pragma once

#include "rooms/label_definitions.h"
#include "uiapi.h"

namespace trlv {

class CDlgDefEtichette : public CDialog {
 public:
  static constexpr UINT kTemplateId = 137;
  static constexpr int kFieldList = 1001;
  static constexpr int kCaptionEdit = 101;
  static constexpr int kNameEdit = 102;
  static constexpr int kAddButton = 5;
  static constexpr int kRemoveButton = 1052;
  static constexpr int kModifyButton = 1053;
  static constexpr int kPreviewButton = 1054;
  static constexpr UINT kVariableUsedString = 1027;
  static constexpr UINT kFirstColumnString = 1028;

  explicit CDlgDefEtichette(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  CArrayDefEti definition;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnAdd();
  void OnRemove();
  void OnModify();
  void OnPreview();
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  // True when a field other than the one at index (-1: any) has the token.
  bool tokenUsed(const std::string& token, int index) const;
  // Runs "Field definition" on the field; true when it was confirmed with OK.
  bool editField(CDefEti& field);
  void showRow(int row, const CDefEti& field, bool insert);
  int selectedRow() const;

  CListCtrl m_fields;
  CString m_name;
  CString m_caption;
};

}  // namespace trlv
