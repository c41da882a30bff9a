// The dimensions page.
#include "options/sheet/dimensions_page.h"

namespace trlv {
namespace {

// Carries the setup entries listed in kFields, two text alignments and a text style between the
// drawing's setup and the controls. OnInitDialog reads the setup into members, DoDataExchange
// moves members to controls and back, OnKillActive keeps the page active while a field is refused,
// and OnOK writes the members to the setup.
constexpr int kAlignmentsIndex = 25;
constexpr int kTextStyleIndex = 111;

constexpr SetupField kFields[] = {
    {1022, 22, FieldKind::Real},
    {1024, 21, FieldKind::Real},
    {1023, 24, FieldKind::Real},
    {1031, 23, FieldKind::Real},
    {CDlgPrefQuote::kMinimumValueEdit, 30, FieldKind::Real, SignRule::NotNegative},
    {1026, 29, FieldKind::Real},
    {CDlgPrefQuote::kMoveIfLessEdit, 26, FieldKind::Real, SignRule::NotNegative},
    {1016, 27, FieldKind::Real},
    {1017, 28, FieldKind::Real},
    {1144, 126, FieldKind::Check},
    {1145, 128, FieldKind::Check},
    {1146, 127, FieldKind::Check},
    {1015, 20, FieldKind::Whole},
};

}  // namespace

CDlgPrefQuote::CDlgPrefQuote() : COptionsPage(kTemplateId), m_fields(kFields) {}

void CDlgPrefQuote::DoDataExchange(CDataExchange* dx) {
  COptionsPage::DoDataExchange(dx);
  m_fields.exchange(dx);
  DDX_Radio(dx, kWindowsLeftRadio, m_windowsAlignment);
  DDX_Radio(dx, kDoorsLeftRadio, m_doorsAlignment);
  DDX_Text(dx, kTextStyleEdit, m_textStyle);
}

BOOL CDlgPrefQuote::OnInitDialog() {
  if (TRLV_SETUP* setup = openSetup(true)) {
    m_fields.read(*setup);
    // One number holds both choices, doors in the tens and windows in the units: 21 gives windows
    // 21 % 10 = 1 (centre) and doors 21 / 10 = 2 (right).
    const int packed = setup->entry(kAlignmentsIndex).shortValue;
    m_windowsAlignment = packed % 10;
    m_doorsAlignment = packed / 10;
    m_textStyle = setup->entry(kTextStyleIndex).text.c_str();
    setup->close();
  }
  // The base initialisation shows the members in the controls, so the setup has to be read before
  // it.
  COptionsPage::OnInitDialog();
  m_fields.applyRules();
  return TRUE;
}

BOOL CDlgPrefQuote::OnKillActive() {
  if (!validateFields(*this, m_fields, {kMinimumValueEdit, kMoveIfLessEdit})) return FALSE;
  return COptionsPage::OnKillActive();
}

void CDlgPrefQuote::OnOK() {
  if (TRLV_SETUP* setup = openSetup(false)) {
    m_fields.write(*setup);
    setup->entry(kAlignmentsIndex).shortValue =
        static_cast<std::int16_t>(packAlignments(m_doorsAlignment, m_windowsAlignment));
    setup->close();
  }
  setSetupText(kTextStyleIndex, static_cast<const char*>(m_textStyle));
  rememberActivePage();
}

}  // namespace trlv
