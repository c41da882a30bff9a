// "Object substitution": for each user-assigned parameter of the object that replaces others,
// whether its value is inherited from a parameter of the replaced object or given here.
#pragma once

#include <string>

#include "objects/parameters/param_set_choice.h"
#include "objects/parameters/parameter_rows.h"
#include "uiapi.h"

namespace trlv {

// The first row whose description is exactly the text; -1 when none.
int findByDescription(const CArrayInfoParametri& rows, const std::string& description);

class CDlgSostituisci : public CDialog {
 public:
  static constexpr UINT kTemplateId = 199;
  static constexpr int kAssociate = 3;
  static constexpr int kInheritAll = 4;
  static constexpr int kSetCombo = 1065;
  static constexpr int kOldList = 1067;
  static constexpr int kValue = 1068;
  static constexpr int kParameterLabel = 1069;
  static constexpr int kNewList = 1071;
  static constexpr int kDisplayNew = 1072;
  static constexpr int kNewLabel = 1073;
  static constexpr int kOldLabel = 1074;
  static constexpr int kPicture = 1374;
  static constexpr UINT kNewObjectString = 1061;
  static constexpr UINT kOldObjectString = 1062;
  static constexpr const char* kInheritedMarker = "<<---------";
  static constexpr const char* kAssociatedMarker = "--------->>";

  explicit CDlgSostituisci(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}
  ~CDlgSostituisci() override;

  // The new object's sets, "Last insert parameters" first, each row inheriting what its
  // record's workIndex names.
  void setupFromContext(const ObjectContext& context);
  // The replaced object's parameters as the choice holds them, "%" worded by its position.
  void loadOldParameters(const ParamSetChoice& choice);
  // After IDOK: the new rows as the choice's records, each record's workIndex the number of
  // the old parameter it inherits (-1 none); a named set chosen is stored with the changed
  // flag and inherits nothing.
  void storeResult(ParamSetChoice& choice) const;

  std::string newName;  // definition files of the new and the replaced object
  std::string oldName;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSetChanged();
  void OnAssociate();
  void OnInheritAll();
  void OnNewItemChanged(NMHDR* header, LRESULT* result);
  void OnValueTyped();
  void OnDisplayNew();
  void OnPicture();
  DECLARE_MESSAGE_MAP()

 private:
  void setLabel(int id, UINT format, const std::string& name);
  void showPicture();
  void loadChosenSet();
  // The new row of the item inherits from the old row of the old item.
  void associate(int newItem, int oldItem);
  void dropAssociations();
  void refreshOldMarkers();
  std::string shownName() const;

  std::int32_t displayNew = 1;
  CArrayTipologie sets;
  std::int32_t chosenSet = 0;
  CArrayInfoParametri oldRows;
  CArrayInfoParametri newRows;

  CListCtrl m_oldList;
  CListCtrl m_newList;
  CComboBox m_setCombo;
  CStatic m_parameterLabel;
  CEdit m_valueText;
  CStatic m_picture;
  HBITMAP m_bitmap = nullptr;
};

}  // namespace trlv
