// Controls made at run time: scroll bar, tree view, list view check boxes, sorted list box,
// and the enable message of a control that follows another.
#include <gtest/gtest.h>

#include <algorithm>

#include "templates_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// An edit whose enabled state the OK button follows.
class CompanionEdit : public CEdit {
 public:
  // Passes a change of this edit's enabled state on to the OK button. The lookup may give null
  // when the parent has no such button.
  void OnEnable(BOOL enable) override {
    CEdit::OnEnable(enable);
    if (CWnd* ok = GetParent()->GetDlgItem(IDOK)) ok->EnableWindow(enable);
  }
};

class RuntimeControlsDialog : public CDialog {
 public:
  RuntimeControlsDialog() : CDialog(300) {}
  std::vector<std::string> events;
  int firstRow = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The ids given to the controls here, 136, 1021, 1067 and 1452, are the ones the script lines
    // name; the last three also appear in the message map.
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(200, 0, 216, 100), this, 136);
    bar.SetScrollRange(0, 3);
    tree.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 100, 100, 200), this, 1021);
    HTREEITEM root = tree.InsertItem("All layers");
    tree.InsertItem("Walls", root);
    // Sorted among its siblings, so "Doors" is listed before "Walls" although it is inserted
    // later.
    tree.InsertItem("Doors", root, TVI_SORT);
    checks.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(100, 100, 300, 200), this, 1067);
    checks.SetExtendedStyle(LVS_EX_CHECKBOXES);
    checks.InsertColumn(0, "Parameters", LVCFMT_LEFT, 150);
    checks.InsertItem(0, "Width");
    checks.InsertItem(1, "Height");
    // LBS_SORT puts "2DWALLS" in row 0 although it is added second, and LBS_NOTIFY is what makes
    // the list report a double click to the dialog.
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT | WS_TABSTOP, CRect(0, 200, 100, 300), this, 1452);
    list.AddString("3DWALLS");
    list.AddString("2DWALLS");
    // Attaches the object to the template's existing edit; without this its OnEnable override
    // would not be called.
    companion.SubclassDlgItem(1001, this);
    return TRUE;
  }
  // Moves the first shown row as a list with a scroll bar does: by one or a page of seven.
  void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) override {
    // A null pointer means the window's own scroll bar rather than a control, and the dialog has
    // none to move.
    if (scrollBar == nullptr) return;
    int low = 0;
    int high = 0;
    scrollBar->GetScrollRange(&low, &high);
    int pos = scrollBar->GetScrollPos();
    switch (code) {
      case SB_LINEDOWN: pos += 1; break;
      case SB_LINEUP: pos -= 1; break;
      case SB_PAGEDOWN: pos += 7; break;
      case SB_THUMBPOSITION: pos = static_cast<int>(position); break;
      default: break;
    }
    // Keeps the result inside the bar's range: a page down from 1 asks for 8 and ends at 3.
    firstRow = std::clamp(pos, low, high);
    // A scroll bar only reports the request; its position changes when the handler sets it. The
    // next relative step starts from this value.
    scrollBar->SetScrollPos(firstRow);
    events.push_back("scroll " + std::to_string(firstRow));
  }
  void OnTree(NMHDR* header, LRESULT* /*result*/) {
    auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    events.push_back("tree " + tree.GetItemText(change->itemNew.hItem));
  }
  void OnCheck(NMHDR* header, LRESULT* /*result*/) {
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // The notification arrives after the change, so GetCheck gives the new state: "checked 1 1" is
    // row 1, now ticked.
    events.push_back("checked " + std::to_string(change->iItem) + " " + std::to_string(checks.GetCheck(change->iItem)));
  }
  void OnPick() {
    CString text;
    list.GetText(list.GetCurSel(), text);
    events.push_back("picked " + text);
    // The edit's OnEnable runs inside this call, so the next statement already finds the OK button
    // disabled.
    companion.EnableWindow(FALSE);
    events.push_back(GetDlgItem(IDOK)->IsWindowEnabled() ? "ok enabled" : "ok disabled");
  }
  DECLARE_MESSAGE_MAP()

 private:
  CScrollBar bar;
  CTreeCtrl tree;
  CListCtrl checks;
  CListBox list;
  CompanionEdit companion;
};

BEGIN_MESSAGE_MAP(RuntimeControlsDialog, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, 1021, &RuntimeControlsDialog::OnTree)
  ON_NOTIFY(LVN_ITEMCHANGED, 1067, &RuntimeControlsDialog::OnCheck)
  ON_LBN_DBLCLK(1452, &RuntimeControlsDialog::OnPick)
END_MESSAGE_MAP()

class RuntimeControlsTest : public TemplatesTest {};

TEST_F(RuntimeControlsTest, NotificationsOfEveryKindReachTheirHandlers) {
  // The lines are queued before the dialog opens and played in order. "> set 136 2" reaches
  // OnVScroll as a thumb position, which gives "scroll 2".
  for (const char* line : {"> scroll 136 linedown", "> scroll 136 pagedown", "> set 136 2", "> select 1021 Walls",
                           "> check 1067 1", "> dblclick 1452 0"}) {
    script.line(line);
  }
  script.line("> ok");
  RuntimeControlsDialog dialog;
  // The double click has disabled OK, so "> ok" fails and the dialog, left without further lines,
  // ends as cancelled.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"scroll 1", "scroll 3", "scroll 2", "tree Walls", "checked 1 1",
                                                     "picked 2DWALLS", "ok disabled"}));
  std::vector<std::string> failures = takeFailures();
  ASSERT_EQ(failures.size(), 1u) << "OK cannot be pressed while disabled";
  EXPECT_NE(failures[0].find("OK is disabled"), std::string::npos);
  std::string text = transcriptText();
  // These are the controls as first shown, before the script acts: the bar is at 0 and the check
  // box is empty.
  for (const char* shown : {"  136 scrollbar 0 in 0..3\n", "  1021 tree\n      \"All layers\"\n        \"Doors\"\n",
                            "  1067 listview (2 rows) | Parameters |\n      0 [ ] | Width |\n",
                            "  1452 list (2 rows)\n      0 \"2DWALLS\"\n"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\nin\n" << text;
  }
}

TEST_F(RuntimeControlsTest, ADoubleClickTakesARowByItsTextAsSelectDoes) {
  struct Case {
    const char* line;
    const char* picked;   // the row the handler saw; null when the line fails
    const char* failure;  // part of the failure; null when it plays
  };
  // A row can be named by its text, quoted or not and regardless of case, or by its index. Index 1
  // is "3DWALLS" because the list is sorted.
  const Case cases[] = {
      {"> dblclick 1452 3dwalls", "picked 3DWALLS", nullptr},
      {"> dblclick 1452 \"2DWALLS\"", "picked 2DWALLS", nullptr},
      {"> dblclick 1452 1", "picked 3DWALLS", nullptr},
      {"> dblclick 1452 STAIRS", nullptr, "no row \"STAIRS\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    script.line(c.line);
    // Closes the dialog in both outcomes, including after a line that failed.
    script.line("> cancel");
    RuntimeControlsDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::vector<std::string> failures = takeFailures();
    if (c.failure == nullptr) {
      ASSERT_FALSE(dialog.events.empty());
      // Only the first event is compared, since OnPick also logs the state of the OK button after
      // the picked row.
      EXPECT_EQ(dialog.events.front(), c.picked);
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // vector.
      EXPECT_TRUE(failures.empty()) << failures.front();
    } else {
      EXPECT_TRUE(dialog.events.empty());
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
    }
  }
}

}  // namespace
}  // namespace trlvhost
