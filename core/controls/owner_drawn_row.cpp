// The ground of an owner-drawn list row.
#include "core/controls/owner_drawn_row.h"

namespace trlv {

// Fills the row first, since the fill would cover the focus frame, and makes the text background
// transparent so that cell text leaves the ground visible.
CDC* paintRowGround(const DRAWITEMSTRUCT& draw) {
  CDC* dc = CDC::FromHandle(draw.hDC);
  const bool selected = (draw.itemState & ODS_SELECTED) != 0;
  CRect rect(draw.rcItem);
  dc->FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if ((draw.itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&rect);
  dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  return dc;
}

}  // namespace trlv
