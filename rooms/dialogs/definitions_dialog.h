// "Room labels": the list of the room label definitions, with their pictures, to add, copy,
// modify and remove them.
#pragma once

#include <string>

#include "rooms/label_definitions.h"
#include "uiapi.h"

namespace trlv {

class CDlgGestEti : public CDialog {
 public:
  static constexpr UINT kTemplateId = 143;
  static constexpr int kNameList = 1001;
  static constexpr int kPicture = 1374;
  static constexpr int kAddButton = 5;
  static constexpr int kCopyButton = 1065;
  static constexpr int kModifyButton = 1053;
  static constexpr int kRemoveButton = 1052;
  static constexpr UINT kNameUsedString = 1032;

  explicit CDlgGestEti(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgGestEti() override;

  void setSelectedName(const std::string& name) { m_selected = name; }

  CArrayUnitaAmb definitions;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSelectionChange();
  void OnPicture();
  void OnAdd();
  void OnCopy();
  void OnModify();
  void OnRemove();
  DECLARE_MESSAGE_MAP()

 private:
  // Runs "Room labels definition" until Cancel or a name no other definition has (the one at
  // index keeps its own name); true when confirmed.
  bool editUntilNameFree(CArrayDefEti& definition, int index);
  // Appends the definition and lists its name, selected.
  void append(const CArrayDefEti& definition);
  void selectRow(int row);
  void showPicture();

  CListBox m_names;
  CStatic m_picture;
  CString m_selected;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
