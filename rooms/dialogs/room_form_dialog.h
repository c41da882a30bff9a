// "Room definition": the form the user fills in when labelling a room, built at run time
// from one label definition, one row per field: a label, and an edit box for a free-text
// field or a combo box of its values for a list field. Variable 71 is the check box at the
// top; variable 70 is left out when the height does not come from the definition.
#pragma once

#include <array>
#include <vector>

#include "core/controls/num_edit.h"
#include "rooms/label_definitions.h"
#include "uiapi.h"

namespace trlv {

class CDlgEtichetta : public CDialog {
 public:
  static constexpr UINT kTemplateId = 139;
  static constexpr int kRowCount = 20;
  static constexpr std::array<int, kRowCount> kLabels{1060, 1061, 1062, 1064, 1065, 1066, 1067,
                                                       1068, 1069, 1070, 1071, 1072, 1073, 1074,
                                                       1075, 1076, 1077, 1078, 1079, 1080};
  static constexpr std::array<int, kRowCount> kEdits{153, 154, 155, 156, 157, 158, 159,
                                                      160, 161, 162, 163, 164, 165, 166,
                                                      167, 168, 169, 170, 171, 172};
  static constexpr std::array<int, kRowCount> kCombos{1063, 1081, 1082, 1091, 1092, 1093, 1094,
                                                       1095, 1096, 1097, 1083, 1084, 1085, 1098,
                                                       1099, 1100, 1101, 1102, 1103, 1104};
  static constexpr int kNonLivingCheck = 1151;
  static constexpr int kLeaderCheck = 1206;
  static constexpr std::array<int, 3> kFixedChecks{1365, 1366, 1367};
  static constexpr std::array<int, 3> kFixedEdits{1368, 1369, 1370};
  static constexpr int kDetailsButton = 1371;
  static constexpr int kHeightVariable = 70;
  static constexpr int kNonLivingVariable = 71;
  // Layout in dialog pixels.
  static constexpr int kMargin = 10;
  static constexpr int kFirstRowBelowCheck = 35;
  static constexpr int kRowStep = 25;
  static constexpr int kLabelDrop = 3;
  static constexpr int kButtonsBelow = 20;
  static constexpr int kDetailsBelow = 60;
  static constexpr int kBottomSpace = 120;
  static constexpr int kDetailsGrowth = 90;

  explicit CDlgEtichetta(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  CArrayDefEti definition;
  int drawLeader = 0;
  std::array<int, 3> fixedFlags{};
  std::array<double, 3> fixedValues{};
  bool heightFromDefinition = true;
  bool detailsShown = false;
  int width = 0;
  int height = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDetails();
  void OnFixedCheck(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // A field shown in a row and the input control it was given.
  struct Row {
    std::size_t field;
    int input;
  };
  // Places the rows; the bottom of the lowest control placed.
  int layOutRows(int& right);
  void placeButtons(int lastRowBottom);
  void hideAllRows();
  // Puts the field's value into its input control, or reads it back.
  void showValue(const CDefEti& field, int input);
  std::string readValue(int input) const;
  CComboBox* comboOf(int input);
  void showDetails(bool show);
  void enableFixedEdits();
  CRect clientRect(int id) const;
  void move(int id, int x, int y);

  std::vector<Row> m_rows;
  std::array<CadvNumEdit, 3> m_fixedEdits;
  std::array<CComboBox, kRowCount> m_combos;
  CButton m_nonLiving;
  int m_detailsTop = 0;
};

}  // namespace trlv
