// The options dialogs of the hip and gable roofs ("Hip roof", "Gable roof"): the roof slab
// settings, the slopes shown in percent or in degrees, and the half-hips of the gable roof.
#pragma once

#include <vector>

#include "coverings/editing/covering_options_dialog.h"

namespace trlv {

// A covering options dialog whose slopes are shown in degrees while "Slope in &decimal
// degrees" is on and stored in percent.
class CDlgRoofOptions : public CDlgCoveringOptions {
 public:
  static constexpr int kDegreesCheck = 1033;

  void loadSettings() override;
  void saveSettings() override;

 protected:
  CDlgRoofOptions(UINT templateId, std::vector<OptionField> fields, int idleMode, std::vector<int> slopes);
  void OnDegrees();
  DECLARE_MESSAGE_MAP()

 private:
  std::vector<int> m_slopes;
  bool m_degreesShown = false;  // the slope texts are in degrees
};

// "Hip roof": "&Points", "&External" and "&Contour" give the input modes 0, 1 and 2; Enter
// leaves the mode that does nothing.
class CDlgTPAD : public CDlgRoofOptions {
 public:
  static constexpr UINT kTemplateId = 109;
  CDlgTPAD();

 protected:
  void OnPoints() { closeWithMode(0); }
  void OnExternal() { closeWithMode(1); }
  void OnContour() { closeWithMode(2); }
  DECLARE_MESSAGE_MAP()
};

// "Gable roof": OK goes on. "&Create front slabs" enables the half-hip settings, of which
// "F&orce eaves width" chooses the eave width or the eave elevation.
class CDlgTCAP : public CDlgRoofOptions {
 public:
  static constexpr UINT kTemplateId = 151;
  static constexpr int kHalfHipsCheck = 1029, kByWidthCheck = 1030, kWidthEdit = 110, kElevationEdit = 111,
                       kFrontSlopeEdit = 112;
  CDlgTCAP();

 protected:
  BOOL OnInitDialog() override;
  void OnHalfHips();
  DECLARE_MESSAGE_MAP()
};

}  // namespace trlv
