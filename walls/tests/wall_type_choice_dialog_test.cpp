// The dialog that chooses the wall type: its rows, the row chosen by exact name, the result
// of each button, and the placement it reopens at.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/resource_strings.h"
#include "wall_types_fixture.h"
#include "walls/types/wall_type_choice_dialog.h"

namespace trlv::test {
namespace {

// The dialog's placement is kept outside any one dialog object, so it is forgotten before and
// after each test; otherwise a test could open its dialog where an earlier one left it.
class WallTypeChoiceDialogTest : public WallTypesDrawingTest {
 protected:
  void SetUp() override {
    WallTypesDrawingTest::SetUp();
    CDlgDefMuri::forgetPlacement();
    for (auto [name, colour, priority] : {std::tuple{"Brick wall", 1, 3}, std::tuple{"Stone", 30, 10}}) {
      CMuro type;
      type.description = name;
      type.fileName = name;
      type.colour = colour;
      type.priority = priority;
      types.append(type);
    }
  }
  void TearDown() override {
    CDlgDefMuri::forgetPlacement();
    WallTypesDrawingTest::TearDown();
  }
  CListMuri types;
};

// Records where the dialog opened; the first one is moved, as a user would drag it.
class PlacedDialog : public CDlgDefMuri {
 public:
  using CDlgDefMuri::CDlgDefMuri;
  // The window rectangle at the end of OnInitDialog, after any move. It can still be read once the
  // dialog has closed.
  CRect shownAt;
  bool moveTo = false;

 protected:
  BOOL OnInitDialog() override {
    // The base class goes first, so the rectangle read below already reflects a placement that it
    // restores.
    BOOL focus = CDlgDefMuri::OnInitDialog();
    if (moveTo) {
      WINDOWPLACEMENT placement{};
      GetWindowPlacement(&placement);
      // Only the corner changes, to (300,200). The width and height are taken from the current
      // rectangle, so the size stays what the dialog gave itself.
      CRect r(placement.rcNormalPosition);
      placement.rcNormalPosition = CRect(300, 200, 300 + r.Width(), 200 + r.Height());
      SetWindowPlacement(&placement);
    }
    GetWindowRect(&shownAt);
    return focus;
  }
};

// The name is matched with its case: "stone" finds no row, so row 0, "Generic wall", is selected
// and Draw returns that name. Selecting row 1 before Assign returns "Brick wall" instead of the
// "Stone" passed in.
TEST_F(WallTypeChoiceDialogTest, ButtonsGiveTheirResultAndTheChosenRowsName) {
  ModuleResourceScope resources;  // the module's dialog templates
  struct Case {
    const char* name;
    const char* chosen;
    std::vector<std::string> actions;
    INT_PTR answer;
    int result;
    const char* after;
  };
  const Case cases[] = {
      {"Draw keeps the row of the exact name", "Stone", {"> click 1061"}, IDOK, CDlgDefMuri::kDraw, "Stone"},
      {"another case selects row 0", "stone", {"> click 1061"}, IDOK, CDlgDefMuri::kDraw, "Generic wall"},
      {"Assign with another row", "Stone", {"> select 1078 1", "> click 4"}, IDOK, CDlgDefMuri::kAssign, "Brick wall"},
      {"Close", "Stone", {"> click 2"}, IDCANCEL, CDlgDefMuri::kClosed, "Generic wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string chosen = c.chosen;
    // DoModal does not return until the dialog is closed, so the clicks have to be queued before
    // it is called.
    for (const std::string& a : c.actions) script.line(a);
    CDlgDefMuri dialog(types, chosen);
    EXPECT_EQ(dialog.DoModal(), c.answer);
    EXPECT_EQ(dialog.result(), c.result);
    if (c.answer == IDOK) {
      EXPECT_EQ(chosen, c.after);
    }
  }
  // The transcript is read once, after all the rows, and holds the output of every dialog shown.
  const std::string shown = transcriptText();
  EXPECT_NE(shown.find("| Wall description | Color | Priority |"), std::string::npos) << shown;
  // The types appended in SetUp begin at row 1, because row 0 is the generic wall.
  EXPECT_NE(shown.find("1 | Brick wall | 1 | 3 |"), std::string::npos) << shown;
  EXPECT_NE(shown.find("2 | Stone | 30 | 10 |"), std::string::npos) << shown;
  // Colour 7 is white here: the swatch of colour 1 sits on a black ground.
  EXPECT_NE(shown.find("fill (165,36)-(196,52) #000000; fill (167,38)-(194,50) #FF0000"), std::string::npos) << shown;
}

// Four dialogs open in turn. The first is moved and closed with Close, so the second must not open
// at 300. The third is moved and left with Draw, which is the placement the fourth must open at.
TEST_F(WallTypeChoiceDialogTest, ReopensWhereAssignOrDrawLeftIt) {
  ModuleResourceScope resources;
  std::string chosen = "Stone";
  CRect first;
  {
    script.line("> click 2");
    PlacedDialog closed(types, chosen);
    closed.moveTo = true;
    closed.DoModal();
    first = closed.shownAt;
  }
  {
    script.line("> click 4");
    // Assign leaves this dialog at its own place, and the Draw that follows has to replace that
    // placement with (300,200).
    PlacedDialog notYet(types, chosen);
    notYet.DoModal();
    EXPECT_NE(notYet.shownAt.left, 300) << "Close saves no placement";
    script.line("> click 1061");
    PlacedDialog moved(types, chosen);
    moved.moveTo = true;
    moved.DoModal();
  }
  script.line("> click 2");
  PlacedDialog again(types, chosen);
  again.DoModal();
  EXPECT_EQ(again.shownAt.left, 300);
  EXPECT_EQ(again.shownAt.top, 200);
  // The move kept the size, so the restored width must equal that of the first dialog.
  EXPECT_EQ(again.shownAt.Width(), first.Width());
}

}  // namespace
}  // namespace trlv::test
