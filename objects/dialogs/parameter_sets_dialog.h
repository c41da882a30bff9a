// "Objects Parameters Set": the parameter sets of one definition, their values, new sets from
// the values shown, renames and removals, and the request to insert with a set.
#pragma once

#include <string>

#include "objects/parameters/parameter_rows.h"
#include "uiapi.h"

namespace trlv {

class CDlgTipologie : public CDialog {
 public:
  static constexpr UINT kTemplateId = 197;
  static constexpr int kPicture = 1374;
  static constexpr int kSetCombo = 1065;
  static constexpr int kRemove = 1052;
  static constexpr int kSetName = 1067;
  static constexpr int kNew = 3;
  static constexpr int kRows = 1066;
  static constexpr int kApply = 7;
  static constexpr int kNewValue = 1068;
  static constexpr int kParameterLabel = 1069;
  static constexpr int kInsert = 1202;
  static constexpr UINT kCannotRemoveString = 1055;
  static constexpr UINT kCannotAssignString = 1056;
  static constexpr UINT kNameColumnString = 1057;
  static constexpr UINT kValueColumnString = 1058;
  static constexpr UINT kNewValueColumnString = 1059;
  static constexpr UINT kSetExistsString = 1060;

  explicit CDlgTipologie(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // "Last insert parameters" from the user-assigned parameters, then every TYPO set with
  // every value it holds, each arranged for the sets editor.
  void setupFromContext(const ObjectContext& context);

  std::string objectName;  // names the pictures; set before the modal run
  // After IDOK.
  CArrayTipologie sets;
  std::int32_t insertRequested = 0;
  std::string chosenSetName;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSetChanged();
  void OnRowChanged(NMHDR* header, LRESULT* result);
  void OnNewValueTyped();
  void OnApply();
  void OnNewSet();
  void OnRemove();
  void OnInsert();
  void OnPicture();
  DECLARE_MESSAGE_MAP()

 private:
  void showChosenSet();
  // The values of the list read into the rows of the set by their type letters.
  void readValues(CTipologia& set);
  std::string chosenName() const;
  CComboBox m_setCombo;
  CListCtrl m_rows;
  CEdit m_newValue;
  CStatic m_parameterLabel;
  CStatic m_picture;
  CString m_setNameText;
  CString m_newValueText;
  HBITMAP m_bitmap = nullptr;

 public:
  ~CDlgTipologie() override;
};

}  // namespace trlv
