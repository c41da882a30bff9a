// The icon menu dialog: its size and cells in pixels from the grid, the buttons' row, the
// frame following the clicked cell and the large picture on a second click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/dialogs/object_icon_menu.h"
#include "testing/ui_dialog_script.h"

namespace trlv {
namespace {

// What the dialog looked like after opening and when it closed.
struct Seen {
  // In screen coordinates, unlike the other rectangles, which are relative to the client area; the
  // tests use only its width and height.
  CRect window;
  std::vector<CRect> cells;
  std::vector<std::pair<int, CRect>> buttons;
  CRect frameAtOpen;
  // Filled in OnCancel, so a test that reads it has to cancel the dialog.
  CRect frameAtEnd;
};

// The controls exist only while the dialog is open, so their rectangles are copied into a Seen
// that outlives it.
class SeenMenu : public CDlgMenuObj {
 public:
  explicit SeenMenu(Seen& seen) : m_seen(seen) {}

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CDlgMenuObj::OnInitDialog();
    GetWindowRect(&m_seen.window);
    for (int k = 0; k < kMaxCells; ++k) {
      // A cell without a window is skipped, so the list counts the cells really made: four for a 2
      // by 3 grid with four names.
      if (CWnd* cell = GetDlgItem(cellId(k))) m_seen.cells.push_back(clientRect(cell));
    }
    // The order matters: the tests read Replace with front() and Cancel with back().
    for (int id : {kReplace, kInsert, kParameters, kParameterSets, IDCANCEL}) {
      m_seen.buttons.emplace_back(id, clientRect(GetDlgItem(id)));
    }
    m_seen.frameAtOpen = clientRect(&m_frame);
    return result;
  }
  void OnCancel() override {
    // Measured before the base call, which closes the dialog.
    m_seen.frameAtEnd = clientRect(&m_frame);
    CDlgMenuObj::OnCancel();
  }

 private:
  CRect clientRect(const CWnd* control) const {
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
  }
  Seen& m_seen;
};

class IconMenuTest : public trlvhost::ResourcesUiTest {
 protected:
  // DoModal returns only when the dialog has closed, so the script must be queued before this is
  // called. Name i belongs to cell i, so cell 4 gives N4.
  Seen open(int rows, int columns, int names, int& result, std::string& selected) {
    Seen seen;
    SeenMenu menu(seen);
    std::vector<std::string> list;
    for (int i = 0; i < names; ++i) list.push_back("N" + std::to_string(i));
    menu.setup("Doors", rows, columns, list);
    menu.DoModal();
    result = menu.getResult();
    selected = menu.getSelectedName();
    return seen;
  }
};

TEST_F(IconMenuTest, TheWindowAndItsCellsFollowTheGrid) {
  // A cell is 230 by 140 with a gap of 6, so five columns need 10 + 5 * 236 + 10 = 1200 and four
  // rows 4 * 146 + 72 = 656. One column would give 256 and is widened to 440.
  struct Case {
    const char* name;
    int rows, columns, names;
    int width, height;
    int cells;
  } cases[] = {
      {"one cell: the minimum width", 1, 1, 1, 440, 218, 1},
      {"four rows of five", 4, 5, 20, 1200, 656, 20},
      {"fewer names than cells", 2, 3, 4, 728, 364, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.in(CDlgMenuObj::kTemplateId).cancel();
    int result = -1;
    std::string selected;
    const Seen seen = open(c.rows, c.columns, c.names, result, selected);
    EXPECT_EQ(seen.window.Width(), c.width);
    EXPECT_EQ(seen.window.Height(), c.height);
    ASSERT_EQ(static_cast<int>(seen.cells.size()), c.cells);
    const CRect& last = seen.cells.back();
    const int k = c.cells - 1;
    EXPECT_EQ(last.left, 10 + (k % c.columns) * 236);
    EXPECT_EQ(last.top, 10 + (k / c.columns) * 146);
    EXPECT_EQ(last.Width(), 230);
    EXPECT_EQ(last.Height(), 140);
    for (const auto& [id, rect] : seen.buttons) EXPECT_EQ(rect.top, c.height - 55) << id;
    EXPECT_EQ(seen.buttons.front().second.left, c.width / 2 - 218);
    EXPECT_EQ(seen.buttons.back().second.left, c.width / 2 + 134);
    EXPECT_EQ(seen.frameAtOpen.left, 6);
    EXPECT_EQ(seen.frameAtOpen.top, 10);
    EXPECT_EQ(result, CDlgMenuObj::kCancelled);
  }
  EXPECT_NE(transcriptText().find("[dialog 105 \"Doors\"]"), std::string::npos);
  EXPECT_NE(transcriptText().find("121 picture"), std::string::npos) << transcriptText();
}

TEST_F(IconMenuTest, AClickMovesTheFrameAndASecondOneShowsThePicture) {
  script.in(CDlgMenuObj::kTemplateId).click(CDlgMenuObj::cellId(4));
  script.in(CDlgMenuObj::kTemplateId).click(CDlgMenuObj::cellId(4));
  script.in(148).ok();
  script.in(CDlgMenuObj::kTemplateId).cancel();
  int result = -1;
  std::string selected;
  const Seen seen = open(2, 3, 6, result, selected);
  // With three columns, cell 4 is in column 1 of row 1, both counted from 0, so the frame stands
  // at 242, 156.
  EXPECT_EQ(seen.frameAtEnd.left, 10 + 236 - 4);
  EXPECT_EQ(seen.frameAtEnd.top, 10 + 146);
  EXPECT_EQ(selected, "N4");
  const std::string shown = transcriptText();
  // Equal first and last positions mean at most one picture dialog, so the first click opened
  // none. They are also equal when nothing is found, which the next check rules out.
  EXPECT_EQ(shown.find("[dialog 148 \"Display\"]"), shown.rfind("[dialog 148 \"Display\"]"));
  EXPECT_NE(shown.find("[dialog 148 \"Display\"]"), std::string::npos) << shown;
}

TEST_F(IconMenuTest, EachButtonGivesItsResult) {
  struct Case {
    int button;
    int result;
  } cases[] = {{CDlgMenuObj::kParameterSets, CDlgMenuObj::kParameterSetsChosen},
               {CDlgMenuObj::kParameters, CDlgMenuObj::kParametersChosen},
               {CDlgMenuObj::kInsert, CDlgMenuObj::kInsertChosen},
               {CDlgMenuObj::kReplace, CDlgMenuObj::kReplaceChosen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cell 1 is clicked first, so that N1 cannot come from a default choice of the first cell.
    script.in(CDlgMenuObj::kTemplateId).click(CDlgMenuObj::cellId(1));
    script.in(CDlgMenuObj::kTemplateId).click(c.button);
    int result = -1;
    std::string selected;
    open(1, 2, 2, result, selected);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(selected, "N1");
  }
}

}  // namespace
}  // namespace trlv
