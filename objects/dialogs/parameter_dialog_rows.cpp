// The seven rows of the parameter dialog at work: the listed parameters shown from the scroll
// position, the typed values read back, the focus moved between rows by the keys, scrolling,
// the important rows alone, and another set chosen.
#include <algorithm>

#include "objects/dialogs/parameter_dialog.h"

namespace trlv {

template <class Control>
void CParameterRowControl<Control>::OnSetFocus(CWnd* oldWnd) {
  Control::OnSetFocus(oldWnd);
  if (owner != nullptr) owner->onValueFocus(row);
}

template <class Control>
void CParameterRowControl<Control>::OnKillFocus(CWnd* newWnd) {
  Control::OnKillFocus(newWnd);
  if (owner != nullptr) owner->saveRow(row);
}

template class CParameterRowControl<CButton>;
template class CParameterRowControl<CEdit>;

BOOL CEditParametri::PreTranslateMessage(MSG* message) {
  if (message->message != WM_KEYDOWN || owner == nullptr) return CEdit::PreTranslateMessage(message);
  switch (message->wParam) {
    case VK_TAB:
    case VK_DOWN:
      owner->moveFocus(row, true);
      return TRUE;
    case VK_UP:
      owner->moveFocus(row, false);
      return TRUE;
    case VK_RETURN:
      return TRUE;  // a value field never closes the dialog
    default:
      return CEdit::PreTranslateMessage(message);
  }
}

CWnd& CDlgParObj::newValueControl(int row) {
  const int index = firstRow + row;
  const bool checkBox = index < static_cast<int>(rows.size()) && rows[index].typeLetter == u'B';
  if (checkBox) return m_rows[row].newCheck;
  return m_rows[row].newValue;
}

void CDlgParObj::showRows(int from) {
  for (int r = 0; r < kShownRows; ++r) {
    RowControls& controls = m_rows[r];
    const int i = from + r;
    const bool listed = i < rowCount && i < static_cast<int>(rows.size());
    const bool checkBox = listed && rows[i].typeLetter == u'B';
    controls.description.ShowWindow(listed ? SW_SHOW : SW_HIDE);
    controls.currentCheck.ShowWindow(checkBox ? SW_SHOW : SW_HIDE);
    controls.newCheck.ShowWindow(checkBox ? SW_SHOW : SW_HIDE);
    controls.currentValue.ShowWindow(listed && !checkBox ? SW_SHOW : SW_HIDE);
    controls.newValue.ShowWindow(listed && !checkBox ? SW_SHOW : SW_HIDE);
    if (!listed) continue;
    const CInfoParametri& row = rows[i];
    controls.description.SetWindowText(row.description.c_str());
    if (checkBox) {
      controls.currentCheck.SetCheck(row.value != 0.0 ? BST_CHECKED : BST_UNCHECKED);
      controls.newCheck.SetCheck(row.newValue != 0.0 ? BST_CHECKED : BST_UNCHECKED);
    } else {
      controls.currentValue.SetWindowText(row.formatValue(false).c_str());
      controls.newValue.SetWindowText(row.formatValue(true).c_str());
    }
  }
}

// A text left as the dialog showed it keeps the value behind it: reading it back would round
// the value to the shown precision, and merely passing through a field would count as an edit.
void CDlgParObj::saveRow(int row) {
  if (row < 0 || row >= kShownRows) return;
  const int i = firstRow + row;
  if (i >= rowCount || i >= static_cast<int>(rows.size())) return;
  CInfoParametri& parameter = rows[i];
  RowControls& controls = m_rows[row];
  if (parameter.typeLetter == u'B') {
    if (controls.newCheck.GetSafeHwnd() != nullptr) {
      parameter.newValue = controls.newCheck.GetCheck() == BST_CHECKED ? 1.0 : 0.0;
    }
    return;
  }
  if (controls.newValue.GetSafeHwnd() == nullptr) return;
  CString typed;
  controls.newValue.GetWindowText(typed);
  if (typed != parameter.formatValue(true)) parameter.parseNewValue(typed);
}

void CDlgParObj::saveRows() {
  for (int r = 0; r < kShownRows; ++r) saveRow(r);
}

void CDlgParObj::onValueFocus(int row) {
  UpdateData(TRUE);
  focusedIndex = firstRow + row;
  const bool pickable = focusedIndex < static_cast<int>(rows.size()) &&
                        rows[focusedIndex].typeLetter != u'B' &&
                        rows[focusedIndex].typeLetter != u'S' &&
                        rows[focusedIndex].typeLetter != u'I';
  GetDlgItem(kFromDrawing)->EnableWindow(pickable);
}

// A control that already has the focus gets no focus message when it is focused again, yet
// after a scroll it shows another parameter: that one becomes the focused parameter.
void CDlgParObj::focusRowControl(int row) {
  CWnd& control = newValueControl(row);
  if (CWnd::GetFocus() == &control) {
    onValueFocus(row);
  } else {
    GotoDlgCtrl(&control);
  }
}

void CDlgParObj::moveFocus(int row, bool down) {
  saveRows();
  if (row == 0) {
    if (down) {
      focusRowControl(1);
    } else if (firstRow > 0) {
      scrollTo(firstRow - 1);
      focusRowControl(0);
    }
  } else if (row == rowCount - 1 || row == kShownRows - 1) {
    if (!down) {
      focusRowControl(row - 1);
    } else if (firstRow < rowCount - kShownRows) {
      scrollTo(firstRow + 1);
      focusRowControl(kShownRows - 1);
    }
  } else {
    focusRowControl(down ? row + 1 : row - 1);
  }
}

void CDlgParObj::setScrollRange() {
  m_scrollBar.SetScrollRange(0, std::max(0, rowCount - kShownRows));
  m_scrollBar.SetScrollPos(firstRow);
}

void CDlgParObj::scrollTo(int position) {
  firstRow = position;
  m_scrollBar.SetScrollPos(position);
  showRows(position);
}

// The dialog's one scroll bar.
void CDlgParObj::OnVScroll(UINT code, UINT position, CScrollBar* /*scrollBar*/) {
  saveRows();
  int low = 0;
  int high = 0;
  m_scrollBar.GetScrollRange(&low, &high);
  int target = m_scrollBar.GetScrollPos();
  switch (code) {
    case SB_LINEUP: target -= 1; break;
    case SB_LINEDOWN: target += 1; break;
    case SB_PAGEUP: target -= kShownRows; break;
    case SB_PAGEDOWN: target += kShownRows; break;
    case SB_TOP: target = low; break;
    case SB_BOTTOM: target = high; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = static_cast<int>(position); break;
    default: break;
  }
  scrollTo(std::clamp(target, low, high));
}

void CDlgParObj::OnOnlyImportant() {
  UpdateData(TRUE);
  saveRows();
  rowCount = onlyImportant != 0 ? leadingImportantRows(rowCount) : static_cast<int>(rows.size());
  firstRow = 0;
  m_scrollBar.SetScrollPos(0);
  const bool scrolls = rowCount >= kShownRows;
  if (scrolls) setScrollRange();
  m_scrollBar.ShowScrollBar(scrolls);
  showRows(0);
}

// Every set lists the same parameters, so the count stays; a set that lacks some (a file
// that breaks that rule) lists only the rows it has.
void CDlgParObj::OnSetChanged() {
  loadSelectedSet();
  rowCount = std::min(rowCount, static_cast<int>(rows.size()));
  showRows(0);
  firstRow = 0;
  m_scrollBar.SetScrollPos(0);
}

}  // namespace trlv
