// CButton and CStatic.
#include "ui/control_rows.h"

using trlvhost::hasWindow;

// Holds the state of buttons, statics and bitmap buttons directly in the window record behind
// m_hWnd, so the dialog driver and the dialog code see the same values. Each accessor asks
// hasWindow first and, without a window, does nothing or returns a neutral value.
BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
  return hasWindow(this, "CButton::GetCheck") ? m_hWnd->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  if (!hasWindow(this, "CButton::SetCheck")) return;
  // Any nonzero value other than BST_INDETERMINATE is stored as BST_CHECKED, so the field holds
  // only the three known states.
  m_hWnd->check = check == BST_INDETERMINATE ? BST_INDETERMINATE : check != 0 ? BST_CHECKED : BST_UNCHECKED;
}

UINT CButton::GetButtonStyle() const {
  return hasWindow(this, "CButton::GetButtonStyle") ? (m_hWnd->style & 0xFFFF) : 0;
}

void CButton::SetButtonStyle(UINT style, BOOL /*redraw*/) {
  if (!hasWindow(this, "CButton::SetButtonStyle")) return;
  // Only the low 16 bits, which hold the button's own style, are replaced; window bits such as
  // WS_VISIBLE keep their values.
  m_hWnd->style = (m_hWnd->style & ~0xFFFFu) | (style & 0xFFFF);
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  if (!hasWindow(this, "CButton::SetBitmap")) return nullptr;
  HBITMAP old = m_hWnd->bitmap;
  m_hWnd->bitmap = bitmap;
  return old;
}

HBITMAP CButton::GetBitmap() const {
  return hasWindow(this, "CButton::GetBitmap") ? m_hWnd->bitmap : nullptr;
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("STATIC", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  if (!hasWindow(this, "CStatic::SetBitmap")) return nullptr;
  HBITMAP old = m_hWnd->bitmap;
  m_hWnd->bitmap = bitmap;
  return old;
}

HBITMAP CStatic::GetBitmap() const {
  return hasWindow(this, "CStatic::GetBitmap") ? m_hWnd->bitmap : nullptr;
}

BOOL CBitmapButton::LoadBitmaps(UINT upId, UINT downId) {
  if (!hasWindow(this, "CBitmapButton::LoadBitmaps")) return FALSE;
  // Both bitmaps load or neither is kept, and the button's style and picture change only after
  // both have loaded.
  if (!m_up.LoadBitmap(upId) || !m_down.LoadBitmap(downId)) {
    m_up.DeleteObject();
    m_down.DeleteObject();
    return FALSE;
  }
  m_hWnd->style |= BS_BITMAP;
  SetBitmap(m_up.GetSafeHandle());
  return TRUE;
}
