// The cornice options dialog.
#include "coverings/profiles/cornice_dialog.h"

#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "coverings/editing/covering_options_dialog.h"
#include "coverings/profiles/profile_variables.h"

namespace trlv {

// Edits the stored cornice options and lets the button that closes the dialog choose the path
// mode. Values go from the drawing variables into the members, through DoDataExchange to the
// controls and back, and are stored only after IDOK.
BEGIN_MESSAGE_MAP(DLG_CORNICIONI, CDialog)
ON_BN_CLICKED(DLG_CORNICIONI::kEntitiesButton, &DLG_CORNICIONI::OnEntities)
ON_BN_CLICKED(DLG_CORNICIONI::kPointsButton, &DLG_CORNICIONI::OnPoints)
ON_BN_CLICKED(DLG_CORNICIONI::kPerimeterButton, &DLG_CORNICIONI::OnPerimeter)
END_MESSAGE_MAP()

void DLG_CORNICIONI::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kApproximation, approximation);
  DDX_Text(dx, kOffset, offset);
  DDX_Text(dx, kLayer, layer);
  // Kept right after the layer's own exchange, as MFC expects of a field check.
  ValidateLayerNameField(dx, layer);
  DDX_Check(dx, kVerticalAxis, verticalAxis);
  DDX_Check(dx, kUniqueBlock, uniqueBlock);
}

void DLG_CORNICIONI::OnEntities() { closeWith(PathMode::Entities); }
void DLG_CORNICIONI::OnPoints() { closeWith(PathMode::Points); }
void DLG_CORNICIONI::OnPerimeter() { closeWith(PathMode::Perimeter); }

void DLG_CORNICIONI::closeWith(PathMode mode) {
  // Set before OnOK, which reads the fields and closes only if they are accepted; after a refusal
  // the next button pressed overwrites the mode.
  pathMode = static_cast<int>(mode);
  OnOK();
}

bool showCorniceOptions(PathMode& mode) {
  DLG_CORNICIONI dialog;
  std::string layer;
  getSetupText(var::kCorniceLayer, layer);
  dialog.layer = layer;
  getSetupReal(var::kArcsApproximation, dialog.approximation);
  getSetupReal(var::kCorniceOffset, dialog.offset);
  getSetupInt(var::kCorniceUniqueBlock, dialog.uniqueBlock);
  getSetupInt(var::kCorniceVerticalAxis, dialog.verticalAxis);
  {
    // The module's resources are needed while the template loads and the dialog runs; the inner
    // block ends that before the values are stored.
    ModuleResourceScope resources;
    if (dialog.DoModal() != IDOK) return false;
  }
  setSetupText(var::kCorniceLayer, dialog.layer);
  setSetupReal(var::kArcsApproximation, dialog.approximation);
  setSetupReal(var::kCorniceOffset, dialog.offset);
  setSetupInt(var::kCorniceUniqueBlock, dialog.uniqueBlock != 0 ? 1 : 0);
  setSetupInt(var::kCorniceVerticalAxis, dialog.verticalAxis != 0 ? 1 : 0);
  mode = static_cast<PathMode>(dialog.pathMode);
  return true;
}

}  // namespace trlv
