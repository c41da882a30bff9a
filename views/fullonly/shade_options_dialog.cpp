// The shade options dialog: the light vector shown as two angles and stored back as a unit
// vector, the pattern controls that a gradient fill does without, and the wildcard list.
#include "views/fullonly/shade_options_dialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/controls/dialog_items.h"
#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/resource_strings.h"
#include "core/records/list_records.h"
#include "core/records/setup_record.h"

namespace trlv {
namespace {

// Edits shading settings held in two stores: numbered setup entries and the wildcard list of the
// shadow layers record. OnInitDialog copies both into members and controls, the handlers then
// change only those, and OnOK writes both stores back, so cancelling leaves them as they were.
// UpdateData(TRUE) must bring the controls into the members before a handler uses them, and
// UpdateData(FALSE) must follow a change made to a member.
constexpr int kDifferentColoursEntry = 262;  // SETOMBRE_COLOR
constexpr int kCreateFillingsEntry = 263;    // SETOMBRE_GHATCH
constexpr int kPatternEntry = 264;           // SETOMBRE_MHATCH
constexpr int kScaleEntry = 265;             // SETOMBRE_FSHATCH
constexpr int kRotationEntry = 266;          // SETOMBRE_ANGHATCH
constexpr int kLightEntry = 267;             // SETOMBRE_DIRLUCE
constexpr int kGradientEntry = 268;          // SETOMBRE_SFUMA

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace

BEGIN_MESSAGE_MAP(DLG_COMBREPREF, CDialog)
  ON_EN_KILLFOCUS(DLG_COMBREPREF::kPatternEdit, &DLG_COMBREPREF::OnPatternLeft)
  ON_BN_CLICKED(DLG_COMBREPREF::kGradientCheck, &DLG_COMBREPREF::OnGradient)
  ON_BN_CLICKED(DLG_COMBREPREF::kAddButton, &DLG_COMBREPREF::OnAdd)
  ON_BN_CLICKED(DLG_COMBREPREF::kPatternButton, &DLG_COMBREPREF::OnPattern)
  ON_STN_CLICKED(DLG_COMBREPREF::kPreview, &DLG_COMBREPREF::OnPattern)
END_MESSAGE_MAP()

void DLG_COMBREPREF::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kExcludedList, m_excluded);
  DDX_Control(dx, kPreview, m_preview.control());
  DDX_Text(dx, kNoteLabel, m_note);
  DDX_Text(dx, kWildcardEdit, m_newWildcard);
  DDX_Text(dx, kPatternEdit, m_pattern);
  DDX_Check(dx, kGradientCheck, m_gradient);
  DDX_Check(dx, kColoursCheck, m_differentColours);
  DDX_Check(dx, kFillingsCheck, m_createFillings);
  DDX_Text(dx, kScaleEdit, m_scale);
  DDX_Text(dx, kRotationEdit, m_rotation);
  DDX_Text(dx, kHorizontalEdit, m_horizontal);
  DDX_Text(dx, kElevationEdit, m_elevation);
}

void DLG_COMBREPREF::readVariables() {
  getSetupInt(kGradientEntry, m_gradient);
  getSetupInt(kDifferentColoursEntry, m_differentColours);
  getSetupInt(kCreateFillingsEntry, m_createFillings);
  std::string pattern;
  getSetupText(kPatternEntry, pattern);
  m_pattern = pattern;
  getSetupReal(kScaleEntry, m_scale);
  getSetupReal(kRotationEntry, m_rotation);
  double light[3] = {0.0, 0.0, 0.0};
  getSetupPoint(kLightEntry, light);
  // atan2 uses the signs of both components to find the quadrant: (-1, 1) reads as 135 degrees,
  // where a plain quotient would give -45.
  m_horizontal = std::atan2(light[1], light[0]) * kDegreesPerRadian;
  // The stored vector need not be a unit one: beyond 1 its height is taken as straight up or down.
  m_elevation = std::asin(std::clamp(light[2], -1.0, 1.0)) * kDegreesPerRadian;
}

BOOL DLG_COMBREPREF::OnInitDialog() {
  CDialog::OnInitDialog();
  readVariables();
  if (TRLV_LAYEROMBRA* record = openShadowLayers()) {
    for (const std::string& wildcard : record->shadowFreeLayers()) m_excluded.AddString(wildcard.c_str());
    record->close();
  }
  m_preview.show(m_pattern);
  // The base OnInitDialog has already filled the controls from the members, before the stored
  // values were read, so they are filled again. enablePatternControls comes after because it reads
  // the check box, not m_gradient.
  UpdateData(FALSE);
  enablePatternControls();
  return TRUE;
}

// A gradient fill has no pattern, rotation or scale.
void DLG_COMBREPREF::enablePatternControls() {
  const bool pattern = IsDlgButtonChecked(kGradientCheck) != BST_CHECKED;
  for (int id : {kRotationEdit, kScaleEdit, kPatternEdit, kPatternButton}) enableDlgItem(*this, id, pattern);
}

void DLG_COMBREPREF::OnPatternLeft() {
  if (UpdateData(TRUE)) m_preview.show(m_pattern);
}

void DLG_COMBREPREF::OnGradient() { enablePatternControls(); }

void DLG_COMBREPREF::OnAdd() {
  if (!UpdateData(TRUE) || m_newWildcard.IsEmpty()) return;
  addUnlistedRow(m_excluded, m_newWildcard, kLayerExistsString);
}

void DLG_COMBREPREF::OnPattern() {
  // Taking in all fields first keeps what the user has typed elsewhere; otherwise the
  // UpdateData(FALSE) below would put the old values back.
  if (!UpdateData(TRUE) || !pickPattern(this, m_pattern)) return;
  m_preview.show(m_pattern);
  UpdateData(FALSE);
}

void DLG_COMBREPREF::writeExcludedLayers() {
  TRLV_LAYEROMBRA* record = openShadowLayers();
  if (record == nullptr) return;
  TextList& wildcards = record->shadowFreeLayers();
  // The list box replaces the stored wildcards entirely. Repeated rows are kept once, at their
  // first place: A*, B*, A* is stored as A*, B*.
  wildcards.clear();
  const int count = m_excluded.GetCount();
  for (int row = 0; row < count; ++row) {
    CString text;
    m_excluded.GetText(row, text);
    const std::string wildcard = text.c_str();
    if (std::find(wildcards.begin(), wildcards.end(), wildcard) == wildcards.end()) wildcards.push_back(wildcard);
  }
  record->close();
}

void DLG_COMBREPREF::writeVariables() const {
  setSetupInt(kGradientEntry, m_gradient);
  setSetupInt(kDifferentColoursEntry, m_differentColours);
  setSetupInt(kCreateFillingsEntry, m_createFillings);
  setSetupText(kPatternEntry, m_pattern.c_str());
  setSetupReal(kScaleEntry, m_scale);
  setSetupReal(kRotationEntry, m_rotation);
  const double h = m_horizontal / kDegreesPerRadian;
  const double e = m_elevation / kDegreesPerRadian;
  // The length is always 1, whatever was stored before: (3, 0, 0.5) is shown as 0 and 30 degrees
  // and written back as about (0.87, 0, 0.5).
  const double light[3] = {std::cos(h) * std::cos(e), std::sin(h) * std::cos(e), std::sin(e)};
  setSetupPoint(kLightEntry, light);
}

void DLG_COMBREPREF::OnOK() {
  // UpdateData fails when a numeric field does not parse; the dialog then stays open and neither
  // store has been touched.
  if (!UpdateData(TRUE)) return;
  writeExcludedLayers();
  writeVariables();
  EndDialog(IDOK);
}

void cmd_SHADEOPTIONS() {
  DLG_COMBREPREF dialog;
  ModuleResourceScope resources;
  dialog.DoModal();
}

}  // namespace trlv
