// The hatch pattern picker.
#include "utilities/hatch/hatch_dialog.h"

#include "core/geometry/bitmaps.h"
#include "utilities/hatch/pattern_list.h"

namespace trlv {
namespace {

// The pictures of the object bitmap library (prefix) or the .BMP files (folder prefix).
constexpr const char* kNormalPrefix = "IDB_";
constexpr const char* kSelectedPrefix = "IDB__";
constexpr const char* kSelectedFilePrefix = "_";
constexpr const char* kStatePrefix = "IDB___";
constexpr const char* kNoPicture = "NONDISPO";
constexpr const char* kEmptyCell = "VUOTO";

}  // namespace

// The control range includes both ends, so the minus 1 makes the twenty cells end at id 1413.
BEGIN_MESSAGE_MAP(CDlgHatch, CDialog)
  ON_BN_CLICKED(kPreviousButton, &CDlgHatch::OnPrevious)
  ON_BN_CLICKED(kNextButton, &CDlgHatch::OnNext)
  ON_CONTROL_RANGE(STN_CLICKED, kFirstCell, kFirstCell + kCellsPerPage - 1, &CDlgHatch::OnCell)
  ON_LBN_SELCHANGE(kPatternList, &CDlgHatch::OnListChange)
END_MESSAGE_MAP()

CDlgHatch::~CDlgHatch() {
  for (HBITMAP bitmap : m_shown) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

void CDlgHatch::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPatternList, m_list);
  for (int cell = 0; cell < kCellsPerPage; ++cell) DDX_Control(dx, kFirstCell + cell, m_cells[cell]);
  // Only taken from the list: loading would select the first row that merely begins with
  // the name, which is another row when a name repeats or prefixes an earlier one.
  if (dx->m_bSaveAndValidate) DDX_LBString(dx, kPatternList, m_pattern);
}

// The base call runs DoDataExchange, which attaches m_list and the cells, so it must come before
// the list is filled. Rows are added in the order of m_names because a row index also serves as
// the index into m_names.
BOOL CDlgHatch::OnInitDialog() {
  CDialog::OnInitDialog();
  buildPatternList(m_names);
  m_list.ResetContent();
  for (const std::string& name : m_names) m_list.AddString(name.c_str());
  m_count = static_cast<int>(m_names.size());
  int index = m_list.FindStringExact(-1, m_pattern.c_str());
  if (index == LB_ERR) index = 0;
  m_list.SetCurSel(index);
  // Integer division rounds down to the page start: index 47 gives page 40 and leaves cell 7 to
  // select.
  m_page = index / kCellsPerPage * kCellsPerPage;
  m_selectionPage = m_page;
  drawPage();
  selectCell(index - m_page);
  enablePaging();
  return TRUE;
}

// Keeps m_page within the names, since OnNext and OnPrevious do not check it themselves. With 45
// names Next works at 0 and 20 but not at 40, where 60 is past the count.
void CDlgHatch::enablePaging() {
  GetDlgItem(kNextButton)->EnableWindow(m_page + kCellsPerPage < m_count);
  GetDlgItem(kPreviousButton)->EnableWindow(m_page > 0);
}

void CDlgHatch::OnPrevious() {
  m_page -= kCellsPerPage;
  enablePaging();
  drawPage();
}

void CDlgHatch::OnNext() {
  m_page += kCellsPerPage;
  enablePaging();
  drawPage();
}

void CDlgHatch::OnCell(UINT id) { selectCell(static_cast<int>(id) - kFirstCell); }

// Pages step by step to the chosen row, so the buttons are updated on the way: from page 0, row 47
// takes two steps to page 40.
void CDlgHatch::OnListChange() {
  UpdateData(TRUE);
  const int index = m_list.GetCurSel();
  if (index == LB_ERR) return;
  while (m_page + kCellsPerPage <= index) OnNext();
  while (index < m_page) OnPrevious();
  drawPage();
  selectCell(index - m_page);
}

void CDlgHatch::drawPage() {
  for (int cell = 0; cell < kCellsPerPage; ++cell) {
    if (m_page + cell >= m_count) {
      showBitmap(cell, loadObjectBitmap("", kStatePrefix, kEmptyCell));
      continue;
    }
    // Paging leaves the selection alone, so the page must match too, or the same cell would look
    // selected on every page.
    const bool selected = cell == m_selectedCell && m_selectionPage == m_page;
    showPattern(cell, selected ? Picture::Selected : Picture::Normal);
  }
}

// The old cell is reset only while its page is shown; on another page that cell holds a different
// pattern.
void CDlgHatch::selectCell(int cell) {
  if (m_selectedCell >= 0 && m_selectionPage == m_page) showPattern(m_selectedCell, Picture::Normal);
  if (m_page + cell >= m_list.GetCount()) {
    m_selectedCell = -1;
  } else {
    // SetCurSel sends no selection-change notice, so this does not run OnListChange again.
    m_list.SetCurSel(m_page + cell);
    m_list.GetText(m_page + cell, m_pattern);
    showPattern(cell, Picture::Selected);
    m_selectedCell = cell;
    m_selectionPage = m_page;
  }
  UpdateData(FALSE);
}

// The pattern's picture, or the one of a pattern without picture.
void CDlgHatch::showPattern(int cell, Picture picture) {
  // The cell must hold a name, as the index is not checked here; drawPage and selectCell test it
  // first.
  const std::string& name = m_names[m_page + cell];
  HBITMAP bitmap = picture == Picture::Selected
                       ? loadObjectBitmap(kSelectedFilePrefix, kSelectedPrefix, name)
                       : loadObjectBitmap("", kNormalPrefix, name);
  if (bitmap == nullptr) bitmap = loadObjectBitmap("", kStatePrefix, kNoPicture);
  showBitmap(cell, bitmap);
}

// A bitmap that was not found leaves the cell as it was.
void CDlgHatch::showBitmap(int cell, HBITMAP bitmap) {
  if (bitmap == nullptr) return;
  // The control gets the new bitmap before the old one is deleted, so it never refers to a deleted
  // handle.
  m_cells[cell].SetBitmap(bitmap);
  if (m_shown[cell] != nullptr) DeleteObject(m_shown[cell]);
  m_shown[cell] = bitmap;
}

}  // namespace trlv
