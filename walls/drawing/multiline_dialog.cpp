// The multiline options dialog.
#include "walls/drawing/multiline_dialog.h"

#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Carries three lengths between the setup record, the dialog's members and its edit boxes. load
// fills the members before the dialog opens, DoDataExchange moves them to and from the edit boxes,
// and save stores the members afterwards.
constexpr int kDistanceVar = 84;  // DLINEDISTE
constexpr int kMinimumVar = 85;   // DLINEMSPES
constexpr int kMaximumVar = 86;   // DLINEMASPE

}  // namespace

void CDlgDMuri::load() {
  getSetupReal(kDistanceVar, distance);
  getSetupReal(kMinimumVar, minimum);
  getSetupReal(kMaximumVar, maximum);
}

void CDlgDMuri::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kDistanceEdit, distance);
  DDX_Text(dx, kMinimumEdit, minimum);
  DDX_Text(dx, kMaximumEdit, maximum);
}

void CDlgDMuri::save() const {
  setSetupReal(kDistanceVar, distance);
  setSetupReal(kMinimumVar, minimum);
  setSetupReal(kMaximumVar, maximum);
}

}  // namespace trlv
