// The picture dialog.
#include "objects/dialogs/slide_dialog.h"

#include "core/geometry/bitmaps.h"

namespace trlv {

// Shows one picture in a modal dialog: OnInitDialog loads it by the stored name, so name and title
// must be set before DoModal, and the destructor frees the bitmap.
CDlgSlide::~CDlgSlide() {
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

void CDlgSlide::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPicture, m_picture);
}

BOOL CDlgSlide::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bitmap = loadObjectBitmap("", "IDB_", m_slideName);
  if (m_bitmap != nullptr) m_picture.SetBitmap(m_bitmap);
  if (!m_title.empty()) SetWindowText(m_title.c_str());
  return TRUE;
}

}  // namespace trlv
