// The railing settings dialog.
#include "coverings/fullonly/railing_dialog.h"

#include <strings.h>

#include "adsapi.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "coverings/editing/covering_options_dialog.h"
#include "coverings/profiles/profile_variables.h"

namespace trlv {

const char* const kPitchNotPositiveMessage = "Blocks wheelbase must be greater then zero";

namespace {

constexpr const char* kProgramPrefix = "trlv";  // also covers "trlvascd" and "trlvascs"
constexpr const char* kOriginBlock = "_origin";

// The count 4 is the length of kProgramPrefix and has to change with it. "TRLVASCD1" matches and
// is refused, while "trl" ends too soon to match and is accepted.
bool placeable(const std::string& name) {
  return !name.empty() && name[0] != '*' && strcasecmp(name.c_str(), kOriginBlock) != 0 &&
         strncasecmp(name.c_str(), kProgramPrefix, 4) != 0;
}

}  // namespace

std::vector<std::string> placeableBlockNames() {
  std::vector<std::string> names;
  // The argument 1 rewinds the block table and 0 moves on from there, so another walk of the same
  // table inside this loop would disturb it. Each reset frees the previous record, and a null
  // result ends the walk.
  for (ResbufPtr row(acdbTblNext("BLOCK", 1)); row; row.reset(acdbTblNext("BLOCK", 0))) {
    for (const resbuf* g = row.get(); g != nullptr; g = g->rbnext) {
      // Group 2 holds the block name. It is copied into a std::string, so it outlives the record
      // that owns the characters.
      if (g->restype == 2 && placeable(g->resval.rstring)) names.push_back(g->resval.rstring);
    }
  }
  return names;
}

void CDLGGENRS::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kApproximation, approximation);
  DDX_Text(dx, kLayer, layer);
  // Must follow the layer's DDX_Text: when saving, the member holds the typed name only after that
  // transfer.
  ValidateLayerNameField(dx, layer);
  DDX_Text(dx, kEndDistance, endDistance);
  DDX_CBString(dx, kBlockCombo, blockName);
  DDX_Check(dx, kOnFloor, onFloor);
  DDX_Control(dx, kBlockCombo, blocks);
  DDX_Text(dx, kPitch, pitch);
}

BOOL CDLGGENRS::OnInitDialog() {
  std::string text;
  getSetupReal(var::kArcsApproximation, approximation);
  getSetupText(var::kRailingLayer, text);
  layer = text;
  getSetupReal(var::kRailingEndDistance, endDistance);
  getSetupText(var::kRailingBlock, text);
  getSetupInt(var::kRailingOnFloor, onFloor);
  getSetupReal(var::kRailingPitch, pitch);
  blockName.clear();
  // The base call transfers the members to the controls and attaches the combo to blocks. The
  // variables must therefore be read before it, and the list can be filled only after it.
  CDialog::OnInitDialog();
  for (const std::string& name : placeableBlockNames()) blocks.AddString(name.c_str());
  const int row = blocks.FindStringExact(-1, text.c_str());
  if (row >= 0) blocks.SetCurSel(row);
  return TRUE;
}

void CDLGGENRS::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Tested before the first store, so a refused pitch, 0 included, leaves every drawing variable
  // as it was and the dialog open.
  if (pitch <= 0.0) {
    (void)AfxMessageBox(kPitchNotPositiveMessage);  // OK is the only answer
    return;
  }
  setSetupText(var::kRailingBlock, blockName);
  setSetupText(var::kRailingLayer, layer);
  setSetupReal(var::kRailingPitch, pitch);
  setSetupReal(var::kRailingEndDistance, endDistance);
  setSetupReal(var::kArcsApproximation, approximation);
  setSetupInt(var::kRailingOnFloor, onFloor != 0 ? 1 : 0);
  EndDialog(IDOK);
}

bool showRailingSettings() {
  CDLGGENRS dialog;
  // Has to stay alive through DoModal, which is where the dialog template is loaded.
  ModuleResourceScope resources;
  return dialog.DoModal() == IDOK;
}

}  // namespace trlv
