// The hip and gable roof dialogs.
#include "coverings/roofs/roof_dialogs.h"

#include "core/controls/dialog_items.h"
#include "coverings/editing/dialog_numbers.h"
#include "coverings/model/covering_settings.h"
#include "coverings/roofs/roof_settings.h"

namespace trlv {

namespace {

using Kind = OptionField::Kind;
using namespace var;

// Used both in the shared field table and in each dialog's list of slope edits, so the field that
// is loaded and the field that changes unit stay the same one.
constexpr int kSlopeEdit = 104;

// The fields both roof dialogs share.
std::vector<OptionField> roofFields(int overhangEdit, std::vector<OptionField> more) {
  // The overhang edit is a parameter because its control id differs between the two templates: 105
  // in one, 1028 in the other.
  std::vector<OptionField> fields = {{kSlopeEdit, kSlopePercent, Kind::Number},
                                     {CDlgRoofOptions::kDegreesCheck, kSlopeInDegrees, Kind::Check},
                                     {103, kRoofThickness, Kind::Number},
                                     {overhangEdit, kEaveOverhang, Kind::Number},
                                     {107, kRoofLayer, Kind::Layer},
                                     {106, kEaveElevation, Kind::Number},
                                     {1026, kElevationAtWall, Kind::Radio},
                                     {1025, kOsnapEndpoint, Kind::Check},
                                     {1031, kLines2d, Kind::Check},
                                     {1023, kMakeHatch, Kind::Check},
                                     {102, kRoofPattern, Kind::Text},
                                     {101, kRoofHatchAngle, Kind::Number}};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

bool checked(CWnd& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgRoofOptions, CDlgCoveringOptions)
  ON_BN_CLICKED(CDlgRoofOptions::kDegreesCheck, &CDlgRoofOptions::OnDegrees)
END_MESSAGE_MAP()

CDlgRoofOptions::CDlgRoofOptions(UINT templateId, std::vector<OptionField> fields, int idleMode,
                                 std::vector<int> slopes)
    : CDlgCoveringOptions(templateId, std::move(fields), {kPatternButton, kPatternEdit, 101}, idleMode),
      m_slopes(std::move(slopes)) {}

// The settings hold slopes in percent. The base class fills the texts first, then each slope text
// is turned into degrees if the box is ticked: 100 percent shows as 45.
void CDlgRoofOptions::loadSettings() {
  CDlgCoveringOptions::loadSettings();
  m_degreesShown = check(kDegreesCheck) != 0;
  if (!m_degreesShown) return;
  for (int id : m_slopes) text(id) = numberText(degreesOfPercent(numberOf(text(id))));
}

// Reverses loadSettings before the base class stores the texts, so a slope shown as 45 degrees is
// stored as 100 percent.
void CDlgRoofOptions::saveSettings() {
  if (m_degreesShown)
    for (int id : m_slopes) text(id) = numberText(percentOfDegrees(numberOf(text(id))));
  // The texts are in percent from here on; with the flag still set, a second save would convert
  // them again.
  m_degreesShown = false;
  CDlgCoveringOptions::saveSettings();
}

// Converts what the edits hold now, including unsaved typing, by way of the controls rather than
// the stored texts. m_degreesShown is the unit the edits are in, so a call that finds it equal to
// the box must change nothing, or the values would be converted twice.
void CDlgRoofOptions::OnDegrees() {
  const bool degrees = checked(*this, kDegreesCheck);
  if (degrees == m_degreesShown) return;
  for (int id : m_slopes) {
    CString shown;
    GetDlgItemText(id, shown);
    const double value = numberOf(shown);
    SetDlgItemText(id, numberText(degrees ? degreesOfPercent(value) : percentOfDegrees(value)).c_str());
  }
  m_degreesShown = degrees;
}

BEGIN_MESSAGE_MAP(CDlgTPAD, CDlgRoofOptions)
  ON_BN_CLICKED(4, &CDlgTPAD::OnPoints)
  ON_BN_CLICKED(3, &CDlgTPAD::OnExternal)
  ON_BN_CLICKED(1022, &CDlgTPAD::OnContour)
END_MESSAGE_MAP()

CDlgTPAD::CDlgTPAD() : CDlgRoofOptions(kTemplateId, roofFields(105, {}), kNoMode, {kSlopeEdit}) {}

// Both check boxes share one handler, since the enabled state of the edits depends on the two
// together.
BEGIN_MESSAGE_MAP(CDlgTCAP, CDlgRoofOptions)
  ON_BN_CLICKED(CDlgTCAP::kHalfHipsCheck, &CDlgTCAP::OnHalfHips)
  ON_BN_CLICKED(CDlgTCAP::kByWidthCheck, &CDlgTCAP::OnHalfHips)
END_MESSAGE_MAP()

CDlgTCAP::CDlgTCAP()
    : CDlgRoofOptions(kTemplateId,
                      roofFields(1028, {{109, kFrontOverhang, Kind::Number},
                                        {kHalfHipsCheck, kHalfHips, Kind::Check},
                                        {kByWidthCheck, kHalfHipByWidth, Kind::Check},
                                        {kWidthEdit, kHalfHipLength, Kind::Number},
                                        {kElevationEdit, kHalfHipElevation, Kind::Number},
                                        {kFrontSlopeEdit, kFrontSlope, Kind::Number}}),
                      kNoIdleMode, {kSlopeEdit, kFrontSlopeEdit}) {}

BOOL CDlgTCAP::OnInitDialog() {
  CDlgRoofOptions::OnInitDialog();
  // Setting a check box from code sends no click, so the edits are matched to the loaded boxes
  // here, after the base class has set up the dialog.
  OnHalfHips();
  return TRUE;
}

// Width and elevation exclude each other: with half hips on and by-width off, the elevation and
// front slope edits are enabled and the width edit is not. With half hips off, all four controls
// are disabled, whatever the by-width box holds.
void CDlgTCAP::OnHalfHips() {
  const bool halfHips = checked(*this, kHalfHipsCheck);
  const bool byWidth = checked(*this, kByWidthCheck);
  enableDlgItem(*this, kByWidthCheck, halfHips);
  enableDlgItem(*this, kFrontSlopeEdit, halfHips);
  enableDlgItem(*this, kWidthEdit, halfHips && byWidth);
  enableDlgItem(*this, kElevationEdit, halfHips && !byWidth);
}

}  // namespace trlv
