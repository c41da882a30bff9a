// The walls and openings page.
#include "options/sheet/walls_page.h"

#include "core/controls/dialog_items.h"

namespace trlv {
namespace {

// Loads the page's drawing variables into a field set when the page opens and writes them back on
// OK. One table ties each control to its variable, so those settings need no code of their own.
// The wall top colour is held apart in a member, because it is shown by a swatch and changed
// through a colour dialog. Two check boxes decide whether the colour button and the three prefix
// edits can be used.
constexpr int kWallTopColourIndex = 80;

constexpr SetupField kFields[] = {
    {1205, 204, FieldKind::Check},
    {1002, 4, FieldKind::Real, SignRule::NotNegative},
    {1235, 214, FieldKind::Check},
    {1236, 215, FieldKind::Check},
    {1023, 7, FieldKind::Check},
    {1025, 279, FieldKind::Check},
    {1024, 134, FieldKind::Check},
    {CDLGPREFM3D::kCommonPrefixCheck, 280, FieldKind::Check},
    {1003, 281, FieldKind::Text},
    {1005, 283, FieldKind::Text},
    {1004, 282, FieldKind::Text},
    {CDLGPREFM3D::kWallTopCheck, 78, FieldKind::Check},
    {1035, 79, FieldKind::Check},
    {1078, 182, FieldKind::Check},
    {1360, 296, FieldKind::Check},
    // Doors measured from the inside is the variable's 0.
    {1032, 294, FieldKind::InvertedCheck},
    {1033, 295, FieldKind::Check},
};
constexpr int kPrefixEdits[] = {1003, 1005, 1004};

}  // namespace

BEGIN_MESSAGE_MAP(CDLGPREFM3D, COptionsPage)
  ON_BN_CLICKED(CDLGPREFM3D::kWallTopCheck, &CDLGPREFM3D::OnEnableRules)
  ON_BN_CLICKED(CDLGPREFM3D::kCommonPrefixCheck, &CDLGPREFM3D::OnEnableRules)
  ON_BN_CLICKED(CDLGPREFM3D::kWallTopColourButton, &CDLGPREFM3D::OnWallTopColour)
END_MESSAGE_MAP()

CDLGPREFM3D::CDLGPREFM3D() : COptionsPage(kTemplateId), m_fields(kFields) {}

void CDLGPREFM3D::DoDataExchange(CDataExchange* dx) {
  COptionsPage::DoDataExchange(dx);
  DDX_Control(dx, kWallTopSwatch, m_swatch);
  m_fields.exchange(dx);
}

BOOL CDLGPREFM3D::OnInitDialog() {
  // The record is read before the base class initialises the page, so the values are already held
  // when they are exchanged with the controls.
  if (TRLV_SETUP* setup = openSetup(true)) {
    m_fields.read(*setup);
    m_wallTopColour = setup->entry(kWallTopColourIndex).shortValue;
    setup->close();
  }
  COptionsPage::OnInitDialog();
  m_fields.applyRules();
  m_swatch.setClickable(false);
  showColour();
  // Has to follow the filling of the controls, because it asks the check boxes themselves for
  // their state.
  enableByChecks();
  return TRUE;
}

void CDLGPREFM3D::enableByChecks() {
  enableDlgItem(*this, kWallTopColourButton, IsDlgButtonChecked(kWallTopCheck) == BST_CHECKED);
  const bool prefix = IsDlgButtonChecked(kCommonPrefixCheck) == BST_CHECKED;
  for (int edit : kPrefixEdits) enableDlgItem(*this, edit, prefix);
}

void CDLGPREFM3D::showColour() { m_swatch.setColor(acedGetRGB(m_wallTopColour)); }

void CDLGPREFM3D::OnEnableRules() { enableByChecks(); }

void CDLGPREFM3D::OnWallTopColour() {
  // The colour dialog works on a copy, so cancelling it leaves the stored index and the swatch
  // alone.
  int colour = m_wallTopColour;
  if (!acedSetColorDialog(colour, false, m_wallTopColour)) return;
  m_wallTopColour = colour;
  showColour();
}

void CDLGPREFM3D::OnOK() {
  // When the record cannot be opened nothing is stored, yet the page is still remembered as the
  // active one.
  if (TRLV_SETUP* setup = openSetup(false)) {
    m_fields.write(*setup);
    setup->entry(kWallTopColourIndex).shortValue = static_cast<std::int16_t>(m_wallTopColour);
    setup->close();
  }
  rememberActivePage();
}

}  // namespace trlv
