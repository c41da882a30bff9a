// The covering editors' dialogs.
#include "coverings/editing/covering_edit_dialog.h"

#include "coverings/editing/covering_options_dialog.h"
#include "coverings/editing/dialog_numbers.h"
#include "coverings/model/covering_settings.h"

namespace trlv {

namespace {

constexpr int kFirstActionButton = 3;
constexpr int kLastActionButton = 12;
// Indexed by the edge key, and the control numbers do not rise with it: key 1 is control 1029.
// OnKeyPicture relies on this order.
constexpr std::array<int, 4> kKeyRadios = {1030, 1029, 1028, 1011};


}  // namespace

// The range takes in every button from 3 to 12; OnActionButton ignores a number that the dialog's
// own table does not list.
BEGIN_MESSAGE_MAP(CDlgCoveringEdit, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstActionButton, kLastActionButton, &CDlgCoveringEdit::OnActionButton)
END_MESSAGE_MAP()

CDlgCoveringEdit::CDlgCoveringEdit(UINT templateId, std::vector<ActionButton> buttons,
                                   std::vector<int> horizontalOnly)
    : CDialog(templateId, nullptr), m_buttons(std::move(buttons)), m_horizontalOnly(std::move(horizontalOnly)) {}

void CDlgCoveringEdit::setValues(const CoveringEditValues& values) {
  m_values = values;
  // The unit is read once and kept, so getValues converts the slope back with the same unit it was
  // shown in. A slope of 100 percent is shown as 45 when degrees are set.
  m_degrees = setupOn(var::kSlopeInDegrees);
  m_slope = numberText(m_degrees ? degreesOfPercent(values.slope) : values.slope);
  m_soffit = numberText(values.soffit);
  m_thickness = numberText(values.thickness);
  m_prefix = values.prefix;
  m_hide = values.hideApprox ? 1 : 0;
  m_floor = values.floorLinked ? 1 : 0;
  m_2d = values.lines2D ? 1 : 0;
}

void CDlgCoveringEdit::getValues(CoveringEditValues& values) const {
  // Starts from the stored set so that the key and the ignore walls flag, which only CDlgEcop
  // exchanges, are carried along; the fields shown here then replace their own values.
  values = m_values;
  values.slope = m_degrees ? percentOfDegrees(numberOf(m_slope)) : numberOf(m_slope);
  values.soffit = numberOf(m_soffit);
  values.thickness = numberOf(m_thickness);
  values.prefix = m_prefix.c_str();
  values.hideApprox = m_hide != 0;
  values.floorLinked = m_floor != 0;
  values.lines2D = m_2d != 0;
}

void CDlgCoveringEdit::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kSlopeEdit, m_numbers[0]);
  DDX_Control(dx, kSoffitEdit, m_numbers[1]);
  DDX_Control(dx, kThicknessEdit, m_numbers[2]);
  DDX_Text(dx, kSlopeEdit, m_slope);
  DDX_Text(dx, kSoffitEdit, m_soffit);
  DDX_Text(dx, kThicknessEdit, m_thickness);
  DDX_Text(dx, kLayerEdit, m_prefix);
  ValidateLayerNameField(dx, m_prefix);
  // After a refused field the check boxes are not exchanged; CDlgEcop makes the same test before
  // its own fields.
  if (dx->failed()) return;
  DDX_Check(dx, kHideCheck, m_hide);
  DDX_Check(dx, kFloorCheck, m_floor);
  DDX_Check(dx, k2dCheck, m_2d);
}

BOOL CDlgCoveringEdit::OnInitDialog() {
  // The base call runs the first data exchange, which attaches the number edits to their controls;
  // setting decimals and enabling controls has to follow it.
  CDialog::OnInitDialog();
  for (CadvNumEdit& edit : m_numbers) edit.setDecimals(kDialogDecimals);
  // Slope and soffit exclude each other: a horizontal covering has the slope field and its button
  // disabled, a sloped one has the controls of m_horizontalOnly disabled.
  for (int id : {kSlopeEdit, kChangeSlopeButton}) GetDlgItem(id)->EnableWindow(!m_horizontal);
  for (int id : m_horizontalOnly) GetDlgItem(id)->EnableWindow(m_horizontal);
  return TRUE;
}

void CDlgCoveringEdit::OnOK() {
  // A refused field keeps the dialog open, so IDOK is returned only with stored values.
  if (!UpdateData(TRUE)) return;
  m_action = 0;
  EndDialog(IDOK);
}

void CDlgCoveringEdit::OnActionButton(UINT id) {
  for (const ActionButton& button : m_buttons) {
    if (button.control != static_cast<int>(id)) continue;
    // For a button that does not store, the members keep what setValues or the last exchange put
    // there, and whatever was typed since is dropped.
    if (button.stores && !UpdateData(TRUE)) return;
    m_action = button.action;
    EndDialog(IDOK);
    return;
  }
}

// Four neighbouring pictures, 1038 to 1041, stand for the keys 0 to 3.
BEGIN_MESSAGE_MAP(CDlgEcop, CDlgCoveringEdit)
  ON_CONTROL_RANGE(STN_CLICKED, CDlgEcop::kFirstKeyPicture, CDlgEcop::kFirstKeyPicture + 3, &CDlgEcop::OnKeyPicture)
END_MESSAGE_MAP()

CDlgEcop::CDlgEcop()
    : CDlgCoveringEdit(kTemplateId,
                       {{3, 8, true},
                        {kChangeSlopeButton, 7, true},
                        {5, 1, false},
                        {6, 2, false},
                        {7, 6, false},
                        {8, 5, false},
                        {11, 4, false},
                        {12, 3, false}},
                       {kSoffitEdit, kFloorCheck}) {}

void CDlgEcop::DoDataExchange(CDataExchange* dx) {
  // The check box needs an int while the value is a bool, so the flag is copied in before the
  // controls are filled and copied back only after a successful save. The radio key needs no copy
  // and goes straight into m_values.
  if (!dx->m_bSaveAndValidate) m_ignoreWalls = m_values.ignoreWalls ? 1 : 0;
  CDlgCoveringEdit::DoDataExchange(dx);
  if (dx->failed()) return;
  DDX_Radio(dx, kFirstKeyRadio, m_values.key);
  DDX_Check(dx, kIgnoreWallsCheck, m_ignoreWalls);
  if (dx->m_bSaveAndValidate) m_values.ignoreWalls = m_ignoreWalls != 0;
}

// Clicking picture 1040 gives key 2 and checks radio 1028, clearing the other three. Only the
// controls change here; m_values.key follows at the next saving exchange.
void CDlgEcop::OnKeyPicture(UINT id) {
  const int key = static_cast<int>(id) - kFirstKeyPicture;
  for (int i = 0; i < static_cast<int>(kKeyRadios.size()); ++i) {
    CheckDlgButton(kKeyRadios[i], i == key ? BST_CHECKED : BST_UNCHECKED);
  }
}

// These action numbers are indexes into kProfileActions: button 7 gives 4, which is kRemoveVertex.
// Unlike in CDlgEcop, the floor check box stays enabled for a sloped profile.
CDlgEProfz::CDlgEProfz()
    : CDlgCoveringEdit(kTemplateId,
                       {{kChangeSlopeButton, 5, true},
                        {6, 1, false},
                        {7, 4, false},
                        {12, 2, false},
                        {11, 3, false}},
                       {kSoffitEdit}) {}

}  // namespace trlv
