// The state behind a device context handle: what was painted, and the text colours.
#pragma once

#include <vector>

#include "uiapi.h"
#include "ui/snapshot.h"

struct HDC__ {
  HDC__();
  HDC__(const HDC__&) = delete;
  HDC__& operator=(const HDC__&) = delete;
  CDC dc;
  std::vector<trlvhost::PaintOp> ops;
  COLORREF textColor = 0;
  COLORREF backColor = RGB(255, 255, 255);
  int backMode = OPAQUE;
};

namespace trlvhost {

// What the owner of an owner-drawn report list paints for the row; empty for a list that is
// not owner-drawn or a row it does not have.
std::vector<PaintOp> paintListRow(const HWND__& list, int row);

}  // namespace trlvhost
