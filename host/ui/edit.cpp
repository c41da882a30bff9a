// CEdit.
#include <algorithm>

#include "ui/control_rows.h"

using trlvhost::hasWindow;

// Holds the selection, read-only style and text limit of an edit control in the window record
// behind m_hWnd, next to its text. Apart from Create, each method asks hasWindow first and does
// nothing, or answers with zero or FALSE, without a window.
BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL /*noScroll*/) {
  if (!hasWindow(this, "CEdit::SetSel")) return;
  int size = static_cast<int>(m_hWnd->text.size());
  // A negative start puts the caret at the end with nothing selected; a negative end selects to
  // the end. In "hello", SetSel(1, -1) stores 1 and 5.
  if (start < 0) {
    m_hWnd->selStart = m_hWnd->selEnd = size;
    return;
  }
  m_hWnd->selStart = std::min(start, size);
  m_hWnd->selEnd = end < 0 ? size : std::min(end, size);
}

void CEdit::GetSel(int& start, int& end) const {
  start = end = 0;
  if (!hasWindow(this, "CEdit::GetSel")) return;
  // SetSel(4, 1) stores the ends reversed; ReplaceSel needs them in order for its length.
  start = std::min(m_hWnd->selStart, m_hWnd->selEnd);
  end = std::max(m_hWnd->selStart, m_hWnd->selEnd);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL /*canUndo*/) {
  if (!hasWindow(this, "CEdit::ReplaceSel")) return;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  std::string with = text != nullptr ? text : "";
  m_hWnd->text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), with);
  m_hWnd->selStart = m_hWnd->selEnd = start + static_cast<int>(with.size());
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
  if (!hasWindow(this, "CEdit::SetReadOnly")) return FALSE;
  m_hWnd->style = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
  return TRUE;
}

void CEdit::SetLimitText(UINT maxChars) {
  if (hasWindow(this, "CEdit::SetLimitText")) m_hWnd->limitText = maxChars;
}

UINT CEdit::GetLimitText() const {
  return hasWindow(this, "CEdit::GetLimitText") ? m_hWnd->limitText : 0;
}
