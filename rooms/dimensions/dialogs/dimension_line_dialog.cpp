// The part of the plan and room dimensions dialogs they share.
#include "rooms/dimensions/dialogs/dimension_line_dialog.h"

#include "core/records/setup_record.h"
#include "rooms/dimensions/dialogs/dimension_styles.h"

namespace trlv {
namespace {

// Keeps dimension settings in step between the drawing variables, the members and the controls,
// for dialogs that differ in template, variables and picture ids. The controls exchange only with
// the members, so load comes before the dialog opens and store after OK.
constexpr int kOptionsPerGroup = 3;

}  // namespace

CDimensionLineDialog::CDimensionLineDialog(UINT templateId, const DimensionLineVariables& variables,
                                           int firstPicture, CWnd* parent)
    : CDialog(templateId, parent), m_variables(variables), m_firstPicture(firstPicture) {}

void CDimensionLineDialog::load() {
  m_layer = setupText(m_variables.layer);
  m_style = setupText(m_variables.style);
  m_angle = setupInt(m_variables.angle);
  m_openings = setupInt(m_variables.openings);
}

void CDimensionLineDialog::store() const {
  setSetupText(m_variables.layer, m_layer);
  setSetupText(m_variables.style, m_style);
  setSetupInt(m_variables.angle, m_angle);
  setSetupInt(m_variables.openings, m_openings);
}

BOOL CDimensionLineDialog::OnInitDialog() {
  // The style list must be attached and filled before the base call, whose exchange selects the
  // style in it.
  m_styles.SubclassDlgItem(kStyleCombo, this);
  fillDimensionStyles(m_styles);
  selectStyleOrCurrent(m_styles, m_style);
  return CDialog::OnInitDialog();
}

void CDimensionLineDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kLayerEdit, m_layer);
  DDX_CBString(dx, kStyleCombo, m_style);
  DDX_Radio(dx, kHorizontalRadio, m_angle);
  DDX_Radio(dx, kOnlyWallsRadio, m_openings);
}

void CDimensionLineDialog::OnPicture(UINT id) {
  // With 100 as the first picture, picture 104 gives position 4, past the three angles, hence
  // option 1 of the openings.
  const int position = static_cast<int>(id) - m_firstPicture;
  if (position < kOptionsPerGroup) {
    choosePictureOption(*this, m_angle, position);
  } else {
    choosePictureOption(*this, m_openings, position - kOptionsPerGroup);
  }
}

}  // namespace trlv
