// The options dialogs of the covering commands: the table-bound fields, the hatch group and
// the pattern preview, and the slope of the roof slab dialog in percent or degrees.
#include "coverings/editing/covering_options_dialog.h"

#include <cstdlib>

#include "core/controls/dialog_items.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "coverings/editing/dialog_numbers.h"
#include "coverings/model/covering_settings.h"
#include "utilities/hatch/hatch_dialog.h"

namespace trlv {

namespace {

using Kind = OptionField::Kind;

constexpr UINT kLayerInvalidString = 1202;  // "Layer name is not valid", shared
constexpr const char* kPatternPrefix = "IDB_";
constexpr const char* kStatePrefix = "IDB___";
constexpr const char* kNoPicture = "NONDISPO";

using namespace var;

}  // namespace

// Called in both directions of the exchange but acts only when saving, so a stored layer name is
// shown without being checked. Failing marks the exchange, which DoDataExchange looks at right
// after the field.
void ValidateLayerNameField(CDataExchange* dx, const CString& text) {
  if (!dx->m_bSaveAndValidate || acdbSNValid(text.c_str(), 0) == RTNORM) return;
  (void)resMessageBox(kLayerInvalidString, MB_OK | MB_ICONERROR, 0);  // OK is the only answer
  dx->Fail();
}

// A click on the preview opens the same picker as the button. The picture follows a typed pattern
// only when the edit loses the focus, not at each key.
BEGIN_MESSAGE_MAP(CDlgCoveringOptions, CDialog)
  ON_BN_CLICKED(CDlgCoveringOptions::kHatchCheck, &CDlgCoveringOptions::OnHatchCheck)
  ON_BN_CLICKED(CDlgCoveringOptions::kPatternButton, &CDlgCoveringOptions::OnPatternButton)
  ON_STN_CLICKED(CDlgCoveringOptions::kPreview, &CDlgCoveringOptions::OnPatternButton)
  ON_EN_KILLFOCUS(CDlgCoveringOptions::kPatternEdit, &CDlgCoveringOptions::OnPatternLeft)
END_MESSAGE_MAP()

CDlgCoveringOptions::CDlgCoveringOptions(UINT templateId, std::vector<OptionField> fields,
                                         std::vector<int> hatchControls, int idleMode)
    : CDialog(templateId, nullptr),
      m_idleMode(idleMode),
      m_fields(std::move(fields)),
      m_values(m_fields.size()),
      m_hatchControls(std::move(hatchControls)),
      m_mode(idleMode) {
  // One edit object per Number field, made in table order. DoDataExchange hands them out with a
  // counter of its own, so both loops must pick the fields by the same test.
  for (const OptionField& f : m_fields) {
    if (f.kind == Kind::Number) m_numbers.push_back(std::make_unique<CadvNumEdit>());
  }
}

// The static control does not free a bitmap given to it with SetBitmap, so the last one shown is
// deleted here.
CDlgCoveringOptions::~CDlgCoveringOptions() {
  if (m_shown != nullptr) ::DeleteObject(m_shown);
}

// Fields and values run parallel by index. The constructor sizes m_values from m_fields, so
// m_fields must stay declared before it.
CDlgCoveringOptions::Value& CDlgCoveringOptions::value(int control) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].control == control) return m_values[i];
  }
  // Every caller names a control of its own table.
  std::abort();
}

CString& CDlgCoveringOptions::text(int control) { return value(control).text; }
int& CDlgCoveringOptions::check(int control) { return value(control).check; }

// Fills m_values only and touches no window, so it can run before the dialog exists; the first
// exchange then puts the values into the controls.
void CDlgCoveringOptions::loadSettings() {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const OptionField& f = m_fields[i];
    Value& v = m_values[i];
    // Declared inside the loop so that each field starts from 0 and an empty text, never from the
    // value of the field before it.
    double real = 0.0;
    std::string text;
    switch (f.kind) {
      case Kind::Number:
        getSetupReal(f.variable, real);
        v.text = numberText(real);
        break;
      case Kind::Check:
        getSetupInt(f.variable, v.check);
        // The box has two states: a stored 3 becomes 1, while 0 and -1 become 0. A Radio value is
        // an index and is kept as read.
        v.check = v.check > 0 ? 1 : 0;
        break;
      case Kind::Radio:
        getSetupInt(f.variable, v.check);
        break;
      case Kind::Text:
      case Kind::Layer:
        getSetupText(f.variable, text);
        v.text = text;
        break;
    }
  }
}

// Writes what the last saving exchange left in m_values, so it belongs after a dialog closed with
// OK.
void CDlgCoveringOptions::saveSettings() {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const OptionField& f = m_fields[i];
    const Value& v = m_values[i];
    switch (f.kind) {
      case Kind::Number:
        // Text that does not begin with a number is stored as 0, not refused.
        setSetupReal(f.variable, numberOf(v.text));
        break;
      case Kind::Check:
      case Kind::Radio:
        setSetupInt(f.variable, v.check);
        break;
      case Kind::Text:
      case Kind::Layer:
        setSetupText(f.variable, v.text.c_str());
        break;
    }
  }
}

void CDlgCoveringOptions::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  std::size_t number = 0;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const OptionField& f = m_fields[i];
    Value& v = m_values[i];
    switch (f.kind) {
      case Kind::Number:
        // The counter moves on at Number fields only: in the floor slab table the controls 103,
        // 106 and 101 take the edits 0, 1 and 2.
        DDX_Control(dx, f.control, *m_numbers[number++]);
        DDX_Text(dx, f.control, v.text);
        break;
      case Kind::Check:
        DDX_Check(dx, f.control, v.check);
        break;
      case Kind::Radio:
        DDX_Radio(dx, f.control, v.check);
        break;
      case Kind::Text:
        DDX_Text(dx, f.control, v.text);
        break;
      case Kind::Layer:
        DDX_Text(dx, f.control, v.text);
        ValidateLayerNameField(dx, v.text);
        break;
    }
    // A refused layer name ends the pass here: fields before it already hold the new input, those
    // after it keep their former values.
    if (dx->failed()) return;
  }
  DDX_Control(dx, kPreview, m_preview);
}

BOOL CDlgCoveringOptions::OnInitDialog() {
  // The base call runs the loading exchange, which attaches the number edits and the preview and
  // sets the hatch check. The steps below use all of these, so it must come first.
  CDialog::OnInitDialog();
  for (const std::unique_ptr<CadvNumEdit>& edit : m_numbers) edit->setDecimals(kDialogDecimals);
  enableHatch();
  showPatternPreview();
  return TRUE;
}

void CDlgCoveringOptions::enableHatch() {
  // Asks the control itself, since m_values does not change on a click but only at the next
  // exchange.
  const bool on = IsDlgButtonChecked(kHatchCheck) == BST_CHECKED;
  for (int id : m_hatchControls) enableDlgItem(*this, id, on);
}

// The pattern's picture of the object bitmap library, the picture of a pattern that is not
// available when it has none, and nothing changed when that is missing too.
void CDlgCoveringOptions::showPatternPreview() {
  CString pattern;
  GetDlgItemText(kPatternEdit, pattern);
  HBITMAP bitmap = loadObjectBitmap("", kPatternPrefix, pattern.c_str());
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", kStatePrefix, kNoPicture);
  if (bitmap == nullptr) return;
  // The new picture is put in before the old one is deleted, so the control never holds a deleted
  // handle.
  m_preview.SetBitmap(bitmap);
  if (m_shown != nullptr) ::DeleteObject(m_shown);
  m_shown = bitmap;
}

void CDlgCoveringOptions::OnHatchCheck() { enableHatch(); }

void CDlgCoveringOptions::OnPatternLeft() { showPatternPreview(); }

void CDlgCoveringOptions::OnPatternButton() {
  CString pattern;
  GetDlgItemText(kPatternEdit, pattern);
  CDlgHatch picker(this);
  picker.setPattern(pattern.c_str());
  if (picker.DoModal() != IDOK) return;
  std::string chosen;
  picker.getPattern(chosen);
  SetDlgItemText(kPatternEdit, chosen.c_str());
  // Setting the text from code does not move the focus, so OnPatternLeft would not run for the
  // picked pattern.
  showPatternPreview();
}

// When the exchange fails, the mode stays as it was and the dialog stays open. Otherwise it ends
// with IDOK like a plain OK, and only m_mode tells the two apart.
void CDlgCoveringOptions::closeWithMode(int mode) {
  if (!UpdateData(TRUE)) return;
  m_mode = mode;
  EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CDlgSolaio, CDlgCoveringOptions)
  ON_BN_CLICKED(4, &CDlgSolaio::OnPoints)
  ON_BN_CLICKED(3, &CDlgSolaio::OnExternal)
  ON_BN_CLICKED(1022, &CDlgSolaio::OnContour)
END_MESSAGE_MAP()

CDlgSolaio::CDlgSolaio()
    : CDlgCoveringOptions(kTemplateId,
                          {{103, kFloorThickness, Kind::Number},
                           {106, kSoffit, Kind::Number},
                           {107, kFloorLayer, Kind::Layer},
                           {1027, kFloorRelated, Kind::Check},
                           {1025, kHideApproximation, Kind::Check},
                           {1031, kLines2d, Kind::Check},
                           {1026, kOsnapEndpoint, Kind::Check},
                           {1023, kMakeHatch, Kind::Check},
                           {102, kFloorPattern, Kind::Text},
                           {101, kFloorHatchAngle, Kind::Number}},
                          {kPatternButton, kPatternEdit, 101}, kNoMode) {}

// Control numbers hold per template: 1027 is the force check here but the floor-related check in
// the other two dialogs.
BEGIN_MESSAGE_MAP(CDlgT3D, CDlgCoveringOptions)
  ON_BN_CLICKED(CDlgT3D::kDegreesCheck, &CDlgT3D::OnDegrees)
  ON_BN_CLICKED(CDlgT3D::kForceCheck, &CDlgT3D::OnForce)
END_MESSAGE_MAP()

CDlgT3D::CDlgT3D()
    : CDlgCoveringOptions(kTemplateId,
                          {{103, kRoofThickness, Kind::Number},
                           {107, kRoofLayer, Kind::Layer},
                           {1025, kHideApproximation, Kind::Check},
                           {1031, kLines2d, Kind::Check},
                           {1026, kOsnapEndpoint, Kind::Check},
                           {kDegreesCheck, kSlopeInDegrees, Kind::Check},
                           {kForceCheck, kForceSlope, Kind::Check},
                           {kSlopeEdit, kSlopePercent, Kind::Number},
                           {1023, kMakeHatch, Kind::Check},
                           {102, kRoofPattern, Kind::Text},
                           {101, kRoofHatchAngle, Kind::Number}},
                          {kPatternButton, kPatternEdit, 101}, kNoIdleMode) {}

void CDlgT3D::loadSettings() {
  CDlgCoveringOptions::loadSettings();
  // The variable holds percent in either case; the flag records the unit of the text. With the
  // check on, a stored 100 is shown as 45.
  m_degreesShown = check(kDegreesCheck) != 0;
  if (m_degreesShown) text(kSlopeEdit) = numberText(degreesOfPercent(numberOf(text(kSlopeEdit))));
}

void CDlgT3D::saveSettings() {
  // Goes by the unit of the text, which OnDegrees keeps in step with the check: 45 shown in
  // degrees is stored as 100.
  if (m_degreesShown) text(kSlopeEdit) = numberText(percentOfDegrees(numberOf(text(kSlopeEdit))));
  // The text is percent again from here on, so another save would not convert it twice.
  m_degreesShown = false;
  CDlgCoveringOptions::saveSettings();
}

BOOL CDlgT3D::OnInitDialog() {
  CDlgCoveringOptions::OnInitDialog();
  // Needs the force check as the base call has set it.
  OnForce();
  return TRUE;
}

void CDlgT3D::OnDegrees() {
  CString shown;
  GetDlgItemText(kSlopeEdit, shown);
  const bool degrees = IsDlgButtonChecked(kDegreesCheck) == BST_CHECKED;
  // Without a change of unit the text must stay, or a value already in degrees would be converted
  // again.
  if (degrees == m_degreesShown) return;
  const double value = numberOf(shown);
  SetDlgItemText(kSlopeEdit, numberText(degrees ? degreesOfPercent(value) : percentOfDegrees(value)).c_str());
  m_degreesShown = degrees;
}

void CDlgT3D::OnForce() {
  // Disabling only stops typing; the slope is still exchanged and stored.
  if (CWnd* slope = GetDlgItem(kSlopeEdit)) slope->EnableWindow(IsDlgButtonChecked(kForceCheck) == BST_CHECKED);
}

// Button 1022 gives mode 1 here, not 2 as in CDlgSolaio, because 2 is this dialog's idle mode.
BEGIN_MESSAGE_MAP(CDlgSimilSolaio, CDlgCoveringOptions)
  ON_BN_CLICKED(4, &CDlgSimilSolaio::OnPoints)
  ON_BN_CLICKED(1022, &CDlgSimilSolaio::OnContour)
END_MESSAGE_MAP()

CDlgSimilSolaio::CDlgSimilSolaio()
    : CDlgCoveringOptions(kTemplateId,
                          {{103, kProfileThickness, Kind::Number},
                           {106, kProfileBase, Kind::Number},
                           {107, kProfileLayer, Kind::Layer},
                           {1027, kProfileFloorRelated, Kind::Check},
                           {1025, kProfileHideApproximation, Kind::Check},
                           {1031, kProfileLines2d, Kind::Check},
                           {1023, kProfileMakeHatch, Kind::Check},
                           {102, kProfilePattern, Kind::Text},
                           {101, kProfileHatchAngle, Kind::Number},
                           {1362, kProfileHatchScale, Kind::Number}},
                          {kPatternButton, kPatternEdit, 101, 1362}, 2) {}

bool runOptionsDialog(CDlgCoveringOptions& dialog) {
  dialog.loadSettings();
  // Lives until the function returns, so it covers the whole run of the dialog.
  ModuleResourceScope resources;
  if (dialog.DoModal() != IDOK || dialog.closedIdle()) return false;
  dialog.saveSettings();
  return true;
}

}  // namespace trlv
