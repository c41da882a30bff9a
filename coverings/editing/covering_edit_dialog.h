// The covering editors' dialogs "Roof edit" (slabs, roof slabs, roof pitches, girders) and
// "Profile edit" (Z-profiles): the covering's properties, and the buttons that close the
// dialog with an editing action. OK and the buttons whose action needs the new properties
// store the edited values; the other action buttons close it with the values as given.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/controls/num_edit.h"
#include "uiapi.h"

namespace trlv {

// The properties both dialogs show. The slope is in percent (shown in degrees while the
// drawing variable PENDINGRADI is set); soffit is the base elevation of a horizontal one.
struct CoveringEditValues {
  std::string prefix;
  bool hideApprox = false;
  int key = 0;  // edge key 0-3 ("Roof edit" only)
  double slope = 0.0;
  double soffit = 0.0;
  double thickness = 0.0;
  bool floorLinked = false;
  bool lines2D = false;
  bool ignoreWalls = false;  // "Roof edit" only
};

class CDlgCoveringEdit : public CDialog {
 public:
  static constexpr int kSlopeEdit = 1043;
  static constexpr int kSoffitEdit = 1042;
  static constexpr int kThicknessEdit = 1044;
  static constexpr int kLayerEdit = 107;
  static constexpr int kHideCheck = 1046;
  static constexpr int kFloorCheck = 1027;
  static constexpr int k2dCheck = 1031;
  static constexpr int kChangeSlopeButton = 4;

  // One action button: its action and whether it stores the edited values.
  struct ActionButton {
    int control;
    int action;
    bool stores;
  };

  CDlgCoveringEdit(const CDlgCoveringEdit&) = delete;
  CDlgCoveringEdit& operator=(const CDlgCoveringEdit&) = delete;

  // [working drawing] Before DoModal; reads PENDINGRADI.
  void setValues(const CoveringEditValues& values);
  void getValues(CoveringEditValues& values) const;
  // A horizontal covering edits its soffit, a sloped one its slope.
  void setHorizontal(bool horizontal) { m_horizontal = horizontal; }
  int action() const { return m_action; }

 protected:
  CDlgCoveringEdit(UINT templateId, std::vector<ActionButton> buttons, std::vector<int> horizontalOnly);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnActionButton(UINT id);
  DECLARE_MESSAGE_MAP()

  CoveringEditValues m_values;

 private:
  std::vector<ActionButton> m_buttons;
  std::vector<int> m_horizontalOnly;  // enabled only for a horizontal covering
  std::array<CadvNumEdit, 3> m_numbers;
  CString m_slope, m_soffit, m_thickness, m_prefix;
  int m_hide = 0, m_floor = 0, m_2d = 0;
  bool m_degrees = false;
  bool m_horizontal = true;
  int m_action = 0;
};

// "Roof edit" with the edge key and the ignore variable height walls flag.
class CDlgEcop : public CDlgCoveringEdit {
 public:
  static constexpr UINT kTemplateId = 157;
  static constexpr int kFirstKeyRadio = 1030;
  static constexpr int kFirstKeyPicture = 1038;
  static constexpr int kIgnoreWallsCheck = 1203;
  CDlgEcop();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnKeyPicture(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_ignoreWalls = 0;
};

// "Profile edit".
class CDlgEProfz : public CDlgCoveringEdit {
 public:
  static constexpr UINT kTemplateId = 316;
  CDlgEProfz();
};

}  // namespace trlv
