// Owner-drawn report lists paint each row through DrawItem into a device context that records
// the fills, rectangles, texts and focus rectangle, shown on the row's line of the transcript;
// and a dialog's window placement saved and given back.
#include <gtest/gtest.h>

#include "templates_fixture.h"
#include "ui/device_context.h"

namespace trlvhost {
namespace {

// A row in two cells: the name on the row's ground, and a swatch of the colour in its data.
class SwatchList : public CListCtrl {
 public:
  // Paints one row from what the draw structure carries: itemID names the row, itemState its
  // selection and focus, itemData the swatch colour. The transcript lists the calls in the order
  // they are made, so reordering them changes the text the test expects.
  void DrawItem(LPDRAWITEMSTRUCT draw) override {
    CDC* dc = CDC::FromHandle(draw->hDC);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    CRect row(draw->rcItem);
    // The ground covers the whole row and therefore comes first; a later fill would hide the focus
    // rectangle and the text.
    dc->FillSolidRect(&row, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if ((draw->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&row);
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Keeps the text from painting its own background over the ground.
    dc->SetBkMode(TRANSPARENT);
    CRect name(row.left, row.top, row.left + GetColumnWidth(0), row.bottom);
    dc->DrawText(GetItemText(static_cast<int>(draw->itemID), 0), &name, DT_LEFT | DT_SINGLELINE);
    // The swatch is inset by 2 on each side of the second column. With widths 165 and 35 and a row
    // from 20 to 36 it runs from (167,22) to (198,34).
    CRect swatch(name.right + 2, row.top + 2, name.right + GetColumnWidth(1) - 2, row.bottom - 2);
    dc->FillSolidRect(&swatch, static_cast<COLORREF>(draw->itemData));
    dc->Rectangle(&swatch);
  }
};

class SwatchDialog : public CDialog {
 public:
  SwatchDialog() : CDialog(300) {}
  // Static, so that a later dialog object can reopen where an earlier one was closed. The values
  // also outlast a test, which is why the placement test resets the flag.
  static bool saved;
  static WINDOWPLACEMENT placement;
  CRect shownAt;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Applied before shownAt is read, so shownAt holds the restored position rather than the
    // template's.
    if (saved) SetWindowPlacement(&placement);
    GetWindowRect(&shownAt);
    list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED,
                CRect(0, 0, 200, 100), this, 1078);
    list.InsertColumn(0, "Wall description", LVCFMT_LEFT, 165);
    list.InsertColumn(1, "Color", LVCFMT_LEFT, 35);
    list.InsertItem(0, "Generic wall");
    list.SetItemData(0, RGB(0, 0, 0));
    list.InsertItem(1, "Brick");
    list.SetItemData(1, RGB(255, 0, 0));
    // Row 1 takes the highlight colours and the focus rectangle while row 0 keeps the plain ones,
    // so both branches of DrawItem are exercised.
    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetFocus();
    // FALSE because the focus was set by hand; TRUE would let the dialog move it to its first
    // control.
    return FALSE;
  }
  void OnOK() override {
    // The placement is read while the window still exists, before the base class ends the dialog.
    GetWindowPlacement(&placement);
    saved = true;
    CDialog::OnOK();
  }

 private:
  SwatchList list;
};

bool SwatchDialog::saved = false;
WINDOWPLACEMENT SwatchDialog::placement{};

class OwnerDrawnListTest : public TemplatesTest {};

TEST_F(OwnerDrawnListTest, EachRowShowsWhatItsOwnerPaints) {
  SwatchDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::string text = transcriptText();
  // Rows are 16 high and start at 20: the first spans 20 to 36, the second 36 to 52.
  for (const char* shown : {
           "      0 | Generic wall |  | paints: fill (0,20)-(200,36) #FFFFFF; "
           "text (0,20)-(165,36) \"Generic wall\" #000000; fill (167,22)-(198,34) #000000; "
           "rectangle (167,22)-(198,34)\n",
           "    * 1 | Brick |  | paints: fill (0,36)-(200,52) #0078D7; focus (0,36)-(200,52); "
           "text (0,36)-(165,52) \"Brick\" #FFFFFF; fill (167,38)-(198,50) #FF0000; "
           "rectangle (167,38)-(198,50)\n"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\nin\n" << text;
  }
}

TEST_F(OwnerDrawnListTest, ADialogReopensWhereItsPlacementWasSaved) {
  // The preceding test also closes its dialog with OK and leaves the flag set, so the first
  // opening here would otherwise use that placement.
  SwatchDialog::saved = false;
  CRect first;
  {
    SwatchDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    first = dialog.shownAt;
  }
  // Only the position is changed. The size comes from the first opening, so the checks below can
  // tell a move from a resize.
  SwatchDialog::placement.rcNormalPosition = CRect(300, 200, 300 + first.Width(), 200 + first.Height());
  SwatchDialog again;
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(again.shownAt.left, 300);
  EXPECT_EQ(again.shownAt.top, 200);
  EXPECT_EQ(again.shownAt.Width(), first.Width());
  EXPECT_EQ(again.shownAt.Height(), first.Height());
  SwatchDialog::saved = false;
}

}  // namespace
}  // namespace trlvhost
