// CTabCtrl and CHeaderCtrl: controls with a row of labelled items.
#include "platform/host_text.h"
#include "ui/control_rows.h"

using trlvhost::hasWindow;
using trlvhost::validRow;

// Implements the tab and header controls on top of the generic rows of their window. Items live in
// m_hWnd->rows, and the tab control also keeps its current item in curSel. Past Create, each
// method first asks hasWindow, and those that address an existing item check the index with
// validRow before touching the rows. A failed check changes nothing and returns FALSE, -1 or, for
// the tab count, 0.
BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
  if (!hasWindow(this, "CTabCtrl::InsertItem")) return -1;
  int at = trlvhost::insertRow(m_hWnd, index, text != nullptr ? text : "", false);
  // The first tab inserted becomes the current one, as curSel is -1 until then.
  if (m_hWnd->curSel < 0) m_hWnd->curSel = 0;
  return at;
}

BOOL CTabCtrl::DeleteItem(int index) {
  if (!hasWindow(this, "CTabCtrl::DeleteItem") || !validRow(m_hWnd, index)) return FALSE;
  trlvhost::eraseRow(m_hWnd, index);
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  if (!hasWindow(this, "CTabCtrl::DeleteAllItems")) return FALSE;
  m_hWnd->rows.clear();
  // With no rows left no index is valid; -1 also lets the next InsertItem select tab 0 again.
  m_hWnd->curSel = -1;
  return TRUE;
}

int CTabCtrl::GetItemCount() const {
  return hasWindow(this, "CTabCtrl::GetItemCount") ? static_cast<int>(m_hWnd->rows.size()) : 0;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
  if (!hasWindow(this, "CTabCtrl::GetItem") || !validRow(m_hWnd, index)) return FALSE;
  const auto& row = m_hWnd->rows[static_cast<std::size_t>(index)];
  // The mask says which fields the caller wants; the others are left untouched. cchTextMax goes
  // along as the size of the caller's buffer.
  if ((item->mask & TCIF_TEXT) != 0) trlvhost::copyToBuffer(row.text, item->pszText, item->cchTextMax);
  if ((item->mask & TCIF_PARAM) != 0) item->lParam = static_cast<LPARAM>(row.data);
  return TRUE;
}

int CTabCtrl::GetCurSel() const {
  return hasWindow(this, "CTabCtrl::GetCurSel") ? m_hWnd->curSel : -1;
}

int CTabCtrl::SetCurSel(int index) {
  if (!hasWindow(this, "CTabCtrl::SetCurSel") || !validRow(m_hWnd, index)) return -1;
  // Returns the earlier selection, so -1 means either a refused call or that no tab was selected.
  // No notification is sent from here.
  int old = m_hWnd->curSel;
  m_hWnd->curSel = index;
  return old;
}

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysHeader32", "", style, rect, parent, id);
}

int CHeaderCtrl::InsertItem(int index, HDITEM* item) {
  if (!hasWindow(this, "CHeaderCtrl::InsertItem") || item == nullptr) return -1;
  std::string text = (item->mask & HDI_TEXT) != 0 && item->pszText != nullptr ? item->pszText : "";
  int at = trlvhost::insertRow(m_hWnd, index, text, false);
  // SetItem fills in the remaining masked fields, at the index insertRow returned and not the one
  // asked for.
  SetItem(at, item);
  return at;
}

int CHeaderCtrl::GetItemCount() const {
  // Without a window the count is -1 here, unlike the 0 of the tab control.
  return hasWindow(this, "CHeaderCtrl::GetItemCount") ? static_cast<int>(m_hWnd->rows.size()) : -1;
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
  if (!hasWindow(this, "CHeaderCtrl::GetItem") || !validRow(m_hWnd, index) || item == nullptr) return FALSE;
  const auto& row = m_hWnd->rows[static_cast<std::size_t>(index)];
  if ((item->mask & HDI_WIDTH) != 0) item->cxy = row.width;
  if ((item->mask & HDI_TEXT) != 0) trlvhost::copyToBuffer(row.text, item->pszText, item->cchTextMax);
  if ((item->mask & HDI_FORMAT) != 0) item->fmt = row.format;
  if ((item->mask & HDI_LPARAM) != 0) item->lParam = static_cast<LPARAM>(row.data);
  return TRUE;
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
  if (!hasWindow(this, "CHeaderCtrl::SetItem") || !validRow(m_hWnd, index) || item == nullptr) return FALSE;
  auto& row = m_hWnd->rows[static_cast<std::size_t>(index)];
  if ((item->mask & HDI_WIDTH) != 0) row.width = item->cxy;
  // A null text with HDI_TEXT set clears the label; without HDI_TEXT the label stays.
  if ((item->mask & HDI_TEXT) != 0) row.text = item->pszText != nullptr ? item->pszText : "";
  if ((item->mask & HDI_FORMAT) != 0) row.format = item->fmt;
  if ((item->mask & HDI_LPARAM) != 0) row.data = static_cast<DWORD_PTR>(item->lParam);
  return TRUE;
}
