// The parameter dialog as it opens: the remembered placement, the header, the seven rows of
// controls in the frame, the scroll bar, the picture and the buttons of the mode.
#include <algorithm>
#include <optional>

#include "core/geometry/bitmaps.h"
#include "objects/dialogs/parameter_dialog.h"

namespace trlv {
namespace {

// Pixels.
constexpr int kRowHeight = 14;
constexpr int kRowsTop = 4;
constexpr int kHeaderHeight = 19;
constexpr int kScrollBarGap = 2;
constexpr int kScrollBarRight = 16;
constexpr int kCheckWidth = 14;
constexpr int kBelowButtons = 30;

// Header items and the controls under them are sized separately: left and width place the controls
// from the frame's left edge. Each left is the sum of the header widths before it, as 182 + 66 =
// 248 for the third column.
struct Column {
  const char* heading;
  int headerWidth;
  int left;
  int width;
  int narrower;  // the controls against the header item's width
};
const Column kColumns[] = {
    {"Description", 182, 0, 178, 4},
    {"Current", 66, 182, 58, 8},
    {"New", 58, 248, 58, 4},
};
enum ColumnIndex { kDescriptionColumn = 0, kCurrentColumn = 1, kNewColumn = 2 };

// Where the dialog window stood when it was last closed, while the module is loaded.
std::optional<CRect>& savedPlacement() {
  static std::optional<CRect> placement;
  return placement;
}

CRect childRect(const CWnd& parent, const CWnd& child) {
  CRect rect;
  child.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  return rect;
}

}  // namespace

// The sets, chosenSet and the title must be in place before the dialog opens. The base call comes
// first because it runs the data exchange that ties the members to the template's controls.
BOOL CDlgParObj::OnInitDialog() {
  CDialog::OnInitDialog();
  choice = kNoChoice;
  // Only the position and width last from the previous closing, since placeButtons works out the
  // height again.
  if (savedPlacement()) MoveWindow(&*savedPlacement(), FALSE);
  m_setCombo.ResetContent();
  for (const CTipologia& set : sets) m_setCombo.AddString(set.name.c_str());
  m_setCombo.SetCurSel(chosenSet);
  loadSelectedSet();
  rowCount = onlyImportant != 0 ? leadingImportantRows(static_cast<int>(rows.size()))
                                 : static_cast<int>(rows.size());
  // The remembered row can lie past the end of a shorter list: with 10 rows the last valid start
  // is 10 - 7 = 3, so 5 becomes 3. The inner max gives 0 for fewer than seven rows, as clamp needs
  // its bounds in order.
  firstRow = std::clamp(firstRow, 0, std::max(0, rowCount - kShownRows));
  const CRect frame = childRect(*this, *GetDlgItem(kFrame));
  createHeader(frame);
  createRowControls(frame);
  m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT,
                     CRect(frame.right + kScrollBarGap, frame.top - kHeaderHeight,
                           frame.right + kScrollBarRight, frame.bottom),
                     this, kScrollBar);
  m_scrollBar.ShowScrollBar(rowCount > kShownRows);
  if (rowCount > kShownRows) setScrollRange();
  if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  m_bitmap = loadObjectBitmap("", "IDB_", objectName);
  if (m_bitmap != nullptr) m_picture.SetBitmap(m_bitmap);
  placeButtons();
  showRows(firstRow);
  SetWindowText(title.c_str());
  if (rowCount == 0) {
    GetDlgItem(kFromDrawing)->EnableWindow(FALSE);
    GetDlgItem(kFromObject)->EnableWindow(FALSE);
    return TRUE;
  }
  if (focusRow < 0 || focusRow >= kShownRows || firstRow + focusRow >= rowCount) focusRow = 0;
  // Focusing a value control first makes onValueFocus record the focused parameter and enable or
  // disable the pick button; the focus then goes on to OK. Returning FALSE tells the dialog
  // manager that the focus is already set.
  focusRowControl(focusRow);
  GotoDlgCtrl(GetDlgItem(IDOK));
  return FALSE;
}

void CDlgParObj::OnDestroy() {
  CRect placement;
  GetWindowRect(&placement);
  savedPlacement() = placement;
  CDialog::OnDestroy();
}

void CDlgParObj::createHeader(const CRect& frame) {
  m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_FLAT,
                  CRect(frame.left, frame.top - kHeaderHeight, frame.right - 1, frame.top - 1),
                  this, kHeader);
  m_header.SetFont(GetFont());
  for (int i = 0; i < 3; ++i) {
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = kColumns[i].headerWidth;
    item.pszText = const_cast<LPTSTR>(kColumns[i].heading);
    item.fmt = HDF_LEFT | HDF_STRING;
    m_header.InsertItem(i, &item);
    m_headerWidths[i] = item.cxy;
  }
}

// Each row gets both an edit pair and a check box pair at the same place; showRows shows one of
// them by the type letter. Identifiers run in blocks of seven, so row 6 has description 107 and
// the current values start at 108.
void CDlgParObj::createRowControls(const CRect& frame) {
  const DWORD child = WS_CHILD | WS_VISIBLE;
  for (int r = 0; r < kShownRows; ++r) {
    RowControls& row = m_rows[r];
    const int top = frame.top + kRowsTop + kRowHeight * r;
    auto at = [&](ColumnIndex column, int width) {
      const int left = frame.left + kColumns[column].left;
      return CRect(left, top, left + width, top + kRowHeight);
    };
    row.description.Create(child | ES_READONLY | ES_AUTOHSCROLL,
                           at(kDescriptionColumn, kColumns[kDescriptionColumn].width), this,
                           kFirstDescription + r);
    row.currentValue.Create(child | ES_READONLY | ES_RIGHT,
                            at(kCurrentColumn, kColumns[kCurrentColumn].width), this,
                            kFirstCurrentValue + r);
    row.currentCheck.Create("", child | WS_DISABLED | BS_AUTOCHECKBOX,
                            at(kCurrentColumn, kCheckWidth), this, kFirstCurrentCheck + r);
    row.newValue.Create(child | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL,
                        at(kNewColumn, kColumns[kNewColumn].width), this, kFirstNewValue + r);
    row.newCheck.Create("", child | WS_TABSTOP | BS_AUTOCHECKBOX, at(kNewColumn, kCheckWidth),
                        this, kFirstNewCheck + r);
    for (CWnd* control : {static_cast<CWnd*>(&row.description), static_cast<CWnd*>(&row.currentValue),
                          static_cast<CWnd*>(&row.currentCheck), static_cast<CWnd*>(&row.newValue),
                          static_cast<CWnd*>(&row.newCheck)}) {
      control->SetFont(GetFont());
    }
    // Until attach gives them an owner, the focus handlers of these controls do not call the
    // dialog.
    row.newValue.attach(r, this);
    row.newCheck.attach(r, this);
  }
}

// In insert mode OK and Cancel move up level with the kFromObject button, in place of the hidden
// ones, so the window can end higher.
void CDlgParObj::placeButtons() {
  int lowest = kApply;
  if (insertMode == 1) {
    for (int id : {kSelect, kAll, kApply}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    const int top = childRect(*this, *GetDlgItem(kFromObject)).top;
    for (int id : {IDOK, IDCANCEL}) {
      CWnd* button = GetDlgItem(id);
      const CRect rect = childRect(*this, *button);
      button->MoveWindow(rect.left, top, rect.Width(), rect.Height());
    }
    lowest = IDCANCEL;
  }
  CRect window;
  GetWindowRect(&window);
  // SetWindowPos takes the outer height, so the 30 pixels added to a client coordinate also have
  // to cover the title bar and borders.
  const int height = childRect(*this, *GetDlgItem(lowest)).bottom + kBelowButtons;
  SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER);
}

// Widening Description from 182 to 200 makes its edit 200 - 4 = 196 wide and shifts the two
// columns after it right by 18. Check boxes move with their column but keep their width.
void CDlgParObj::OnHeaderTrack(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* track = reinterpret_cast<const NMHEADER*>(header);
  if (track->pitem == nullptr || track->iItem < 0 || track->iItem > kNewColumn) return;
  HDITEM item{};
  item.mask = HDI_WIDTH;
  item.cxy = track->pitem->cxy;
  m_header.SetItem(track->iItem, &item);
  // The change counts from the last notification, so the steps of one drag add up: 182 to 190 to
  // 200 moves the later columns by 8, then by 10.
  const int change = item.cxy - m_headerWidths[track->iItem];
  m_headerWidths[track->iItem] = item.cxy;
  for (RowControls& row : m_rows) {
    CWnd* const columns[][2] = {{&row.description, nullptr},
                                {&row.currentValue, &row.currentCheck},
                                {&row.newValue, &row.newCheck}};
    CWnd* edit = columns[track->iItem][0];
    const CRect resized = childRect(*this, *edit);
    edit->MoveWindow(resized.left, resized.top,
                     std::max(0, item.cxy - kColumns[track->iItem].narrower), kRowHeight);
    for (int column = track->iItem + 1; column <= kNewColumn; ++column) {
      // The null entry belongs to column 0, and the loop starts at column 1 or later, so it is
      // never reached.
      for (CWnd* control : columns[column]) {
        const CRect rect = childRect(*this, *control);
        control->MoveWindow(rect.left + change, rect.top, rect.Width(), kRowHeight);
      }
    }
  }
  GetDlgItem(kFrame)->Invalidate();
}

}  // namespace trlv
