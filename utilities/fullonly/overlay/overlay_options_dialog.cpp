// The overlay settings dialog and TRLVOSTATEOP, which runs it.
#include "utilities/fullonly/overlay/overlay_options_dialog.h"

#include <string>

#include "core/fullonly/full_command_handlers.h"
#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "core/records/setup_record.h"
#include "utilities/fullonly/overlay/overlay_settings.h"
#include "utilities/hatch/hatch_dialog.h"

namespace trlv {
namespace {

// Edits the overlay settings held in the setup record. Opening copies them into members and from
// there into the controls; OK reads the controls back and stores all six values, while Cancel
// leaves the record alone. In between, the handlers pull the controls into the members before
// using them, to switch the hatch fields on or off and to keep the preview in step with the
// pattern name.
constexpr const char* kPatternPrefix = "IDB_";
constexpr const char* kStatePrefix = "IDB___";
constexpr const char* kNoPicture = "NONDISPO";

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOpzSovrap, CDialog)
  ON_BN_CLICKED(kMakeHatches, &CDlgOpzSovrap::OnMakeHatches)
  ON_EN_KILLFOCUS(kPattern, &CDlgOpzSovrap::OnPatternLeft)
  ON_BN_CLICKED(kPatternButton, &CDlgOpzSovrap::OnPickPattern)
  ON_STN_CLICKED(kPreview, &CDlgOpzSovrap::OnPickPattern)
END_MESSAGE_MAP()

CDlgOpzSovrap::~CDlgOpzSovrap() {
  // Frees the last preview bitmap; earlier ones are deleted as they are replaced.
  if (m_shown != nullptr) DeleteObject(m_shown);
}

void CDlgOpzSovrap::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPreview, m_preview);
  DDX_Check(dx, kMakeHatches, m_makeHatches);
  DDX_Text(dx, kPattern, m_pattern);
  DDX_Text(dx, kScale, m_scale);
  DDX_Text(dx, kWallThickness, m_wallThickness);
  DDX_Check(dx, kKeepOpeningSettings, m_keepOpeningSettings);
  DDX_Check(dx, kNoOpeningDetail, m_noOpeningDetail);
}

BOOL CDlgOpzSovrap::OnInitDialog() {
  m_pattern = setupText(overlayvar::kHatchPattern);
  m_scale = setupReal(overlayvar::kHatchScale);
  m_wallThickness = setupReal(overlayvar::kMaxWallThickness);
  m_makeHatches = setupInt(overlayvar::kMakeHatches);
  m_keepOpeningSettings = setupInt(overlayvar::kKeepOpeningSettings);
  m_noOpeningDetail = setupInt(overlayvar::kNoOpeningDetail);
  // The base call fills the controls from the members and attaches m_preview, so the settings must
  // be loaded before it and the preview and enabling done after it.
  CDialog::OnInitDialog();
  updatePatternPreview();
  enableHatchControls();
  return TRUE;
}

void CDlgOpzSovrap::OnOK() {
  // A field that cannot be read as its type keeps the dialog open with nothing stored.
  if (!UpdateData(TRUE)) return;
  setSetupText(overlayvar::kHatchPattern, m_pattern.c_str());
  setSetupReal(overlayvar::kHatchScale, m_scale);
  setSetupReal(overlayvar::kMaxWallThickness, m_wallThickness);
  setSetupInt(overlayvar::kMakeHatches, m_makeHatches);
  setSetupInt(overlayvar::kKeepOpeningSettings, m_keepOpeningSettings);
  setSetupInt(overlayvar::kNoOpeningDetail, m_noOpeningDetail);
  EndDialog(IDOK);
}

void CDlgOpzSovrap::OnMakeHatches() {
  UpdateData(TRUE);
  enableHatchControls();
}

void CDlgOpzSovrap::OnPatternLeft() {
  UpdateData(TRUE);
  updatePatternPreview();
}

void CDlgOpzSovrap::OnPickPattern() {
  UpdateData(TRUE);
  CDlgHatch picker(this);
  // The picker starts from the name now in the edit, including one just typed.
  picker.setPattern(m_pattern.c_str());
  if (picker.DoModal() != IDOK) return;
  std::string chosen;
  picker.getPattern(chosen);
  m_pattern = chosen.c_str();
  updatePatternPreview();
  // Shows the chosen name in the edit; without this the next read of the controls would bring the
  // old one back.
  UpdateData(FALSE);
}

void CDlgOpzSovrap::enableHatchControls() {
  const BOOL enabled = m_makeHatches != 0;
  // Disabled fields keep their values, and OK still stores them.
  for (int id : {kPattern, kScale, kPatternButton}) GetDlgItem(id)->EnableWindow(enabled);
}

void CDlgOpzSovrap::updatePatternPreview() {
  HBITMAP bitmap = loadObjectBitmap("", kPatternPrefix, m_pattern.c_str());
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", kStatePrefix, kNoPicture);
  if (bitmap == nullptr) return;
  // The new bitmap goes into the control before the old one is deleted, so the control never
  // refers to a deleted handle.
  m_preview.SetBitmap(bitmap);
  if (m_shown != nullptr) DeleteObject(m_shown);
  m_shown = bitmap;
}

void cmd_OSTATEOP() {
  // Declared before the dialog so that it is in place when the dialog is built and outlasts its
  // destruction.
  ModuleResourceScope resources;
  CDlgOpzSovrap dialog;
  (void)dialog.DoModal();  // Cancel writes nothing
}

}  // namespace trlv
