// The opening details dialog: which 2D details (dimension text, sill elevation, dimension
// midline, code tag, encumbrance) new openings get, kept in the drawing's flag word, and which
// the selected openings are rebuilt with.
#pragma once

#include "objects/regeneration/regenerate_object.h"
#include "uiapi.h"

namespace trlv {

class CopzAper : public CDialog {
 public:
  static constexpr UINT kTemplateId = 220;
  static constexpr int kDimensionTextCheck = 1138;
  static constexpr int kEncumbranceCheck = 1139;
  static constexpr int kCodeTagCheck = 1140;
  static constexpr int kSillElevationCheck = 1141;
  static constexpr int kMidlineCheck = 1142;
  static constexpr int kApplyButton = 3;
  static constexpr int kBothButton = 4;

  explicit CopzAper(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  // After the dialog: whether the selected openings are to be rebuilt, and with which values
  // of parameters 10001 to 10005.
  bool applyRequested() const { return m_apply; }
  const SectionStateValues& states() const { return m_states; }

 protected:
  BOOL OnInitDialog() override;
  // Stores the preference and closes.
  void OnOK() override;
  void OnApply();
  void OnBoth();
  void OnDimensionText();
  void OnSillElevation();
  DECLARE_MESSAGE_MAP()

  // [working drawing] The flag word rewritten from the check boxes: its bits 0x1 and 0x20
  // kept, the five detail bits set as ticked, every other bit cleared.
  void setOpeningDetailFlags();

 private:
  void takeStates();

  bool m_apply = false;
  SectionStateValues m_states;
};

}  // namespace trlv
