// The dialog controls played through the host's toolkit: the numeric edit's character filter
// and validation, Enter moving on, companions, Delete in a list box and the colour swatch.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/controls/adv_edit.h"
#include "core/controls/adv_list_box.h"
#include "core/controls/color_static.h"
#include "core/controls/invio_edit.h"
#include "core/controls/num_edit.h"
#include "testing/ui_dialog_script.h"

namespace trlv {
namespace {

// Plays modal dialogs against the controls and checks what the user is left with. A test queues
// keys, clicks and answers on script, or acts inside onInit, and then calls DoModal on a
// ControlsDialog. The hooks set the controls up once they are attached and copy their state out
// before the window goes, because the checks run after DoModal has returned. What happened in
// between is kept in focusGained, listRows and the transcript of message boxes.
constexpr int kNumber = 1001;
constexpr int kEnterEdit = 1002;
constexpr int kCompanionEdit = 1003;
constexpr int kUnitLabel = 1004;
constexpr int kPickButton = 1005;
constexpr int kSwatch = 1006;
constexpr int kList = 1007;

// Dialog 900 of the test data with one control of each class; hooks let a test configure
// the controls when the dialog opens and look at them as it closes.
class ControlsDialog : public CDialog {
 public:
  ControlsDialog() : CDialog(900) {}

  std::function<void(ControlsDialog&)> onInit;
  std::function<void(ControlsDialog&)> onClose;
  // Filled on OK and Cancel only; a test that calls EndDialog itself leaves it empty.
  std::vector<std::string> listRows;
  std::vector<int> focusGained;  // ids of the edits that received the focus, in order

  CadvNumEdit number;
  CAdvInvioEdit enterEdit;
  CadvEdit companionEdit;
  CadvColorStatic swatch;
  CAdvListBox list;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kNumber, number);
    DDX_Control(dx, kEnterEdit, enterEdit);
    DDX_Control(dx, kCompanionEdit, companionEdit);
    DDX_Control(dx, kSwatch, swatch);
    DDX_Control(dx, kList, list);
  }
  BOOL OnInitDialog() override {
    // The base call runs DoDataExchange, which attaches the members to their windows; the rows and
    // onInit need those windows, so they come after it.
    CDialog::OnInitDialog();
    for (const char* row : {"A", "B", "C", "D"}) list.AddString(row);
    if (onInit) onInit(*this);
    return TRUE;
  }
  void OnOK() override {
    // Has to run before the base call ends the dialog, while the controls can still be read.
    closing();
    CDialog::OnOK();
  }
  void OnCancel() override {
    closing();
    CDialog::OnCancel();
  }
  void OnEnterEditFocus() { focusGained.push_back(kEnterEdit); }
  void OnCompanionEditFocus() { focusGained.push_back(kCompanionEdit); }
  DECLARE_MESSAGE_MAP()

 private:
  // The common end of OK and Cancel. It copies the rows into listRows first, so an onClose hook
  // finds them ready.
  void closing() {
    listRows.clear();
    for (int row = 0; row < list.GetCount(); ++row) {
      CString text;
      list.GetText(row, text);
      listRows.push_back(text);
    }
    if (onClose) onClose(*this);
  }
};

// Only these two edits report the focus; the numeric edit, the list and the swatch never appear in
// focusGained.
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
  ON_EN_SETFOCUS(kEnterEdit, &ControlsDialog::OnEnterEditFocus)
  ON_EN_SETFOCUS(kCompanionEdit, &ControlsDialog::OnCompanionEditFocus)
END_MESSAGE_MAP()

class ControlsTest : public trlvhost::ResourcesUiTest {
 protected:
  HINSTANCE testResources() const override { return trlvhost::resourceInstanceForFolder(TRLV_TEST_DATA_DIR); }
  // How many times the invalid-value message was shown.
  int invalidMessages() const {
    // The control's message starts with a line break, which this transcript line does not have.
    const std::string line = "[message box (OK): Specified value is invalid]";
    int count = 0;
    std::string text = transcriptText();
    // Each search resumes one character past the last hit, so two boxes in the transcript count as
    // 2 and an empty transcript as 0.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
  }
};

std::string windowText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}

// One run of typing: the lower limit and decimal count given to the control, the keys in the order
// pressed, and the text they must leave.
struct CharacterCase {
  const char* name;
  double minimum;
  int decimals;
  std::vector<std::string> keys;
  const char* text;
};

// The minimum decides about the sign and the decimal count about the point. With 0 and 0, the keys
// 5 - . a 2 leave "52"; with -10 and 2, the keys - 1 . 5 all pass and leave "-1.5".
TEST_F(ControlsTest, NumericEditLetsThroughOnlyTheCharactersOfItsNumbers) {
  const CharacterCase cases[] = {
      // Minimum 0 and no decimals: the sign and the point are swallowed, as letters are.
      {"no sign, no point", 0.0, 0, {"5", "-", ".", "a", "2"}, "52"},
      {"negative minimum and decimals", -10.0, 2, {"-", "1", ".", "5"}, "-1.5"},
      {"backspace edits", 0.0, 0, {"1", "2", "Backspace", "3"}, "13"},
      // Ctrl passes anything to the edit's own processing (the shortcuts, paste).
      {"ctrl lets the sign through", 0.0, 0, {"4", "Ctrl+-"}, "4-"},
  };
  for (const CharacterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // This only queues the keys; they play while DoModal runs, after onInit has set the limits
    // they are judged by.
    for (const std::string& key : c.keys) script.key(kNumber, key);
    script.cancel();
    ControlsDialog dialog;
    dialog.onInit = [&](ControlsDialog& d) {
      d.number.setLimits(c.minimum, 100.0);
      d.number.setDecimals(c.decimals);
    };
    std::string text;
    dialog.onClose = [&](ControlsDialog& d) { text = windowText(d.number); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(text, c.text);
  }
}

// One text judged under a sign rule, a zero rule and two limits; valid is the answer validate must
// give.
struct RuleCase {
  const char* name;
  SignRule sign;
  int zeroRule;
  double minimum;
  double maximum;
  const char* text;
  bool valid;
};

// The text is set directly and does not pass through OnChar, so even texts that the character
// filter would stop reach validate. For example, " 7 cm" reads as 7 and lies within 1 to 10, while
// "abc" reads as 0 and so depends on the zero rule alone.
TEST_F(ControlsTest, NumericEditValidatesLimitsSignAndZero) {
  // The largest finite double: limits of -big and big refuse no finite value, which leaves the
  // sign and zero rules to decide.
  const double big = 1.7976931348623157e308;
  const double inf = std::numeric_limits<double>::infinity();
  const RuleCase cases[] = {
      {"not negative, no zero: 0", SignRule::NotNegative, 1, -big, big, "0", false},
      {"not negative, no zero: 0.5", SignRule::NotNegative, 1, -big, big, "0.5", true},
      {"not negative: -1", SignRule::NotNegative, 0, -big, big, "-1", false},
      {"zero allowed: 0", SignRule::NotNegative, 0, -big, big, "0", true},
      {"not positive: 2", SignRule::NotPositive, 0, -big, big, "2", false},
      {"not positive: -2", SignRule::NotPositive, 0, -big, big, "-2", true},
      {"below the minimum", SignRule::Any, 0, 1.0, 10.0, "0.5", false},
      {"on the maximum", SignRule::Any, 0, 1.0, 10.0, "10", true},
      {"above the maximum", SignRule::Any, 0, 1.0, 10.0, "10.5", false},
      // A text that is no number reads as 0, as the platform's conversion gives it.
      {"no number, zero allowed", SignRule::Any, 0, -big, big, "abc", true},
      {"no number, zero refused", SignRule::Any, 1, -big, big, "abc", false},
      {"leading number", SignRule::Any, 0, 1.0, 10.0, " 7 cm", true},
      {"not a number", SignRule::Any, 0, -big, big, "nan", false},
      {"too large for a real", SignRule::Any, 0, -big, big, "1e999", false},
      // Not even limits without end let an infinity in.
      {"infinity, no limits", SignRule::Any, 0, -inf, inf, "inf", false},
      {"negative infinity, no limits", SignRule::Any, 0, -inf, inf, "-infinity", false},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ControlsDialog dialog;
    // Starts empty, so a dialog whose onInit never ran fails the comparison in every case instead
    // of matching an expected false.
    std::optional<bool> valid;
    dialog.onInit = [&](ControlsDialog& d) {
      d.number.setRules(c.sign, c.zeroRule);
      d.number.setLimits(c.minimum, c.maximum);
      d.number.SetWindowText(c.text);
      valid = d.number.validate(false);
      // Closes the dialog from its own initialisation, so no script is needed; the focus never
      // leaves the number by a user's action, and only the explicit validate call is tested.
      d.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(valid, c.valid);
  }
  EXPECT_EQ(invalidMessages(), 0) << "validate(false) shows nothing";
}

// The "%g" format turns to an exponent for small values, so 1e-7 shows as "1e-07". getValue reads
// the text shown last, -42. The limits -1.5 and 3.25 have exact float forms, so the float getter
// can be compared for equality.
TEST_F(ControlsTest, NumericEditShowsAndReadsNumbers) {
  ControlsDialog dialog;
  std::vector<std::string> shown;
  double value = 0.0;
  double minimum = 0.0;
  double maximum = 0.0;
  float minimumFloat = 0.0f;
  float maximumFloat = 0.0f;
  dialog.onInit = [&](ControlsDialog& d) {
    d.number.setReal(2.75);
    shown.push_back(windowText(d.number));
    d.number.setReal(1e-7);
    shown.push_back(windowText(d.number));
    d.number.setInt(-42);
    shown.push_back(windowText(d.number));
    value = d.number.getValue();
    d.number.setLimits(-1.5, 3.25);
    d.number.getLimits(minimum, maximum);
    d.number.getLimitsFloat(minimumFloat, maximumFloat);
    d.EndDialog(IDCANCEL);
  };
  dialog.DoModal();
  EXPECT_EQ(shown, (std::vector<std::string>{"2.75", "1e-07", "-42"}));
  EXPECT_EQ(value, -42.0);
  EXPECT_EQ(minimum, -1.5);
  EXPECT_EQ(maximum, 3.25);
  EXPECT_EQ(minimumFloat, -1.5f);
  EXPECT_EQ(maximumFloat, 3.25f);
}

// The number is valid under the default rules, so Enter hands the focus to the next control and is
// consumed; the dialog closes only through the later Cancel.
TEST_F(ControlsTest, EnterInAValidNumberMovesOnWithoutClosing) {
  script.set(kNumber, "12").key(kNumber, "Enter").cancel();
  ControlsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Enter does not press OK";
  EXPECT_EQ(dialog.focusGained, (std::vector<int>{kEnterEdit}));
  EXPECT_EQ(invalidMessages(), 0);
}

// One way of trying to leave the number; leave queues that single action on the script.
struct RefusalCase {
  const char* name;
  std::function<void(trlvhost::DialogScript&)> leave;
};

// The four ways out reach validation by two paths: Enter and Tab in PreTranslateMessage, the click
// and OK in OnKillFocus. Either way there must be exactly one message, and the two characters of
// "-5" must end up selected, from 0 to 2.
TEST_F(ControlsTest, InvalidNumberKeepsTheFocusWithItsTextSelected) {
  const RefusalCase cases[] = {
      {"Enter", [](trlvhost::DialogScript& s) { s.key(kNumber, "Enter"); }},
      {"Tab", [](trlvhost::DialogScript& s) { s.key(kNumber, "Tab"); }},
      {"a click on another control", [](trlvhost::DialogScript& s) { s.click(kEnterEdit); }},
      {"OK", [](trlvhost::DialogScript& s) { s.ok(); }},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript carries over from case to case, so without this the count would include the
    // boxes of earlier cases.
    trlvhost::transcript().clear();
    script.set(kNumber, "-5");
    c.leave(script);
    // Answers the message box first, then leaves through Cancel, which is not validated; any other
    // exit would bring up a second box.
    script.inBox("msgbox").ok().cancel();
    ControlsDialog dialog;
    int selStart = -1;
    int selEnd = -1;
    dialog.onInit = [](ControlsDialog& d) { d.number.setRules(SignRule::NotNegative, 0); };
    dialog.onClose = [&](ControlsDialog& d) { d.number.GetSel(selStart, selEnd); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(invalidMessages(), 1);
    EXPECT_TRUE(dialog.focusGained.empty()) << "the focus stays in the number";
    EXPECT_EQ(selStart, 0);
    EXPECT_EQ(selEnd, 2) << "the whole text is selected";
  }
}

// The same "-5" is refused elsewhere, but OnKillFocus returns before validating when the focus
// goes to the Cancel button.
TEST_F(ControlsTest, LeavingAnInvalidNumberForCancelShowsNothing) {
  script.set(kNumber, "-5").cancel();
  ControlsDialog dialog;
  dialog.onInit = [](ControlsDialog& d) { d.number.setRules(SignRule::NotNegative, 0); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(invalidMessages(), 0);
}

// Unlike Enter, a Tab in a valid number is not consumed: it goes on to the base class, and the
// dialog's own tab handling moves the focus.
TEST_F(ControlsTest, ValidTabGoesOnToTheNextControl) {
  script.set(kNumber, "3").key(kNumber, "Tab").cancel();
  ControlsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.focusGained, (std::vector<int>{kEnterEdit}));
}

// Checks both effects of Enter: the focus goes from the Enter edit to the companion edit, and the
// text is still "text", so the key added nothing to it.
TEST_F(ControlsTest, EnterEditMovesOnInsteadOfPressingOK) {
  script.set(kEnterEdit, "text").key(kEnterEdit, "Enter").key(kCompanionEdit, "x").cancel();
  ControlsDialog dialog;
  std::string text;
  dialog.onClose = [&](ControlsDialog& d) { text = windowText(d.enterEdit); };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.focusGained, (std::vector<int>{kEnterEdit, kCompanionEdit}));
  EXPECT_EQ(text, "text");
}

// The five states in order: the label goes off with the edit while the unnamed button stays on,
// the label comes back, and then both go off once the button is a companion too.
TEST_F(ControlsTest, CompanionsFollowTheEnabledStateOfTheEdit) {
  ControlsDialog dialog;
  std::vector<bool> states;
  dialog.onInit = [&](ControlsDialog& d) {
    // The second companion names no control of the dialog: it is skipped.
    d.companionEdit.setCompanions(kUnitLabel, 4242);
    d.companionEdit.EnableWindow(FALSE);
    states.push_back(d.GetDlgItem(kUnitLabel)->IsWindowEnabled() != FALSE);
    states.push_back(d.GetDlgItem(kPickButton)->IsWindowEnabled() != FALSE);
    d.companionEdit.EnableWindow(TRUE);
    states.push_back(d.GetDlgItem(kUnitLabel)->IsWindowEnabled() != FALSE);
    d.companionEdit.setCompanions(kUnitLabel, kPickButton);
    d.companionEdit.EnableWindow(FALSE);
    states.push_back(d.GetDlgItem(kUnitLabel)->IsWindowEnabled() != FALSE);
    states.push_back(d.GetDlgItem(kPickButton)->IsWindowEnabled() != FALSE);
    d.EndDialog(IDCANCEL);
  };
  dialog.DoModal();
  EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, false}));
}

// Rows 0, 2 and 3 are A, C and D, so the first Delete leaves B; the second must not take B, which
// was never selected.
TEST_F(ControlsTest, DeleteRemovesEverySelectedRow) {
  script.selectRows(kList, {0, 2, 3}).key(kList, "Delete").key(kList, "Delete").ok();
  ControlsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.listRows, (std::vector<std::string>{"B"}));
}

// A row is selected here, so a key wrongly treated as Delete would show as a missing "B".
TEST_F(ControlsTest, OtherKeysKeepTheRows) {
  script.selectRows(kList, {1}).key(kList, "Down").key(kList, "Backspace").ok();
  ControlsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.listRows, (std::vector<std::string>{"A", "B", "C", "D"}));
}

// The two clicks use up their answers in order: red is confirmed, then blue is cancelled. The
// initial colour is read in onInit, before any click plays.
TEST_F(ControlsTest, SwatchChoosesItsColourWhenClickable) {
  script.click(kSwatch).inBox("color").set(IDC_COMMON_DIALOG_VALUE, "255,0,0").ok();
  script.click(kSwatch).inBox("color").set(IDC_COMMON_DIALOG_VALUE, "0,0,255").cancel();
  script.ok();
  ControlsDialog dialog;
  COLORREF initial = 0;
  COLORREF chosen = 0;
  dialog.onInit = [&](ControlsDialog& d) { initial = d.swatch.color(); };
  dialog.onClose = [&](ControlsDialog& d) { chosen = d.swatch.color(); };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(initial, kButtonFaceColour);
  EXPECT_EQ(chosen, RGB(255, 0, 0)) << "a cancelled choice keeps the colour";
}

TEST_F(ControlsTest, UnclickableSwatchOpensNoColourDialog) {
  script.click(kSwatch).ok();
  ControlsDialog dialog;
  COLORREF textColour = 0;
  dialog.onInit = [](ControlsDialog& d) {
    d.swatch.setClickable(false);
    d.swatch.setColor(RGB(1, 2, 3));
    d.swatch.setTextColor(RGB(9, 9, 9));
  };
  COLORREF colour = 0;
  dialog.onClose = [&](ControlsDialog& d) {
    colour = d.swatch.color();
    textColour = d.swatch.textColor();
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(colour, RGB(1, 2, 3));
  EXPECT_EQ(textColour, RGB(9, 9, 9));
  // The colour alone would not prove this, since a dialog that opened and was cancelled would
  // leave it unchanged too.
  EXPECT_EQ(transcriptText().find("colour dialog"), std::string::npos) << transcriptText();
}

}  // namespace
}  // namespace trlv
