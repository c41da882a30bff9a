// The pattern edit, picker and preview of the hatch settings dialogs.
#include "utilities/hatch/pattern_dialog.h"

namespace trlv {

// Keeps the pattern's name, its edit control and its preview in step. The button and a click on
// the picture share one handler, and leaving the edit refreshes the picture.
BEGIN_MESSAGE_MAP(CPatternDialog, CDialog)
  ON_BN_CLICKED(CPatternDialog::kPatternButton, &CPatternDialog::OnPatternButton)
  ON_STN_CLICKED(CPatternDialog::kPreview, &CPatternDialog::OnPatternButton)
  ON_EN_KILLFOCUS(CPatternDialog::kPatternEdit, &CPatternDialog::OnPatternLeft)
END_MESSAGE_MAP()

void CPatternDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPreview, m_preview.control());
  DDX_Text(dx, kPatternEdit, m_pattern);
}

BOOL CPatternDialog::OnInitDialog() {
  // The base class runs the first data exchange, which attaches the preview control the next line
  // draws into.
  CDialog::OnInitDialog();
  showPatternBitmap();
  return TRUE;
}

void CPatternDialog::showPatternBitmap() { m_preview.show(m_pattern); }

void CPatternDialog::OnPatternLeft() {
  if (UpdateData(TRUE)) showPatternBitmap();
}

void CPatternDialog::OnPatternButton() {
  // The typed name is fetched first, so the picker opens on it.
  if (!UpdateData(TRUE) || !pickPattern(this, m_pattern)) return;
  showPatternBitmap();
  UpdateData(FALSE);
}

}  // namespace trlv
