// CListCtrl: the list view.
#include <algorithm>

#include "platform/host_text.h"
#include "ui/control_rows.h"

using trlvhost::hasWindow;
using trlvhost::ListRow;
using trlvhost::validRow;

namespace {

// Models a list view on the rows and columns of its window record. Each row keeps selected,
// focused and checked flags; this function turns them into platform state bits, and applyState
// turns bits back into flags. SetItemState is the path that tells the parent about a change:
// SetCheck and SetItem go through it, while InsertItem writes the state straight into the new row.
// A parent's handler may destroy the list, so code that runs after a notification must not rely on
// the window or its rows.
UINT stateOf(const ListRow& row) {
  return (row.selected ? LVIS_SELECTED : 0u) | (row.focused ? LVIS_FOCUSED : 0u) |
         (row.checked ? 0x2000u : 0x1000u);
}

// Only bits in the mask change: state 0 with mask LVIS_SELECTED deselects the row and leaves its
// focus and check as they were.
void applyState(ListRow& row, UINT state, UINT mask) {
  if ((mask & LVIS_SELECTED) != 0) row.selected = (state & LVIS_SELECTED) != 0;
  if ((mask & LVIS_FOCUSED) != 0) row.focused = (state & LVIS_FOCUSED) != 0;
  // The check box is a state image number in bits 12 to 15: 0x2000 shifted right by 12 is 2,
  // checked, and 0x1000 is 1, unchecked.
  if ((mask & LVIS_STATEIMAGEMASK) != 0) row.checked = ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

// Column 0 is the row's own text; column n is subItems[n - 1]. Missing cells are added, so asking
// for column 3 of a row with one sub-item grows it to three and returns the last. The pointer
// holds only until the row's cells are resized or the row moves. A negative column gives null.
std::string* cellOf(ListRow& row, int subItem) {
  if (subItem == 0) return &row.text;
  if (subItem < 0) return nullptr;
  if (row.subItems.size() < static_cast<std::size_t>(subItem)) row.subItems.resize(static_cast<std::size_t>(subItem));
  return &row.subItems[static_cast<std::size_t>(subItem - 1)];
}

// Tells the parent that an item's state changed (LVN_ITEMCHANGED). The window may be gone
// when it returns.
void notifyChanged(HWND window, int item, UINT oldState, UINT newState) {
  NMLISTVIEW change{};
  change.hdr.code = LVN_ITEMCHANGED;
  change.iItem = item;
  change.uOldState = oldState;
  change.uNewState = newState;
  change.uChanged = LVIF_STATE;
  // Passes the row's data along, so that a handler can tell the item by it. The index is not
  // checked here and must be that of an existing row.
  change.lParam = static_cast<LPARAM>(window->rows[static_cast<std::size_t>(item)].data);
  trlvhost::notifyParent(window, change.hdr);
}

}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  if (!hasWindow(this, "CListCtrl::SetExtendedStyle")) return 0;
  DWORD old = m_hWnd->listExStyle;
  // Replaces the whole style; to add a bit, combine it with the value from GetExtendedStyle.
  m_hWnd->listExStyle = exStyle;
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
  return hasWindow(this, "CListCtrl::GetExtendedStyle") ? m_hWnd->listExStyle : 0;
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int /*subItem*/) {
  if (!hasWindow(this, "CListCtrl::InsertColumn") || column < 0) return -1;
  auto& columns = m_hWnd->columns;
  // A position past the end becomes an append: asking for 9 with three columns inserts at 3, and 3
  // is returned.
  int at = std::min(column, static_cast<int>(columns.size()));
  columns.insert(columns.begin() + at, trlvhost::ListColumn{heading != nullptr ? heading : "", format, width});
  return at;
}

BOOL CListCtrl::DeleteColumn(int column) {
  if (!hasWindow(this, "CListCtrl::DeleteColumn")) return FALSE;
  if (column < 0 || column >= static_cast<int>(m_hWnd->columns.size())) return FALSE;
  m_hWnd->columns.erase(m_hWnd->columns.begin() + column);
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  return hasWindow(this, "CListCtrl::GetColumnCount") ? static_cast<int>(m_hWnd->columns.size()) : 0;
}

int CListCtrl::GetColumnWidth(int column) const {
  if (!hasWindow(this, "CListCtrl::GetColumnWidth")) return 0;
  if (column < 0 || column >= static_cast<int>(m_hWnd->columns.size())) return 0;
  return m_hWnd->columns[static_cast<std::size_t>(column)].width;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  if (!hasWindow(this, "CListCtrl::SetColumnWidth")) return FALSE;
  if (column < 0 || column >= static_cast<int>(m_hWnd->columns.size())) return FALSE;
  m_hWnd->columns[static_cast<std::size_t>(column)].width = width;
  return TRUE;
}

// Fills only the fields that the mask asks for. For the text, the caller sets pszText and
// cchTextMax beforehand.
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  if (!hasWindow(this, "CListCtrl::GetColumn")) return FALSE;
  if (column < 0 || column >= static_cast<int>(m_hWnd->columns.size()) || info == nullptr) return FALSE;
  const auto& c = m_hWnd->columns[static_cast<std::size_t>(column)];
  if ((info->mask & LVCF_FMT) != 0) info->fmt = c.format;
  if ((info->mask & LVCF_WIDTH) != 0) info->cx = c.width;
  if ((info->mask & LVCF_TEXT) != 0) trlvhost::copyToBuffer(c.heading, info->pszText, info->cchTextMax);
  return TRUE;
}

int CListCtrl::InsertItem(int index, LPCTSTR text) { return InsertItem(index, text, -1); }

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  if (!hasWindow(this, "CListCtrl::InsertItem") || index < 0) return -1;
  // In a sorted list the row may land somewhere other than index, so both this code and the caller
  // must go on with the returned position.
  int at = trlvhost::insertRow(m_hWnd, index, text != nullptr ? text : "",
                               (m_hWnd->style & LVS_SORTASCENDING) != 0);
  m_hWnd->rows[static_cast<std::size_t>(at)].image = image;
  // Keeps the caret on the same row when one is inserted at or before it: a caret of 2 becomes 3
  // after an insert at 1. The size already includes the new row, so the very first insert leaves
  // the caret at 0.
  if (m_hWnd->caret >= at && m_hWnd->rows.size() > 1) ++m_hWnd->caret;
  return at;
}

int CListCtrl::InsertItem(const LVITEM* item) {
  if (item == nullptr) return -1;
  // Fields that the mask leaves out get defaults: empty text here, image -1 below.
  const char* text = (item->mask & LVIF_TEXT) != 0 ? item->pszText : "";
  int at = InsertItem(item->iItem, text, (item->mask & LVIF_IMAGE) != 0 ? item->iImage : -1);
  // Also covers a missing window, so m_hWnd can be used from here on.
  if (at < 0) return at;
  ListRow& row = m_hWnd->rows[static_cast<std::size_t>(at)];
  if ((item->mask & LVIF_PARAM) != 0) row.data = static_cast<DWORD_PTR>(item->lParam);
  if ((item->mask & LVIF_STATE) != 0) applyState(row, item->state, item->stateMask);
  return at;
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
  if (!hasWindow(this, "CListCtrl::SetItem") || item == nullptr || !validRow(m_hWnd, item->iItem)) return FALSE;
  ListRow& row = m_hWnd->rows[static_cast<std::size_t>(item->iItem)];
  if ((item->mask & LVIF_TEXT) != 0) {
    std::string* cell = cellOf(row, item->iSubItem);
    // A negative sub-item stops the call before any other field is changed.
    if (cell == nullptr) return FALSE;
    *cell = item->pszText != nullptr ? item->pszText : "";
  }
  if ((item->mask & LVIF_IMAGE) != 0) row.image = item->iImage;
  if ((item->mask & LVIF_PARAM) != 0) row.data = static_cast<DWORD_PTR>(item->lParam);
  // The state must come last: SetItemState notifies the parent, whose handler may delete the row
  // or the window, and row may then refer to nothing.
  if ((item->mask & LVIF_STATE) != 0) return SetItemState(item->iItem, item->state, item->stateMask);
  return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
  if (!hasWindow(this, "CListCtrl::GetItem") || item == nullptr || !validRow(m_hWnd, item->iItem)) return FALSE;
  // Works on a copy, because cellOf adds missing cells and reading an item must not change the
  // list.
  ListRow row = m_hWnd->rows[static_cast<std::size_t>(item->iItem)];
  if ((item->mask & LVIF_TEXT) != 0) {
    std::string* cell = cellOf(row, item->iSubItem);
    trlvhost::copyToBuffer(cell != nullptr ? *cell : std::string(), item->pszText, item->cchTextMax);
  }
  if ((item->mask & LVIF_IMAGE) != 0) item->iImage = row.image;
  if ((item->mask & LVIF_PARAM) != 0) item->lParam = static_cast<LPARAM>(row.data);
  // Only the bits named in stateMask are reported; the others come back as 0.
  if ((item->mask & LVIF_STATE) != 0) item->state = stateOf(row) & item->stateMask;
  return TRUE;
}

BOOL CListCtrl::DeleteItem(int index) {
  if (!hasWindow(this, "CListCtrl::DeleteItem") || !validRow(m_hWnd, index)) return FALSE;
  trlvhost::eraseRow(m_hWnd, index);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  if (!hasWindow(this, "CListCtrl::DeleteAllItems")) return FALSE;
  m_hWnd->rows.clear();
  // The caret and the selection mark would otherwise refer to deleted rows.
  m_hWnd->caret = 0;
  m_hWnd->selectionMark = -1;
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  return hasWindow(this, "CListCtrl::GetItemCount") ? static_cast<int>(m_hWnd->rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  if (!hasWindow(this, "CListCtrl::SetItemText") || !validRow(m_hWnd, item)) return FALSE;
  std::string* cell = cellOf(m_hWnd->rows[static_cast<std::size_t>(item)], subItem);
  if (cell == nullptr) return FALSE;
  *cell = text != nullptr ? text : "";
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  if (!hasWindow(this, "CListCtrl::GetItemText") || !validRow(m_hWnd, item) || subItem < 0) return CString();
  const ListRow& row = m_hWnd->rows[static_cast<std::size_t>(item)];
  if (subItem == 0) return row.text;
  // A cell that was never set reads as empty and is not created. Sub-items are stored from column
  // 1, hence the <= test: with two stored, column 2 reads index 1.
  return static_cast<std::size_t>(subItem) <= row.subItems.size() ? row.subItems[static_cast<std::size_t>(subItem - 1)] : std::string();
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int size) const {
  CString text = GetItemText(item, subItem);
  trlvhost::copyToBuffer(text, buffer, size);  // the length is answered even without a buffer
  // The length leaves room for the terminator: "hello" with size 4 answers 3, and a size of 0
  // answers 0.
  return std::min(text.GetLength(), std::max(0, size - 1));
}

// An item of -1 applies the change to all rows, each with its own notification if its state
// differs. TRUE means that the arguments were accepted, not that anything changed.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (!hasWindow(this, "CListCtrl::SetItemState")) return FALSE;
  if (item != -1 && !validRow(m_hWnd, item)) return FALSE;
  int first = item == -1 ? 0 : item;
  int last = item == -1 ? static_cast<int>(m_hWnd->rows.size()) - 1 : item;
  // Kept in locals because a notification may destroy the window, and this object with it; after
  // the first one the loop uses neither m_hWnd nor other members.
  HWND window = m_hWnd;
  HWND parent = window->parent;
  int id = window->id;
  // The row count is read again on each pass, since a handler may have deleted rows.
  for (int i = first; i <= last && window != nullptr && i < static_cast<int>(window->rows.size()); ++i) {
    ListRow& row = window->rows[static_cast<std::size_t>(i)];
    // Taken before the loops below clear the flags of all rows, this one included. Read later,
    // selecting a row that is already selected would look like a change and be notified.
    UINT before = stateOf(row);
    bool singleSelect = (window->style & LVS_SINGLESEL) != 0 && (mask & state & LVIS_SELECTED) != 0;
    if (singleSelect) {
      for (auto& other : window->rows) other.selected = false;
    }
    if ((mask & state & LVIS_FOCUSED) != 0) {
      // At most one row has the focus after this, and the caret follows it.
      for (auto& other : window->rows) other.focused = false;
      window->caret = i;
    }
    applyState(row, state, mask);
    if ((mask & state & LVIS_SELECTED) != 0) window->selectionMark = i;
    UINT after = stateOf(row);
    if (before != after) {
      notifyChanged(window, i, before, after);
      // Looks the list up again after the handler; null means it is gone and ends the loop.
      window = trlvhost::findChild(parent, id);
    }
  }
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  if (!hasWindow(this, "CListCtrl::GetItemState") || !validRow(m_hWnd, item)) return 0;
  return stateOf(m_hWnd->rows[static_cast<std::size_t>(item)]) & mask;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (!hasWindow(this, "CListCtrl::SetItemData") || !validRow(m_hWnd, item)) return FALSE;
  m_hWnd->rows[static_cast<std::size_t>(item)].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  if (!hasWindow(this, "CListCtrl::GetItemData") || !validRow(m_hWnd, item)) return 0;
  // A row whose data is 0 and a bad index give the same answer.
  return m_hWnd->rows[static_cast<std::size_t>(item)].data;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  // Goes through SetItemState, so the parent is notified when the check changes, and an item of -1
  // sets all rows.
  return SetItemState(item, check ? 0x2000u : 0x1000u, LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int item) const {
  if (!hasWindow(this, "CListCtrl::GetCheck") || !validRow(m_hWnd, item)) return FALSE;
  return m_hWnd->rows[static_cast<std::size_t>(item)].checked ? TRUE : FALSE;
}

UINT CListCtrl::GetSelectedCount() const {
  if (!hasWindow(this, "CListCtrl::GetSelectedCount")) return 0;
  UINT count = 0;
  for (const auto& row : m_hWnd->rows) count += row.selected ? 1 : 0;
  return count;
}

// The search begins after start, so -1 includes row 0. With both flags a row must be selected and
// focused; with neither, the next row is the answer.
int CListCtrl::GetNextItem(int start, UINT flags) const {
  if (!hasWindow(this, "CListCtrl::GetNextItem")) return -1;
  for (int i = start + 1; i < static_cast<int>(m_hWnd->rows.size()); ++i) {
    const ListRow& row = m_hWnd->rows[static_cast<std::size_t>(i)];
    bool ok = ((flags & LVNI_SELECTED) == 0 || row.selected) && ((flags & LVNI_FOCUSED) == 0 || row.focused);
    if (ok) return i;
  }
  return -1;
}

// A position is the index of the next selected item plus one; null ends the iteration.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int first = GetNextItem(-1, LVNI_SELECTED);
  // Without the added one, row 0 would be the same as the null that ends the iteration.
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(first + 1));
}

// Returns the row that the position stands for and moves the position on: with rows 0 and 3
// selected it goes from 1 to 4 to null. The next row is found before returning, so deselecting the
// returned one does not disturb the loop, but deleting a row shifts the indexes that the position
// relies on. Do not call it with a null position: that returns -1 and starts again at the first
// selected row.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int index = static_cast<int>(reinterpret_cast<std::uintptr_t>(position)) - 1;
  int next = GetNextItem(index, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(next + 1));
  return index;
}

int CListCtrl::GetSelectionMark() const {
  return hasWindow(this, "CListCtrl::GetSelectionMark") ? m_hWnd->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int index) {
  if (!hasWindow(this, "CListCtrl::SetSelectionMark")) return -1;
  int old = m_hWnd->selectionMark;
  // Stored without a range check; -1 stands for no mark.
  m_hWnd->selectionMark = index;
  return old;
}

int CListCtrl::FindItem(LVFINDINFO* info, int start) const {
  if (!hasWindow(this, "CListCtrl::FindItem") || info == nullptr) return -1;
  for (int i = start + 1; i < static_cast<int>(m_hWnd->rows.size()); ++i) {
    const ListRow& row = m_hWnd->rows[static_cast<std::size_t>(i)];
    // The flags are alternatives: with both set, a row matches by its data or by its text. The
    // text must match as a whole, ignoring case, and a start of -1 includes row 0.
    if ((info->flags & LVFI_PARAM) != 0 && row.data == static_cast<DWORD_PTR>(info->lParam)) return i;
    if ((info->flags & LVFI_STRING) != 0 && info->psz != nullptr && trlvhost::equalsIgnoringCase(row.text, info->psz)) return i;
  }
  return -1;
}

// There is nothing to scroll, so the answer only says whether the row exists.
BOOL CListCtrl::EnsureVisible(int item, BOOL /*partialOK*/) {
  return hasWindow(this, "CListCtrl::EnsureVisible") && validRow(m_hWnd, item) ? TRUE : FALSE;
}

// Nothing is drawn: redrawing has no effect on a headless list.
BOOL CListCtrl::RedrawItems(int /*first*/, int /*last*/) { return TRUE; }
BOOL CListCtrl::Update(int /*item*/) { return TRUE; }

CImageList* CListCtrl::SetImageList(CImageList* images, int which) {
  if (!hasWindow(this, "CListCtrl::SetImageList") || which < 0 || which > LVSIL_STATE) return nullptr;
  CImageList* old = m_hWnd->imageLists[which];
  // Only the pointer is kept, so the caller must keep the image list alive while it is set here.
  // The previous one is handed back.
  m_hWnd->imageLists[which] = images;
  return old;
}

CImageList* CListCtrl::GetImageList(int which) const {
  if (!hasWindow(this, "CListCtrl::GetImageList") || which < 0 || which > LVSIL_STATE) return nullptr;
  return m_hWnd->imageLists[which];
}
