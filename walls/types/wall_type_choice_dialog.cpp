// The dialog that chooses the wall type to assign, and its owner-drawn rows.
#include "walls/types/wall_type_choice_dialog.h"

#include <iterator>

#include "core/controls/owner_drawn_row.h"
#include "core/geometry/bitmaps.h"
#include "core/number_text.h"
#include "walls/editing/wall_side_data.h"

namespace trlv {
namespace {

// Shows the wall types as a list with a colour swatch and a picture, and hands the choice back
// through the caller's string. Row 0 is the generic type and row n is entry n - 1 of m_types, so
// the list must keep its order while the dialog is open. Each change of selection goes through
// showChosen, which updates both the choice and the picture. Assign and Draw then end the dialog
// with different results.
constexpr const char* kGenericPicture = "GENMURO";
constexpr int kDescriptionWidth = 165;
constexpr int kColourWidth = 35;
constexpr int kPriorityWidth = 30;
constexpr int kTextInset = 2;   // the description starts this far inside the row
constexpr int kCellMargin = 4;  // a cell ends this far before its column does
constexpr int kSwatchInset = 2;
constexpr int kContrastColour = 7;  // its RGB value tells whether the ground is drawn black

// Shared by all instances, so the next dialog opens where the last one was closed. s_placement has
// meaning only while this flag is true.
bool s_placementSaved = false;
WINDOWPLACEMENT s_placement{};

}  // namespace

void CDefMuriListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = paintRowGround(*draw);
  const int row = static_cast<int>(draw->itemID);
  CRect rect(draw->rcItem);
  const int w0 = GetColumnWidth(0), w1 = GetColumnWidth(1), w2 = GetColumnWidth(2);
  CRect description(rect.left + kTextInset, rect.top, rect.left + w0 - kCellMargin, rect.bottom);
  dc->DrawText(GetItemText(row, 0), &description, DT_LEFT | DT_SINGLELINE);
  CRect cell(rect.left + w0, rect.top, rect.left + w0 + w1 - kCellMargin, rect.bottom);
  // The cell is filled first and the swatch drawn two pixels inside it, which leaves a frame:
  // white when colour 7 maps to black, otherwise black.
  dc->FillSolidRect(&cell, acedGetRGB(kContrastColour) == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  CRect swatch(cell.left + kSwatchInset, cell.top + kSwatchInset, cell.right - kSwatchInset,
               cell.bottom - kSwatchInset);
  // The colour number is read back from the column's text, so that text must remain a plain
  // integer.
  dc->FillSolidRect(&swatch, acedGetRGB(textToInt(GetItemText(row, 1).c_str())));
  CRect priority(rect.left + w0 + w1, rect.top, rect.left + w0 + w1 + w2, rect.bottom);
  dc->DrawText(GetItemText(row, 2), &priority, DT_LEFT | DT_SINGLELINE);
}

BEGIN_MESSAGE_MAP(CDlgDefMuri, CDialog)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgDefMuri::kTypeList, &CDlgDefMuri::OnItemChanged)
  ON_BN_CLICKED(CDlgDefMuri::kAssignButton, &CDlgDefMuri::OnAssign)
  ON_BN_CLICKED(CDlgDefMuri::kDrawButton, &CDlgDefMuri::OnDraw)
END_MESSAGE_MAP()

CDlgDefMuri::CDlgDefMuri(CListMuri& types, std::string& chosen, CWnd* parent)
    : CDialog(kTemplateId, parent), m_types(types), m_chosen(chosen) {}

CDlgDefMuri::~CDlgDefMuri() {
  // The dialog owns the bitmap last shown and frees it here; earlier ones are freed when they are
  // replaced.
  if (m_shown != nullptr) ::DeleteObject(m_shown);
}

void CDlgDefMuri::forgetPlacement() { s_placementSaved = false; }

void CDlgDefMuri::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTypeList, m_list);
  DDX_Control(dx, kPicture, m_picture);
}

BOOL CDlgDefMuri::OnInitDialog() {
  CDialog::OnInitDialog();
  if (s_placementSaved) SetWindowPlacement(&s_placement);
  m_list.InsertColumn(0, "Wall description", LVCFMT_LEFT, kDescriptionWidth);
  m_list.InsertColumn(1, "Color", LVCFMT_LEFT, kColourWidth);
  m_list.InsertColumn(2, "Priority", LVCFMT_LEFT, kPriorityWidth);
  m_list.InsertItem(0, kGenericWallType);
  m_list.SetItemText(0, 1, "7");
  m_list.SetItemText(0, 2, "0");
  int row = 1, selected = 0;
  for (const CMuro& type : m_types.types()) {
    m_list.InsertItem(row, type.description.c_str());
    m_list.SetItemText(row, 1, std::to_string(type.colour).c_str());
    m_list.SetItemText(row, 2, std::to_string(type.priority).c_str());
    // Without a match row 0 stays selected; with duplicate descriptions the last one wins.
    if (type.description == m_chosen) selected = row;  // case counts
    ++row;
  }
  // Must be set before a row is selected, because the selection's notification can reach
  // showChosen, which ignores rows from m_rows on.
  m_rows = row;
  m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // This also writes m_chosen, so a name that matched no row becomes kGenericWallType as soon as
  // the dialog opens.
  showChosen();
  return TRUE;
}

void CDlgDefMuri::OnItemChanged(NMHDR*, LRESULT* result) {
  if (result != nullptr) *result = 0;
  showChosen();
}

void CDlgDefMuri::showChosen() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  // No row is selected while the selection moves from one to another; the previous choice is then
  // kept.
  if (row < 0 || row >= m_rows) return;
  std::string key = kGenericPicture;
  if (row == 0) {
    m_chosen = kGenericWallType;
  } else {
    m_chosen = m_list.GetItemText(row, 0).c_str();
    key = std::next(m_types.types().begin(), row - 1)->fileName;
  }
  HBITMAP picture = loadObjectBitmap("", "IDB_", key);
  if (picture == nullptr) return;  // a type without picture leaves the last one shown
  // The control gets the new bitmap before the old one is deleted, so it never refers to a deleted
  // handle.
  m_picture.SetBitmap(picture);
  if (m_shown != nullptr) ::DeleteObject(m_shown);
  m_shown = picture;
}

void CDlgDefMuri::close(Result result) {
  // Read while the window still exists, before OnOK ends the dialog.
  GetWindowPlacement(&s_placement);
  s_placementSaved = true;
  m_result = result;
  CDialog::OnOK();
}

void CDlgDefMuri::OnAssign() { close(kAssign); }
void CDlgDefMuri::OnDraw() { close(kDraw); }

}  // namespace trlv
