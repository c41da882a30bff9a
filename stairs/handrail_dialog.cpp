// The handrail dialog.
#include "stairs/handrail_dialog.h"

#include "core/controls/dialog_items.h"
#include "core/geometry/resource_strings.h"

namespace trlv {

namespace {
// Shows the handrail settings in a modal dialog and writes them back only when OK passes its
// checks. OnInitDialog copies the settings into members, DoDataExchange moves these to and from
// the controls, and OnOK copies them back. setSettings must be called before the dialog opens,
// since the pointer is dereferenced without a null test.
constexpr const char* kTooFewSides = "The number of the vertical elements must be greater than one";
// A distance of zero would place elements without end.
constexpr std::int32_t kRefuseZero = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CDLG_CORRIMANO, CDialog)
  ON_BN_CLICKED(CDLG_CORRIMANO::kSolidRadio, &CDLG_CORRIMANO::OnKind)
  ON_BN_CLICKED(CDLG_CORRIMANO::kOnlyHandrailRadio, &CDLG_CORRIMANO::OnKind)
  ON_BN_CLICKED(CDLG_CORRIMANO::kElementsRadio, &CDLG_CORRIMANO::OnKind)
END_MESSAGE_MAP()

BOOL CDLG_CORRIMANO::OnInitDialog() {
  const CScalaCorriData& s = *m_settings;
  m_kind = s.kind;
  m_position = s.position;
  m_sides = s.sides;
  m_thickness = s.thickness;
  m_radius = s.radius;
  m_distance = s.distance;
  m_width = s.width;
  m_height = s.height;
  m_maxTread = s.maxTread;
  // The base call runs DoDataExchange, so the members must hold the settings by now. It also
  // attaches m_distanceEdit to its control before the rules are set.
  CDialog::OnInitDialog();
  m_distanceEdit.setRules(SignRule::NotNegative, kRefuseZero);
  enableByKind();
  return TRUE;
}

void CDLG_CORRIMANO::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kDistance, m_distanceEdit);
  // DDX_Radio gives the zero-based index of the chosen button in its group, so the buttons must
  // stand in the order of the kind values.
  DDX_Radio(dx, kSolidRadio, m_kind);
  DDX_Radio(dx, kOutsideRadio, m_position);
  DDX_Text(dx, kThickness, m_thickness);
  DDX_Text(dx, kRadius, m_radius);
  DDX_Text(dx, kSides, m_sides);
  DDX_Text(dx, kDistance, m_distance);
  DDX_Text(dx, kWidth, m_width);
  DDX_Text(dx, kHeight, m_height);
  DDX_Text(dx, kMaxTread, m_maxTread);
}

void CDLG_CORRIMANO::enableByKind() {
  enableDlgItem(*this, kThickness, m_kind != kSolidHandrail);
  for (int id : {kDistance, kRadius, kSides}) enableDlgItem(*this, id, m_kind == kWithElements);
}

void CDLG_CORRIMANO::OnKind() {
  // UpdateData fails when a number field cannot be read; the enabled state then stays as it was.
  if (!UpdateData(TRUE)) return;
  enableByKind();
}

void CDLG_CORRIMANO::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_sides <= 1) {
    (void)AfxMessageBox(kTooFewSides, MB_OK);  // the only answer is OK
    return;
  }
  if (m_kind == kWithElements && !m_distanceEdit.validate(true)) return;
  CScalaCorriData& s = *m_settings;
  s.kind = m_kind;
  s.position = m_position;
  s.sides = m_sides;
  s.thickness = m_thickness;
  s.radius = m_radius;
  s.distance = m_distance;
  s.width = m_width;
  s.height = m_height;
  s.maxTread = m_maxTread;
  m_ok = true;
  EndDialog(IDOK);
}

void CDLG_CORRIMANO::OnCancel() {
  m_ok = false;
  CDialog::OnCancel();
}

bool runHandrailDialog(CScalaCorriData& settings) {
  CDLG_CORRIMANO dialog;
  dialog.setSettings(&settings);
  // DoModal loads the template, so the scope must be open before it.
  ModuleResourceScope resources;
  dialog.DoModal();
  return dialog.accepted();
}

}  // namespace trlv
