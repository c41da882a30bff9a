// Page 1 of the options sheet: how walls and openings are drawn and inserted, in 2D and 3D.
#pragma once

#include "core/controls/color_static.h"
#include "options/sheet/options_page.h"
#include "options/sheet/setup_fields.h"

namespace trlv {

class CDLGPREFM3D : public COptionsPage {
 public:
  static constexpr UINT kTemplateId = 262;
  static constexpr int kWallTopCheck = 1034;
  static constexpr int kWallTopColourButton = 1152;
  static constexpr int kWallTopSwatch = 1154;
  static constexpr int kCommonPrefixCheck = 1237;

  CDLGPREFM3D();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnableRules();
  void OnWallTopColour();
  DECLARE_MESSAGE_MAP()

 private:
  void enableByChecks();
  void showColour();

  SetupFieldSet m_fields;
  CadvColorStatic m_swatch;
  int m_wallTopColour = 0;  // a host colour index
};

}  // namespace trlv
