// Page 2 of the options sheet: how openings are dimensioned.
#pragma once

#include "options/sheet/options_page.h"
#include "options/sheet/setup_fields.h"

namespace trlv {

class CDlgPrefQuote : public COptionsPage {
 public:
  static constexpr UINT kTemplateId = 142;
  static constexpr int kWindowsLeftRadio = 1032;  // then "Center", "Right"
  static constexpr int kDoorsLeftRadio = 1028;
  static constexpr int kMinimumValueEdit = 1025;
  static constexpr int kMoveIfLessEdit = 1027;
  static constexpr int kTextStyleEdit = 1082;

  CDlgPrefQuote();

  // The two text alignments (0 left, 1 centre, 2 right) packed as one drawing variable.
  // An alignment without a choice counts as left.
  static int packAlignments(int doors, int windows) {
    return 10 * (doors < 0 ? 0 : doors) + (windows < 0 ? 0 : windows);
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  void OnOK() override;

 private:
  SetupFieldSet m_fields;
  int m_windowsAlignment = 0;
  int m_doorsAlignment = 0;
  CString m_textStyle;
};

}  // namespace trlv
