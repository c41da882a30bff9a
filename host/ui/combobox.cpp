// CComboBox.
#include "ui/control_rows.h"

using trlvhost::hasWindow;
using trlvhost::validRow;

// Keeps a combo box as a list of rows plus a current row and the text of its field, all in the
// window record. Methods that change the selection must keep curSel and the text in step. A
// missing window or an invalid row gives CB_ERR.
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("COMBOBOX", "", style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text) {
  if (!hasWindow(this, "CComboBox::AddString")) return CB_ERR;
  // Null text is added as an empty row. Sorting applies only here; InsertString puts the row where
  // it is told even in a box with CBS_SORT.
  return trlvhost::insertRow(m_hWnd, -1, text != nullptr ? text : "", (m_hWnd->style & CBS_SORT) != 0);
}

int CComboBox::InsertString(int index, LPCTSTR text) {
  if (!hasWindow(this, "CComboBox::InsertString")) return CB_ERR;
  // An index equal to the number of rows is allowed and adds at the end; a larger one is refused.
  if (index > static_cast<int>(m_hWnd->rows.size())) return CB_ERR;
  return trlvhost::insertRow(m_hWnd, index, text != nullptr ? text : "", false);
}

int CComboBox::DeleteString(UINT index) {
  if (!hasWindow(this, "CComboBox::DeleteString")) return CB_ERR;
  if (!validRow(m_hWnd, static_cast<int>(index))) return CB_ERR;
  // This has to be read before the row is erased, because afterwards the index no longer stands
  // for the deleted row.
  bool wasSelected = m_hWnd->curSel == static_cast<int>(index);
  trlvhost::eraseRow(m_hWnd, static_cast<int>(index));
  if (wasSelected) m_hWnd->text.clear();
  return static_cast<int>(m_hWnd->rows.size());
}

void CComboBox::ResetContent() {
  if (!hasWindow(this, "CComboBox::ResetContent")) return;
  m_hWnd->rows.clear();
  m_hWnd->curSel = -1;
  m_hWnd->text.clear();
}

int CComboBox::GetCount() const {
  return hasWindow(this, "CComboBox::GetCount") ? static_cast<int>(m_hWnd->rows.size()) : CB_ERR;
}

int CComboBox::GetCurSel() const {
  return hasWindow(this, "CComboBox::GetCurSel") ? m_hWnd->curSel : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  if (!hasWindow(this, "CComboBox::SetCurSel")) return CB_ERR;
  // An invalid index, -1 included, clears both selection and text. CB_ERR is therefore also the
  // answer when a caller clears the selection on purpose.
  if (!validRow(m_hWnd, index)) {
    m_hWnd->curSel = -1;
    m_hWnd->text.clear();
    return CB_ERR;
  }
  m_hWnd->curSel = index;
  m_hWnd->text = m_hWnd->rows[static_cast<std::size_t>(index)].text;
  return index;
}

int CComboBox::GetLBText(int index, CString& text) const {
  // The output is emptied before any check, so a failed call does not leave the caller's old text
  // behind.
  text.Empty();
  if (!hasWindow(this, "CComboBox::GetLBText") || !validRow(m_hWnd, index)) return CB_ERR;
  text = m_hWnd->rows[static_cast<std::size_t>(index)].text;
  return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const {
  if (!hasWindow(this, "CComboBox::GetLBTextLen") || !validRow(m_hWnd, index)) return CB_ERR;
  return static_cast<int>(m_hWnd->rows[static_cast<std::size_t>(index)].text.size());
}

int CComboBox::FindString(int start, LPCTSTR text) const {
  if (!hasWindow(this, "CComboBox::FindString")) return CB_ERR;
  return trlvhost::findRow(m_hWnd, start, text != nullptr ? text : "", false);
}

int CComboBox::FindStringExact(int start, LPCTSTR text) const {
  if (!hasWindow(this, "CComboBox::FindStringExact")) return CB_ERR;
  return trlvhost::findRow(m_hWnd, start, text != nullptr ? text : "", true);
}

int CComboBox::SelectString(int start, LPCTSTR text) {
  // FindString also gives a negative result without a window. In that case, or with no match,
  // SetCurSel is not called and the present selection stays.
  int index = FindString(start, text);
  return index < 0 ? CB_ERR : SetCurSel(index);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  if (!hasWindow(this, "CComboBox::SetItemData") || !validRow(m_hWnd, index)) return CB_ERR;
  m_hWnd->rows[static_cast<std::size_t>(index)].data = data;
  return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  // The error value is CB_ERR cast to the unsigned data type, so a row whose data has that same
  // value cannot be told from a failure.
  if (!hasWindow(this, "CComboBox::GetItemData") || !validRow(m_hWnd, index)) return static_cast<DWORD_PTR>(CB_ERR);
  return m_hWnd->rows[static_cast<std::size_t>(index)].data;
}
