// The icon menu dialog: its cells laid out in pixels from the grid's size, the frame moved
// to the clicked cell, the large picture on a second click.
#include "objects/dialogs/object_icon_menu.h"

#include <algorithm>

#include "core/geometry/bitmaps.h"
#include "objects/dialogs/slide_dialog.h"

namespace trlv {
namespace {

// Shows a grid of object pictures and reports which one was selected and which button was pressed.
// setup must run before the dialog opens, since OnInitDialog builds the cells from its names and
// grid size, fits the window to them and sets the frame on the selected cell. Cell indices tie
// names, rectangles and controls together. After the dialog closes, the caller asks for the result
// and the selected name.
constexpr int kMargin = 10;
constexpr int kMinimumWidth = 440;
constexpr int kExtraWidth = 26;    // the margins and the frame of the window
constexpr int kExtraHeight = 78;   // the margins, the caption and the row of buttons
constexpr int kButtonRowFromBottom = 55;
constexpr int kFrameLeftShift = 4;

// Each button's left edge from half the window's width.
struct ButtonPlace {
  int id;
  int offset;
};
constexpr ButtonPlace kButtonPlaces[] = {
    {CDlgMenuObj::kReplace, -218}, {CDlgMenuObj::kInsert, -130},
    {CDlgMenuObj::kParameters, -42}, {CDlgMenuObj::kParameterSets, 46}, {IDCANCEL, 134}};

}  // namespace

// The range also takes in 120, which belongs to no cell; onCellClick drops it.
BEGIN_MESSAGE_MAP(CDlgMenuObj, CDialog)
ON_CONTROL_RANGE(STN_CLICKED, 101, 121, &CDlgMenuObj::onCellClick)
ON_BN_CLICKED(CDlgMenuObj::kParameterSets, &CDlgMenuObj::OnParameterSets)
ON_BN_CLICKED(CDlgMenuObj::kParameters, &CDlgMenuObj::OnParameters)
ON_BN_CLICKED(CDlgMenuObj::kInsert, &CDlgMenuObj::OnInsert)
ON_BN_CLICKED(CDlgMenuObj::kReplace, &CDlgMenuObj::OnReplace)
END_MESSAGE_MAP()

CDlgMenuObj::~CDlgMenuObj() {
  // The picture controls only display the bitmaps, so the handles are freed here.
  for (HBITMAP bitmap : m_bitmaps) DeleteObject(bitmap);
}

void CDlgMenuObj::setup(const std::string& title, int rows, int columns,
                        const std::vector<std::string>& names) {
  m_title = title;
  m_rows = rows;
  m_columns = columns;
  m_names = names;
  m_cellWidth = 230;
  m_cellHeight = 140;
  m_gapX = 6;
  m_gapY = 6;
}

std::string CDlgMenuObj::getSelectedName() const {
  return m_selected >= 0 && m_selected < static_cast<int>(m_names.size()) ? m_names[m_selected]
                                                                          : std::string();
}

BOOL CDlgMenuObj::OnInitDialog() {
  CDialog::OnInitDialog();
  createCells();
  sizeWindowAndButtons();
  SetWindowText(m_title.c_str());
  // The frame starts with no size: an SS_BITMAP control takes the size of its bitmap, and
  // moveFrameTo keeps it.
  m_frame.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 0, 0), this, kFrame);
  // With no names there are no cells, and the frame has nowhere to go.
  if (m_selected < static_cast<int>(m_cells.size())) {
    // Without the library the frame has no picture; the menu works all the same.
    if (HBITMAP border = loadLibraryBitmap(kObjectBitmapLibrary, "IDB_BORDOSEL")) {
      m_bitmaps.push_back(border);
      m_frame.SetBitmap(border);
    }
    moveFrameTo(m_selected);
  }
  return TRUE;
}

void CDlgMenuObj::createCells() {
  // The cap keeps k within m_cellRects and within the ids cellId can give.
  const int count = std::min<int>(static_cast<int>(m_names.size()), kMaxCells);
  for (int i = 0; i < m_rows; ++i) {
    for (int j = 0; j < m_columns; ++j) {
      // Cells fill row by row. With 3 columns, row 1 and column 2 give k = 5, left = 10 + 2 * 236
      // = 482 and top = 10 + 146 = 156.
      const int k = i * m_columns + j;
      if (k >= count) return;
      const int left = kMargin + j * (m_cellWidth + m_gapX);
      const int top = kMargin + i * (m_cellHeight + m_gapY);
      m_cellRects[k] = CRect(left, top, left + m_cellWidth, top + m_cellHeight);
      auto cell = std::make_unique<CStatic>();
      // Without SS_NOTIFY the control would send no STN_CLICKED, and the cell couldn't be
      // selected.
      cell->Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY | SS_REALSIZEIMAGE,
                   m_cellRects[k], this, cellId(k));
      // A cell without a picture stays empty and can still be chosen.
      if (HBITMAP picture = loadObjectBitmap("_", "IDB__", m_names[k])) {
        m_bitmaps.push_back(picture);
        cell->SetBitmap(picture);
      }
      m_cells.push_back(std::move(cell));
    }
  }
}

void CDlgMenuObj::sizeWindowAndButtons() {
  const int width =
      std::max(kMinimumWidth, (m_columns - 1) * m_gapX + m_columns * m_cellWidth + kExtraWidth);
  const int height = (m_rows - 1) * m_gapY + m_rows * m_cellHeight + kExtraHeight;
  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, width, height);
  for (const ButtonPlace& place : kButtonPlaces) {
    CWnd* button = GetDlgItem(place.id);
    if (button == nullptr) continue;
    CRect rect;
    button->GetWindowRect(&rect);
    button->MoveWindow(width / 2 + place.offset, height - kButtonRowFromBottom, rect.Width(),
                       rect.Height());
  }
}

void CDlgMenuObj::moveFrameTo(int cell) {
  CRect frame;
  m_frame.GetWindowRect(&frame);
  const CRect& target = m_cellRects[cell];
  // Only the size is taken from the window rectangle, which is in screen coordinates; the position
  // comes from the cell, in the dialog's own.
  m_frame.MoveWindow(target.left - kFrameLeftShift, target.top, frame.Width(), frame.Height());
}

void CDlgMenuObj::onCellClick(UINT id) {
  // This reverses cellId: 101 gives 0, 119 gives 18 and 121 gives 19. Since 120 would also give
  // 19, it is refused below.
  const int cell = id <= 119 ? static_cast<int>(id) - 101 : 19;
  if (id == 120 || cell >= static_cast<int>(m_cells.size())) return;
  // Cell 0 is selected from the start, so a first click on it opens the large picture at once.
  if (cell != m_selected) {
    m_selected = cell;
    moveFrameTo(cell);
    return;
  }
  CDlgSlide slide(this);
  slide.setSlideName(m_names[cell]);
  slide.DoModal();
}

void CDlgMenuObj::close(Result result) {
  m_result = result;
  // Each button ends with IDOK, so only m_result tells them apart; cancelling leaves it at
  // kCancelled.
  EndDialog(IDOK);
}

}  // namespace trlv
