// The vertex dimensions options dialog.
#include "rooms/dimensions/dialogs/vertex_dimensions_dialog.h"

#include "core/records/setup_record.h"
#include "rooms/dimensions/dialogs/dimension_styles.h"
#include "rooms/dimensions/dimension_variables.h"

namespace trlv {

// Edits the layer and style held in the plan variables: opening reads them into the fields, OK
// writes them back. The list is filled before the variables are shown, because a style can only be
// selected once its entry exists.
BOOL CDlgQV::OnInitDialog() {
  m_styles.SubclassDlgItem(kStyleCombo, this);
  fillDimensionStyles(m_styles);
  selectStyleOrCurrent(m_styles, m_style);
  CDialog::OnInitDialog();
  m_layer = setupText(dimvar::kPlanLayer);
  m_style = setupText(dimvar::kPlanStyle);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgQV::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLayerEdit, m_layer);
  DDX_CBString(dx, kStyleCombo, m_style);
}

void CDlgQV::OnOK() {
  // A failed exchange returns before either variable is written, and the dialog stays open.
  if (!UpdateData(TRUE)) return;
  setSetupText(dimvar::kPlanLayer, m_layer);
  setSetupText(dimvar::kPlanStyle, m_style);
  EndDialog(IDOK);
}

}  // namespace trlv
