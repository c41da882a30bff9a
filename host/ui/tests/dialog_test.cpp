// Modal and modeless dialogs played by the dialog driver, from C++ and from script lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/resource_library.h"
#include "templates_fixture.h"
#include "test_dialog.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// Plays whole dialogs through the driver and checks three things: the members after the exchange,
// the events the handlers recorded and the transcript. A test queues its actions first and then
// calls DoModal, which consumes them; a modeless dialog is created first and played as lines
// arrive. Failures of the script itself are collected with takeFailures and not raised in the
// dialog, so the tests read them afterwards.
bool contains(const std::vector<std::string>& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

// Dialog tests load the templates of the test data folder.
class DialogTest : public TemplatesTest {};

// One scenario, fed either from C++ or as the '>' lines of a script: both must play alike.
struct FeedCase {
  const char* name;
  bool asLines;
};

TEST_F(DialogTest, PlaysEveryControlFromCppAndFromScriptLines) {
  for (const FeedCase& c : {FeedCase{"C++ queue", false}, FeedCase{"script lines", true}}) {
    SCOPED_TRACE(c.name);
    if (c.asLines) {
      // The 100 in the second line names the dialog that must be open; lines without a number go
      // to the one that is open.
      for (const char* line : {"> set 1001 4DWALLS", "> 100 set 1002 12", "> select 1003 2", "> set 1004 Dotted",
                               "> select 1005 0 2", "> check 1006", "> check 1009", "> select 1010 Height",
                               "> click 1011", "> ok"}) {
        script.line(line);
      }
    } else {
      // The same steps as the lines above. in(100) addresses the action after it, as the 100 does
      // in "> 100 set 1002 12".
      script.set(1001, "4DWALLS").in(100).set(1002, "12").select(1003, 2).set(1004, "Dotted");
      script.selectRows(1005, {0, 2}).check(1006).check(1009).select(1010, "Height").click(1011).ok();
    }
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "4DWALLS");
    EXPECT_EQ(dialog.count, 12);
    EXPECT_EQ(dialog.comboIndex, 2);
    EXPECT_EQ(dialog.editCombo, "Dotted");
    EXPECT_EQ(dialog.important, 1);
    EXPECT_EQ(dialog.position, 2);
    // The click on 1011 adds the name typed into 1001, so "4DWALLS" ends up behind the three rows
    // already there.
    EXPECT_EQ(dialog.rows, (std::vector<std::string>{"2DWALLS", "3DWALLS", "PILLARS", "4DWALLS"}));
    EXPECT_TRUE(contains(dialog.events, "combo 2"));
    EXPECT_TRUE(contains(dialog.events, "list change"));
    EXPECT_TRUE(contains(dialog.events, "item 1 selected"));
    EXPECT_TRUE(contains(dialog.events, "add 4DWALLS"));
    EXPECT_TRUE(contains(dialog.events, "name lost focus"));
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window goes when the dialog ends";
    EXPECT_EQ(dialog.listBox.m_hWnd, nullptr) << "controls lose their window with it";
  }
}

TEST_F(DialogTest, WithoutActionsIsAcceptedWithItsValuesAndShown) {
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "first");
  EXPECT_EQ(dialog.count, 3);
  std::string text = transcriptText();
  // Strings that end in a newline pin the end of the line as well, so an unexpected " (disabled)"
  // or " (read-only)" would break the match.
  for (const char* line : {"[dialog 100 \"Test dialog\"]", "  1001 edit \"first\"\n", "  1002 edit \"3\"\n",
                           "  1003 combo \"Last insert parameters\" (3 rows)\n", "    * 0 \"Last insert parameters\"\n",
                           "  1006 check [ ] \"&Important only\"\n", "  1008 radio (o) \"Bottom\"\n",
                           "  -1 text \"Rows:\"\n", "  1010 listview (2 rows) | Parameters | Value |\n",
                           "      1 | Height | 210 |\n", "  1 button \"OK\" (default)\n",
                           "[dialog 100 accepted]\n", "[dialog 100 ended: OK]\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
  }
}

TEST_F(DialogTest, CancelKeepsTheMembers) {
  // The edit does change, but the members are filled only when the dialog is accepted, so Cancel
  // leaves "first" in place.
  script.set(1001, "changed").cancel();
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.name, "first");
}

struct RefusedValue {
  const char* name;
  const char* text;
  const char* message;
};

TEST_F(DialogTest, RefusedValueShowsTheMessageAndKeepsTheDialogOpen) {
  for (const RefusedValue& c : {RefusedValue{"not a number", "abc", "Please enter an integer."},
                                RefusedValue{"out of range", "150", "Please enter an integer between 0 and 99."}}) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the message found below belongs to this case.
    transcript().clear();
    // The first OK fails validation and opens the message box, which takes the inBox answer. The
    // dialog is still open then, so the second value and the second OK go to it.
    script.set(1002, c.text).ok().inBox("msgbox").ok().set(1002, "5").ok();
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 5);
    EXPECT_NE(transcriptText().find(std::string("[message box (OK): ") + c.message + "]"), std::string::npos);
  }
}

// The test dialog's count field holding a real of either width.
template <class Real>
class RealDialog : public CDialog {
 public:
  // Uses the template of the test dialog but exchanges only control 1002, so no other field can
  // refuse the OK.
  RealDialog() : CDialog(100) {}
  // Starts at 1, so the 2.5 expected later can only come from the corrected entry.
  Real value = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1002, value); }
};

class RealFieldTest : public DialogTest {
 protected:
  template <class Real>
  void expectRefused(const char* text) {
    SCOPED_TRACE(text);
    transcript().clear();
    script.set(1002, text).ok().inBox("msgbox").ok().set(1002, "2.5").ok();
    RealDialog<Real> dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // 2.5 is exact in both float and double, so a plain equality is enough.
    EXPECT_EQ(dialog.value, Real(2.5));
    EXPECT_NE(transcriptText().find("[message box (OK): Please enter a number.]"), std::string::npos);
  }
};

TEST_F(RealFieldTest, RefusesWhatIsNotAFiniteNumber) {
  // 1e400 is beyond the largest double, about 1.8e308. 1e300 fits a double but not a float, whose
  // limit is about 3.4e38, so it is tried with float only.
  for (const char* text : {"nan", "inf", "-infinity", "1e400", "x"}) expectRefused<double>(text);
  expectRefused<float>("1e300");
}

TEST_F(DialogTest, HandlerMessageBoxTakesTheNextAction) {
  // "2DWALLS" is already in the list, so the handler of 1011 opens a message box. The first OK
  // answers that box and the second ends the dialog.
  script.set(1001, "2DWALLS").click(1011).ok().ok();
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.rows, (std::vector<std::string>{"2DWALLS", "3DWALLS", "PILLARS"}));
  std::string text = transcriptText();
  // The box must come before the end of the dialog. If its line is absent, find returns npos, the
  // largest value, and the comparison fails.
  EXPECT_LT(text.find("[message box (OK): Layer already exists]"), text.find("[dialog 100 ended: OK]"));
}

TEST_F(DialogTest, KeysReachTheControlAndTheDialog) {
  // Delete removes the selected rows 0 and 1, which leaves "PILLARS". The key 5 turns the count 3
  // into 35, Tab takes the focus from the name, and Enter accepts the dialog.
  script.selectRows(1005, {0, 1}).key(1005, "Delete").key(1002, "5").key(1001, "Tab").key(1002, "Enter");
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << "Enter in an edit presses the default button";
  EXPECT_EQ(dialog.rows, (std::vector<std::string>{"PILLARS"}));
  EXPECT_EQ(dialog.count, 35) << "a typed digit goes after the text";
  EXPECT_TRUE(contains(dialog.events, "name lost focus"));
}

TEST_F(DialogTest, EscapeCancels) {
  script.key(1001, "Escape");
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

struct BadLine {
  const char* name;
  const char* line;
  const char* reason;
};

TEST_F(DialogTest, ScriptOutOfStepOrWrongControlFailsClearly) {
  for (const BadLine& c : {BadLine{"another dialog", "> 200 ok", "out of step: dialog 100 is open"},
                           BadLine{"missing control", "> click 4242", "no control 4242"},
                           BadLine{"row not there", "> select 1003 7", "no row 7"},
                           BadLine{"answer of a box", "> yes", "yes and no answer a message box"},
                           BadLine{"static text", "> set -1 x", "cannot set the text of a text"}}) {
    SCOPED_TRACE(c.name);
    // The OK after the bad line must not be played: the dialog ends as cancelled, with its members
    // unchanged.
    script.line(c.line).ok();
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.name, "first");
    std::vector<std::string> failures = takeFailures();
    // Exactly one failure for each case, so the dropped OK adds no second one and nothing is
    // carried over from the case before.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
    // Checked inside the loop, as a leftover action would be played into the dialog of the next
    // case.
    EXPECT_EQ(dialogDriver().pending(), 0u) << "the rest of the script is dropped";
  }
}

TEST_F(DialogTest, PullsItsLinesFromTheScriptSource) {
  std::deque<std::string> lines{"> set 1001 pulled", "> ok", "LINE 0,0 1,1"};
  dialogDriver().setLineSource([&lines](std::string& line) {
    // rfind from position 0 tests only the start of the line. A line without '>' is refused and
    // stays in the queue, since it is a command and not meant for the dialog.
    if (lines.empty() || lines.front().rfind(">", 0) != 0) return false;
    line = lines.front();
    lines.pop_front();
    return true;
  });
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "pulled");
  // The command line is still there, so the driver took no more than its own two lines.
  EXPECT_EQ(lines, std::deque<std::string>{"LINE 0,0 1,1"});
  EXPECT_NE(transcriptText().find("> set 1001 pulled\n"), std::string::npos) << "played lines are echoed";
}

TEST_F(DialogTest, MissingTemplateFailsTheScript) {
  // Selects the host's own resources, which have no dialog 100. DoModal then returns -1, which is
  // neither IDOK nor IDCANCEL.
  ResourceScope hostOnly(AfxGetInstanceHandle());
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
  std::vector<std::string> failures = takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no dialog template 100 in the host's resources"), std::string::npos);
}

// A modeless settings box with a check box made at run time.
class ModelessDialog : public CDialog {
 public:
  CString value;
  CButton extra;
  bool closed = false;

 protected:
  BOOL OnInitDialog() override {
    // Made while the dialog initialises, so the button is already a child when the opening lines
    // list the controls.
    extra.Create("Extra", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, CRect(10, 70, 100, 85), this, 2001);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1001, value); }
  // The base OnOK ends a modal loop, which a modeless dialog does not have, so the window is
  // destroyed here. UpdateData must come first, because the edit is gone afterwards.
  void OnOK() override {
    UpdateData(TRUE);
    DestroyWindow();
  }
  // The last call a window object gets as its window goes. The dialog lives on the test's stack,
  // so it is only noted and nothing is deleted.
  void PostNcDestroy() override { closed = true; }
};

TEST_F(DialogTest, ModelessDialogIsPlayedBetweenCommands) {
  ModelessDialog dialog;
  // Create returns with the dialog still open, unlike DoModal, so the lines can be given
  // afterwards.
  ASSERT_TRUE(dialog.Create(300));
  EXPECT_NE(transcriptText().find("[dialog 300 \"Settings\"]"), std::string::npos);
  EXPECT_NE(transcriptText().find("  2001 check [ ] \"Extra\""), std::string::npos) << "run-time controls show";
  // Each line is played during the call itself, which is why the check box can be read right
  // after.
  script.line("> set 1001 abc").line("> check 2001");
  EXPECT_EQ(dialogDriver().pending(), 0u) << "played at once";
  EXPECT_EQ(dialog.extra.GetCheck(), BST_CHECKED);
  // Only this OK runs UpdateData, which copies "abc" into value before the window is destroyed.
  script.line("> 300 ok");
  EXPECT_EQ(dialog.value, "abc");
  EXPECT_TRUE(dialog.closed);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_NE(transcriptText().find("[dialog 300 closed]"), std::string::npos);
}

TEST_F(DialogTest, ModuleTemplateOfTheMenuNoticeOpens) {
  // Template 348 and its picture come from the module's resources, so the scope has to last until
  // DoModal returns.
  ResourceScope module(acrxGetModuleInstance());
  CDialog notice(348);
  EXPECT_EQ(notice.DoModal(), IDOK);
  std::string text = transcriptText();
  // Matched as one block, so the two controls must follow the title directly and in this order,
  // with no line between them.
  EXPECT_NE(text.find("[dialog 348 \"Tralvo Menu\"]\n  1 button \"OK\" (default)\n  -1 picture bitmap 350\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace trlvhost
