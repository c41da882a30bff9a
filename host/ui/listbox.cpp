// CListBox.
#include "ui/control_rows.h"

using trlvhost::hasWindow;
using trlvhost::validRow;

namespace {

// Implements a list box on the rows of its window record. A single-selection list keeps its choice
// in curSel, a multiple-selection one in each row's selected flag, and this test of the style
// decides which of the two a method uses. A call meant for the other kind answers LB_ERR, as do a
// missing window and a bad index. Inserting, erasing and searching go through row helpers in
// trlvhost.
bool isMultiple(HWND window) { return (window->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("LISTBOX", "", style, rect, parent, id);
}

int CListBox::AddString(LPCTSTR text) {
  if (!hasWindow(this, "CListBox::AddString")) return LB_ERR;
  // Hands the list's LBS_SORT bit to insertRow, while InsertString hands it false.
  return trlvhost::insertRow(m_hWnd, -1, text != nullptr ? text : "", (m_hWnd->style & LBS_SORT) != 0);
}

int CListBox::InsertString(int index, LPCTSTR text) {
  if (!hasWindow(this, "CListBox::InsertString")) return LB_ERR;
  // An index equal to the row count is allowed: with three rows, 3 passes and 4 gives LB_ERR.
  if (index > static_cast<int>(m_hWnd->rows.size())) return LB_ERR;
  return trlvhost::insertRow(m_hWnd, index, text != nullptr ? text : "", false);
}

int CListBox::DeleteString(UINT index) {
  if (!hasWindow(this, "CListBox::DeleteString")) return LB_ERR;
  if (!validRow(m_hWnd, static_cast<int>(index))) return LB_ERR;
  trlvhost::eraseRow(m_hWnd, static_cast<int>(index));
  // The answer is the number of rows left, so 0 means the last one was deleted.
  return static_cast<int>(m_hWnd->rows.size());
}

void CListBox::ResetContent() {
  if (!hasWindow(this, "CListBox::ResetContent")) return;
  m_hWnd->rows.clear();
  // These indexes refer to rows that no longer exist, so they must be reset together with the
  // rows.
  m_hWnd->curSel = -1;
  m_hWnd->caret = 0;
  m_hWnd->topIndex = 0;
}

int CListBox::GetCount() const {
  return hasWindow(this, "CListBox::GetCount") ? static_cast<int>(m_hWnd->rows.size()) : LB_ERR;
}

int CListBox::GetCurSel() const {
  if (!hasWindow(this, "CListBox::GetCurSel")) return LB_ERR;
  // A multiple-selection list answers with the caret row, which need not be selected. The caret is
  // 0 even in an empty list, hence the separate test.
  if (isMultiple(m_hWnd)) return m_hWnd->rows.empty() ? LB_ERR : m_hWnd->caret;
  return m_hWnd->curSel;
}

// An index of -1 clears the selection and leaves the caret where it was. That call succeeds but
// still returns LB_ERR, so the return value alone does not tell clearing from failure.
int CListBox::SetCurSel(int index) {
  if (!hasWindow(this, "CListBox::SetCurSel")) return LB_ERR;
  if (isMultiple(m_hWnd) || index < -1 || index >= static_cast<int>(m_hWnd->rows.size())) return LB_ERR;
  m_hWnd->curSel = index;
  if (index >= 0) m_hWnd->caret = index;
  return index < 0 ? LB_ERR : index;
}

int CListBox::GetSel(int index) const {
  if (!hasWindow(this, "CListBox::GetSel")) return LB_ERR;
  if (!validRow(m_hWnd, index)) return LB_ERR;
  if (!isMultiple(m_hWnd)) return m_hWnd->curSel == index ? 1 : 0;
  return m_hWnd->rows[static_cast<std::size_t>(index)].selected ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
  if (!hasWindow(this, "CListBox::SetSel")) return LB_ERR;
  if (!isMultiple(m_hWnd)) return LB_ERR;
  // An index of -1 sets or clears all rows, and answers 0 even when there are none.
  if (index == -1) {
    for (auto& row : m_hWnd->rows) row.selected = select != FALSE;
    return 0;
  }
  if (!validRow(m_hWnd, index)) return LB_ERR;
  m_hWnd->rows[static_cast<std::size_t>(index)].selected = select != FALSE;
  return 0;
}

int CListBox::GetSelCount() const {
  if (!hasWindow(this, "CListBox::GetSelCount")) return LB_ERR;
  if (!isMultiple(m_hWnd)) return LB_ERR;
  int count = 0;
  for (const auto& row : m_hWnd->rows) count += row.selected ? 1 : 0;
  return count;
}

// Writes the selected indexes in ascending order and stops at maxItems, which the caller's array
// must have room for. With rows 1, 3 and 4 selected and maxItems 2, it stores 1 and 3 and returns
// 2.
int CListBox::GetSelItems(int maxItems, int* indexes) const {
  if (!hasWindow(this, "CListBox::GetSelItems")) return LB_ERR;
  if (!isMultiple(m_hWnd)) return LB_ERR;
  int count = 0;
  for (int i = 0; i < static_cast<int>(m_hWnd->rows.size()) && count < maxItems; ++i) {
    if (m_hWnd->rows[static_cast<std::size_t>(i)].selected) indexes[count++] = i;
  }
  return count;
}

int CListBox::GetText(int index, CString& text) const {
  // Emptied first, so a failed call does not leave the caller with old text. On success the length
  // is returned: 0 is an empty row, LB_ERR a failure.
  text.Empty();
  if (!hasWindow(this, "CListBox::GetText") || !validRow(m_hWnd, index)) return LB_ERR;
  text = m_hWnd->rows[static_cast<std::size_t>(index)].text;
  return text.GetLength();
}

int CListBox::GetTextLen(int index) const {
  if (!hasWindow(this, "CListBox::GetTextLen") || !validRow(m_hWnd, index)) return LB_ERR;
  return static_cast<int>(m_hWnd->rows[static_cast<std::size_t>(index)].text.size());
}

int CListBox::FindString(int start, LPCTSTR text) const {
  if (!hasWindow(this, "CListBox::FindString")) return LB_ERR;
  return trlvhost::findRow(m_hWnd, start, text != nullptr ? text : "", false);
}

int CListBox::FindStringExact(int start, LPCTSTR text) const {
  if (!hasWindow(this, "CListBox::FindStringExact")) return LB_ERR;
  return trlvhost::findRow(m_hWnd, start, text != nullptr ? text : "", true);
}

int CListBox::SelectString(int start, LPCTSTR text) {
  int index = FindString(start, text);
  // FindString has already checked the window, so leaving here on a negative index also protects
  // the use of m_hWnd below.
  if (index < 0) return LB_ERR;
  if (isMultiple(m_hWnd)) {
    // In a multiple-selection list the row found is added to those already selected; in a
    // single-selection list SetCurSel replaces the choice.
    SetSel(index, TRUE);
    m_hWnd->caret = index;
    return index;
  }
  return SetCurSel(index);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  if (!hasWindow(this, "CListBox::SetItemData") || !validRow(m_hWnd, index)) return LB_ERR;
  m_hWnd->rows[static_cast<std::size_t>(index)].data = data;
  return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
  // The return type is unsigned, so compare with LB_ERR cast the same way. A row whose data has
  // that very value looks like a failure.
  if (!hasWindow(this, "CListBox::GetItemData") || !validRow(m_hWnd, index)) return static_cast<DWORD_PTR>(LB_ERR);
  return m_hWnd->rows[static_cast<std::size_t>(index)].data;
}

int CListBox::GetCaretIndex() const {
  return hasWindow(this, "CListBox::GetCaretIndex") ? m_hWnd->caret : LB_ERR;
}

int CListBox::SetCaretIndex(int index, BOOL /*scroll*/) {
  if (!hasWindow(this, "CListBox::SetCaretIndex") || !validRow(m_hWnd, index)) return LB_ERR;
  m_hWnd->caret = index;
  return 0;
}

int CListBox::GetTopIndex() const {
  return hasWindow(this, "CListBox::GetTopIndex") ? m_hWnd->topIndex : LB_ERR;
}

int CListBox::SetTopIndex(int index) {
  if (!hasWindow(this, "CListBox::SetTopIndex") || !validRow(m_hWnd, index)) return LB_ERR;
  // Only remembered for GetTopIndex; no other state changes.
  m_hWnd->topIndex = index;
  return 0;
}

// By the platform's convention, -1 asks for the list's default handling of the key.
int CListBox::VKeyToItem(UINT /*key*/, UINT /*caretIndex*/) { return -1; }
