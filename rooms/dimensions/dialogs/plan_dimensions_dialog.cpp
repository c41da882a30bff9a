// The plan dimensions dialog.
#include "rooms/dimensions/dialogs/plan_dimensions_dialog.h"

#include "core/records/setup_record.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {
namespace {

// Adds the choice of crossed lines and two confirming buttons to the shared dimension line dialog,
// which handles the plan variables named here. load, store and DoDataExchange each run the base
// version first and then treat m_lines.
constexpr DimensionLineVariables kVariables{dimvar::kPlanLayer, dimvar::kPlanStyle, dimvar::kPlanAngle,
                                            dimvar::kPlanOpenings};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgQe, CDimensionLineDialog)
  ON_BN_CLICKED(CDlgQe::kIntersectionButton, &CDlgQe::OnIntersection)
  ON_BN_CLICKED(CDlgQe::kFacesButton, &CDlgQe::OnFaces)
  ON_CONTROL_RANGE(STN_CLICKED, CDlgQe::kFirstPicture, CDlgQe::kLastPicture, &CDlgQe::OnPicture)
END_MESSAGE_MAP()

CDlgQe::CDlgQe(CWnd* parent) : CDimensionLineDialog(kTemplateId, kVariables, kFirstPicture, parent) {}

void CDlgQe::load() {
  CDimensionLineDialog::load();
  m_lines = setupInt(dimvar::kIntersectionLines);
}

void CDlgQe::store() const {
  CDimensionLineDialog::store();
  setSetupInt(dimvar::kIntersectionLines, m_lines);
}

void CDlgQe::DoDataExchange(CDataExchange* dx) {
  CDimensionLineDialog::DoDataExchange(dx);
  DDX_Radio(dx, kWallLinesRadio, m_lines);
}

void CDlgQe::OnIntersection() { confirm(kIntersectionMode); }

void CDlgQe::OnFaces() { confirm(kFacesMode); }

// A refused field keeps the dialog open and the mode unchanged. EndDialog only asks the modal loop
// to finish, so the mode set after it is in place when DoModal returns.
void CDlgQe::confirm(int mode) {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
  m_pointsMode = mode;
}

}  // namespace trlv
