// Owner-drawn report lists: the rows' rectangles, and painting a row through the list
// object's DrawItem into a recording device context.
#include <numeric>

#include "ui/control_rows.h"
#include "ui/device_context.h"

namespace {

// Works out where a report list's rows lie and paints a single row by calling the list object's
// own DrawItem. paintListRow fills a DRAWITEMSTRUCT with the row's state, its rectangle from
// GetItemRect and a recording device context, then returns the operations recorded there.
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 16;

}  // namespace

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT /*code*/) const {
  if (!trlvhost::hasWindow(this, "CListCtrl::GetItemRect") || rect == nullptr) return FALSE;
  if (!trlvhost::validRow(m_hWnd, item)) return FALSE;
  // With a header, row 2 runs from 20 + 2 * 16 = 52 to 68; under LVS_NOCOLUMNHEADER it runs from
  // 32 to 48.
  const int top = ((m_hWnd->style & LVS_NOCOLUMNHEADER) != 0 ? 0 : kHeaderHeight) + item * kRowHeight;
  const int width = std::accumulate(m_hWnd->columns.begin(), m_hWnd->columns.end(), 0,
                                    [](int sum, const trlvhost::ListColumn& c) { return sum + c.width; });
  *rect = CRect(0, top, width, top + kRowHeight);
  return TRUE;
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT /*drawItem*/) {}

namespace trlvhost {

std::vector<PaintOp> paintListRow(const HWND__& list, int row) {
  if (list.kind != ControlKind::ListView || (list.style & LVS_OWNERDRAWFIXED) == 0) return {};
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return {};
  auto* owner = dynamic_cast<CListCtrl*>(list.object);
  if (owner == nullptr) return {};
  const ListRow& item = list.rows[static_cast<std::size_t>(row)];
  HDC__ dc;
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_LISTVIEW;
  draw.CtlID = static_cast<UINT>(list.id);
  draw.itemID = static_cast<UINT>(row);
  draw.itemAction = ODA_DRAWENTIRE;
  // The focus flag needs both the row's own mark and the keyboard focus on this list.
  draw.itemState = (item.selected ? ODS_SELECTED : 0U) |
                   (item.focused && focusWindow() == owner->m_hWnd ? ODS_FOCUS : 0U);
  draw.hwndItem = owner->m_hWnd;
  // The context lives only for this call, so DrawItem must not keep the handle.
  draw.hDC = &dc;
  owner->GetItemRect(row, &draw.rcItem, LVIR_BOUNDS);
  draw.itemData = item.data;
  owner->DrawItem(&draw);
  return std::move(dc.ops);
}

}  // namespace trlvhost
