// Page 3 of the options sheet: the drawing unit, stairs and parametric objects, and the
// layers of stairs and handrails. A new unit is carried out at once when the sheet applies,
// rescaling every length of the drawing's settings; the pages then show the rescaled values.
#pragma once

#include "options/sheet/options_page.h"
#include "options/sheet/setup_fields.h"

namespace trlv {

class CDlgPrefParam : public COptionsPage {
 public:
  static constexpr UINT kTemplateId = 146;
  static constexpr int kUnitEdit = 1016;
  static constexpr int kFixedPointSizeEdit = 1019;

  CDlgPrefParam();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
  void OnOK() override;
  void OnUnitChange();
  DECLARE_MESSAGE_MAP()

 private:
  SetupFieldSet m_fields;
  SetupFieldSet m_unit;  // read, never written: only the rescaling sets it
  bool m_unitChanged = false;
};

}  // namespace trlv
