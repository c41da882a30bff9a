// Row helpers of the list controls.
#include "ui/control_rows.h"

#include "platform/host_text.h"

namespace trlvhost {

// Guards control calls against objects without a window and keeps the row vector of a window in
// step with its selection indexes. Callers check hasWindow first, then insert, find or erase rows;
// insertion and removal shift curSel so that it keeps naming the same row.
bool hasWindow(const CWnd* control, const char* call) {
  if (control->m_hWnd != nullptr) return true;
  uiProtocolError(call, "no window");
  return false;
}

int insertRow(HWND window, int index, std::string text, bool sorted) {
  auto& rows = window->rows;
  int count = static_cast<int>(rows.size());
  // An index outside 0 to count appends the row.
  int at = index < 0 || index > count ? count : index;
  if (sorted) {
    std::string key = lowerAscii(text);
    at = 0;
    while (at < count && lowerAscii(rows[static_cast<std::size_t>(at)].text) <= key) ++at;
  }
  ListRow row;
  row.text = std::move(text);
  rows.insert(rows.begin() + at, std::move(row));
  // A curSel of -1 is never moved, since at is not negative.
  if (window->curSel >= at) ++window->curSel;
  return at;
}

int findRow(HWND window, int start, const std::string& text, bool exact) {
  int count = static_cast<int>(window->rows.size());
  std::string key = lowerAscii(text);
  for (int k = 1; k <= count; ++k) {
    // The start row is tested last. With 5 rows and start 2 the order is 3, 4, 0, 1, 2; a negative
    // start begins at row 0.
    int i = ((start < 0 ? -1 : start) + k) % count;
    std::string row = lowerAscii(window->rows[static_cast<std::size_t>(i)].text);
    if (exact ? row == key : row.starts_with(key)) return i;
  }
  return -1;
}

bool validRow(HWND window, int index) {
  return index >= 0 && index < static_cast<int>(window->rows.size());
}

void setText(HWND window, std::string text) {
  window->text = std::move(text);
  window->selStart = window->selEnd = static_cast<int>(window->text.size());
}

void eraseRow(HWND window, int index) {
  // The index must be valid, as there is no check here.
  window->rows.erase(window->rows.begin() + index);
  if (window->curSel == index) {
    window->curSel = -1;
  } else if (window->curSel > index) {
    --window->curSel;
  }
  if (window->caret > index) --window->caret;
}

}  // namespace trlvhost
