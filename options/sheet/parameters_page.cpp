// The parameters page.
#include "options/sheet/parameters_page.h"

#include "core/number_text.h"
#include "core/units/unit_change.h"

namespace trlv {
namespace {

// Moves the page's values between its controls and the drawing's settings through two field sets,
// one for the ordinary fields and one for the unit factor alone. OnOK writes only the ordinary
// set, while an edited factor reaches the drawing through rescaleForUnit in OnApply. The base
// OnApply then calls OnOK, so rescaling and rereading come before the writing.
constexpr int kUnitIndex = 5;
constexpr int kRefuseZero = 1;

constexpr SetupField kUnitField[] = {
    {CDlgPrefParam::kUnitEdit, kUnitIndex, FieldKind::Real, SignRule::NotNegative, kRefuseZero},
};

constexpr SetupField kFields[] = {
    {1083, 113, FieldKind::Text},
    {1084, 114, FieldKind::Text},
    {1025, 6, FieldKind::Radio},
    {1029, 8, FieldKind::Check},
    {1450, 258, FieldKind::Check},
    {CDlgPrefParam::kFixedPointSizeEdit, 256, FieldKind::Real, SignRule::NotNegative, kRefuseZero},
    {106, 154, FieldKind::Text},
    {1160, 152, FieldKind::Text},
    {105, 153, FieldKind::Text},
    {111, 155, FieldKind::Text},
    {107, 205, FieldKind::Text},
    {1161, 157, FieldKind::Text},
    {1162, 156, FieldKind::Text},
    {108, 137, FieldKind::Text},
    {109, 148, FieldKind::Text},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPrefParam, COptionsPage)
  ON_EN_CHANGE(CDlgPrefParam::kUnitEdit, &CDlgPrefParam::OnUnitChange)
END_MESSAGE_MAP()

CDlgPrefParam::CDlgPrefParam() : COptionsPage(kTemplateId), m_fields(kFields), m_unit(kUnitField) {}

void CDlgPrefParam::DoDataExchange(CDataExchange* dx) {
  COptionsPage::DoDataExchange(dx);
  m_unit.exchange(dx);
  m_fields.exchange(dx);
}

BOOL CDlgPrefParam::OnInitDialog() {
  m_unit.readDrawing();
  m_fields.readDrawing();
  // The base call runs the exchange that fills the controls, so the values are read before it and
  // the edit rules set after it.
  COptionsPage::OnInitDialog();
  m_unit.applyRules();
  m_fields.applyRules();
  // Filling the edit may have raised OnUnitChange, so the flag is cleared last.
  m_unitChanged = false;
  return TRUE;
}

// Every edit of the text counts, the same factor typed again included.
void CDlgPrefParam::OnUnitChange() { m_unitChanged = true; }

BOOL CDlgPrefParam::OnKillActive() {
  // The first failing check ends the test, so only one edit takes the focus.
  if (!m_fields.validate(*this, kFixedPointSizeEdit) || !m_unit.validate(*this, kUnitEdit))
    return FALSE;
  return COptionsPage::OnKillActive();
}

BOOL CDlgPrefParam::OnApply() {
  if (m_unitChanged) {
    CString text;
    GetDlgItemText(kUnitEdit, text);
    rescaleForUnit(textToReal(text));
    m_unitChanged = false;
    SetModified(FALSE);
    // The members still hold lengths in the old unit; without this OnOK would write them over the
    // rescaled ones.
    m_fields.readDrawing();
    m_unit.readDrawing();
    UpdateData(FALSE);
    // Filling the edit again is no change of the user's.
    m_unitChanged = false;
    QuerySiblings(0, 0);
  }
  return COptionsPage::OnApply();
}

void CDlgPrefParam::OnOK() {
  m_fields.writeDrawing();
  rememberActivePage();
}

}  // namespace trlv
