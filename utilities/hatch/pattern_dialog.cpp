// The pattern edit, picker and preview of the hatch settings dialogs.
#include "utilities/hatch/pattern_dialog.h"

#include <string>

#include "core/geometry/bitmaps.h"
#include "utilities/hatch/hatch_dialog.h"

namespace trlv {
namespace {

constexpr const char* kPatternPrefix = "IDB_";
constexpr const char* kStatePrefix = "IDB___";
constexpr const char* kNoPicture = "NONDISPO";

}  // namespace

BEGIN_MESSAGE_MAP(CPatternDialog, CDialog)
  ON_BN_CLICKED(CPatternDialog::kPatternButton, &CPatternDialog::OnPatternButton)
  ON_STN_CLICKED(CPatternDialog::kPreview, &CPatternDialog::OnPatternButton)
  ON_EN_KILLFOCUS(CPatternDialog::kPatternEdit, &CPatternDialog::OnPatternLeft)
END_MESSAGE_MAP()

CPatternDialog::~CPatternDialog() {
  if (m_shown != nullptr) ::DeleteObject(m_shown);
}

void CPatternDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPreview, m_preview);
  DDX_Text(dx, kPatternEdit, m_pattern);
}

BOOL CPatternDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  showPatternBitmap();
  return TRUE;
}

void CPatternDialog::showPatternBitmap() {
  HBITMAP bitmap = loadObjectBitmap("", kPatternPrefix, m_pattern.c_str());
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", kStatePrefix, kNoPicture);
  if (bitmap == nullptr) return;
  m_preview.SetBitmap(bitmap);
  if (m_shown != nullptr) ::DeleteObject(m_shown);
  m_shown = bitmap;
}

void CPatternDialog::OnPatternLeft() {
  if (UpdateData(TRUE)) showPatternBitmap();
}

void CPatternDialog::OnPatternButton() {
  if (!UpdateData(TRUE)) return;
  CDlgHatch picker(this);
  picker.setPattern(m_pattern.c_str());
  if (picker.DoModal() != IDOK) return;
  std::string chosen;
  picker.getPattern(chosen);
  m_pattern = chosen;
  showPatternBitmap();
  UpdateData(FALSE);
}

}  // namespace trlv
