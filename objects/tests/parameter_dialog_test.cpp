// The object parameter dialog driven as a user drives it: the rows shown and scrolled, the
// keys of the value fields, the picking buttons, the sets and what OK gives the context.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/records/setup_record.h"
#include "objects/dialogs/parameter_dialog.h"
#include "objects/parameters/ask_parameters.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/tests/insert_fixture.h"
#include "objects/tests/objects_dialog_fixture.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

constexpr int kDialog = CDlgParObj::kTemplateId;
constexpr int kShowOnlyImportant = 115;

// What the dialog showed when OK was pressed.
struct Seen {
  bool scrollVisible = false;
  int scrollLow = -1;
  int scrollHigh = -1;
  int scrollPos = -1;
  std::vector<std::string> descriptions;  // the rows shown, top to bottom
  bool fromDrawingEnabled = false;
  int height = 0;
  int left = 0;
  int top = 0;
  int cancelBottom = 0;
  int applyBottom = 0;
  CRect description0;
  CRect current0;
};

class ProbedDialog : public CDlgParObj {
 public:
  Seen seen;

 protected:
  void OnOK() override {
    auto* bar = static_cast<CScrollBar*>(GetDlgItem(kScrollBar));
    seen.scrollVisible = bar->IsWindowVisible() != FALSE;
    bar->GetScrollRange(&seen.scrollLow, &seen.scrollHigh);
    seen.scrollPos = bar->GetScrollPos();
    seen.descriptions.clear();
    for (int r = 0; r < kShownRows; ++r) {
      CWnd* description = GetDlgItem(kFirstDescription + r);
      CString text;
      if (description->IsWindowVisible()) description->GetWindowText(text);
      if (!text.IsEmpty()) seen.descriptions.push_back(static_cast<const char*>(text));
    }
    seen.fromDrawingEnabled = GetDlgItem(kFromDrawing)->IsWindowEnabled() != FALSE;
    CRect window;
    GetWindowRect(&window);
    seen.height = window.Height();
    seen.left = window.left;
    seen.top = window.top;
    seen.cancelBottom = rectOf(IDCANCEL).bottom;
    seen.applyBottom = rectOf(kApply).bottom;
    seen.description0 = rectOf(kFirstDescription);
    seen.current0 = rectOf(kFirstCurrentValue);
    CDlgParObj::OnOK();
  }

 private:
  CRect rectOf(int id) const {
    CRect rect;
    GetDlgItem(id)->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
  }
};

class ParameterDialogTest : public test::ObjectsDialogTest {
 protected:
  void SetUp() override {
    test::ObjectsDialogTest::SetUp();
    context = createObjectContext("door");
    context->definitionFile = "door";
  }
  void TearDown() override {
    context.reset();
    test::ObjectsDialogTest::TearDown();
  }
  // Parameters 40, 41 ... of the letter, described "P0", "P1" ...
  void numbered(int count, char letter = 'D') {
    for (int i = 0; i < count; ++i) {
      test::setUserParameter(context->parameters, 40 + i, letter, 10.0 * i, "",
                             "P" + std::to_string(i));
    }
  }
  ParameterRecord* user(int number, char letter, const char* description, double value,
                        const char* text = "") {
    return test::setUserParameter(context->parameters, number, letter, value, text, description);
  }
  // Runs one opening; the dialog stays for the checks.
  INT_PTR run(ProbedDialog& dialog, bool insert = true, int focusRow = 0) {
    dialog.setInsertMode(insert);
    dialog.setupFromContext(*context, focusRow);
    dialog.objectName = context->definitionFile;
    return dialog.DoModal();
  }
  static std::vector<std::string> named(int first, int count) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) names.push_back("P" + std::to_string(i));
    return names;
  }
  ObjectContextPtr context;
};

// The scroll bar appears for more than seven rows at opening; the important-rows box shows it
// from seven on, so seven rows toggled twice give it with nothing to scroll.
TEST_F(ParameterDialogTest, ScrollBarFollowsTheListedRows) {
  struct Case {
    const char* what;
    int parameters;
    std::function<void(trlvhost::DialogScript&)> play;
    bool visible;
    int high;
    std::vector<std::string> rows;
  };
  const int box = CDlgParObj::kOnlyImportant;
  const Case cases[] = {
      {"three rows", 3, [](auto&) {}, false, -1, named(0, 3)},
      {"seven rows", 7, [](auto&) {}, false, -1, named(0, 7)},
      {"seven rows, the box toggled twice", 7,
       [box](auto& s) { s.in(kDialog).uncheck(box).in(kDialog).check(box); }, true, 0,
       named(0, 7)},
      {"ten rows", 10, [](auto&) {}, true, 3, named(0, 7)},
      {"ten rows scrolled to the bottom", 10,
       [](auto& s) { s.in(kDialog).scroll(CDlgParObj::kScrollBar, "bottom"); }, true, 3,
       named(3, 7)},
      {"ten rows, a page down clamped", 10,
       [](auto& s) {
         s.in(kDialog).scroll(CDlgParObj::kScrollBar, "linedown");
         s.in(kDialog).scroll(CDlgParObj::kScrollBar, "pagedown");
       },
       true, 3, named(3, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    context->parameters.clear();
    numbered(c.parameters);
    setSetupInt(kShowOnlyImportant, 1);
    c.play(dialogs);
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog), IDOK);
    EXPECT_EQ(dialog.seen.scrollVisible, c.visible);
    if (c.visible) {
      EXPECT_EQ(dialog.seen.scrollLow, 0);
      EXPECT_EQ(dialog.seen.scrollHigh, c.high);
    }
    EXPECT_EQ(dialog.seen.descriptions, c.rows);
    EXPECT_EQ(dialog.firstRow, dialog.seen.scrollPos);
  }
}

// Keys in the value fields of ten rows. The focused parameter is the one whose field last
// took the focus.
TEST_F(ParameterDialogTest, KeysMoveBetweenRowsAndScrollAtTheEnds) {
  struct Case {
    const char* what;
    std::function<void(trlvhost::DialogScript&)> play;
    int firstRow;
    int focusedNumber;
    int focusRow;
  };
  const int row0 = CDlgParObj::kFirstNewValue;
  const int row6 = CDlgParObj::kFirstNewValue + 6;
  const Case cases[] = {
      {"Tab on row 0 moves down", [row0](auto& s) { s.in(kDialog).key(row0, "Tab"); }, 0, 41, 1},
      {"Down on row 3 moves down", [row0](auto& s) { s.in(kDialog).key(row0 + 3, "Down"); }, 0,
       44, 4},
      {"Up on row 3 moves up", [row0](auto& s) { s.in(kDialog).key(row0 + 3, "Up"); }, 0, 42, 2},
      {"Tab on the last row shown scrolls by one", [row6](auto& s) { s.in(kDialog).key(row6, "Tab"); },
       1, 47, 6},
      {"Up on row 0 at the top does nothing", [row0](auto& s) { s.in(kDialog).key(row0, "Up"); },
       0, 40, 0},
      {"Up on row 0 scrolled scrolls back",
       [row0](auto& s) {
         s.in(kDialog).scroll(CDlgParObj::kScrollBar, "linedown");
         s.in(kDialog).key(row0, "Up");
       },
       0, 40, 0},
      {"Down on the last row at the bottom does nothing",
       [row6](auto& s) {
         s.in(kDialog).scroll(CDlgParObj::kScrollBar, "bottom");
         s.in(kDialog).key(row6, "Down");
       },
       3, 49, 6},
  };
  numbered(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.play(dialogs);
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog), IDOK);
    EXPECT_EQ(dialog.firstRow, c.firstRow);
    EXPECT_EQ(dialog.seen.scrollPos, c.firstRow);
    EXPECT_EQ(dialog.seen.descriptions, named(c.firstRow, 7));
    int focusRow = -1;
    EXPECT_EQ(dialog.focusedParameter(focusRow), c.focusedNumber);
    EXPECT_EQ(focusRow, c.focusRow);
  }
}

// Enter in a value field is taken by the field: the dialog stays open for the OK after it.
TEST_F(ParameterDialogTest, EnterInAValueFieldLeavesTheDialogOpen) {
  numbered(2);
  dialogs.in(kDialog).set(CDlgParObj::kFirstNewValue, "55");
  dialogs.in(kDialog).key(CDlgParObj::kFirstNewValue, "Enter");
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.getChoice(), CDlgParObj::kChoseOk);
  EXPECT_EQ(trlvhost::transcript().text().find("[dialog 150 ended"),
            trlvhost::transcript().text().rfind("[dialog 150 ended"));
  dialog.applyToContext(*context);
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 55.0);
}

// "From &drawing <" asks a number at the command line: not for a Boolean, a text or a whole
// number.
TEST_F(ParameterDialogTest, FromDrawingOnlyForMeasuredValues) {
  struct Case {
    const char* what;
    char letter;
    bool enabled;
  };
  const Case cases[] = {
      {"a distance", 'D', true}, {"an angle", 'A', true},   {"a real", 'R', true},
      {"a Boolean", 'B', false}, {"a text", 'S', false},    {"a whole number", 'I', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    context->parameters.clear();
    user(40, 'D', "Width", 80);
    user(41, c.letter, "Other", 1);
    const int field = c.letter == 'B' ? CDlgParObj::kFirstNewCheck + 1 : CDlgParObj::kFirstNewValue + 1;
    dialogs.in(kDialog).click(field);
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog), IDOK);
    EXPECT_EQ(dialog.seen.fromDrawingEnabled, c.enabled);
  }
}

// A Boolean row shows check boxes in place of the value fields, and its new box is its value.
TEST_F(ParameterDialogTest, BooleanRowIsACheckBox) {
  user(40, 'B', "Open", 1);
  dialogs.in(kDialog).uncheck(CDlgParObj::kFirstNewCheck);
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  const std::string text = trlvhost::transcript().text();
  EXPECT_NE(text.find("122 check [x]"), std::string::npos) << text;
  EXPECT_EQ(text.find("115 edit"), std::string::npos) << text;
  dialog.applyToContext(*context);
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 0.0);
}

// Without user-assigned parameters nothing can be picked; OK still ends the dialog.
TEST_F(ParameterDialogTest, NoParametersDisableThePickingButtons) {
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.getChoice(), CDlgParObj::kChoseOk);
  EXPECT_FALSE(dialog.seen.fromDrawingEnabled);
  EXPECT_EQ(dialog.seen.descriptions, std::vector<std::string>{});
}

// Insert mode hides the three buttons of a modify and lifts OK and Cancel; the dialog ends
// 30 pixels below its lowest button either way. The title names the definition.
TEST_F(ParameterDialogTest, ModeSetsTitleButtonsAndHeight) {
  struct Case {
    const char* what;
    bool insert;
    const char* title;
    bool modifyButtons;
  };
  const Case cases[] = {
      {"insert", true, "[dialog 150 \"Insert object:door\"]", false},
      {"modify", false, "[dialog 150 \"Modify object:door\"]", true},
  };
  numbered(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trlvhost::transcript().clear();
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog, c.insert), IDOK);
    const std::string text = trlvhost::transcript().text();
    EXPECT_NE(text.find(c.title), std::string::npos) << text;
    EXPECT_EQ(text.find("\"A&pply\"") != std::string::npos, c.modifyButtons) << text;
    EXPECT_EQ(text.find("\"&Select\"") != std::string::npos, c.modifyButtons) << text;
    const int lowest = c.insert ? dialog.seen.cancelBottom : dialog.seen.applyBottom;
    EXPECT_EQ(dialog.seen.height, lowest + 30);
  }
}

// The dialog opens where the user last left it while the module is loaded.
TEST_F(ParameterDialogTest, OpensWhereItWasLastClosed) {
  class MovedDialog : public ProbedDialog {
   protected:
    void OnOK() override {
      CRect window;
      GetWindowRect(&window);
      MoveWindow(120, 45, window.Width(), window.Height());
      ProbedDialog::OnOK();
    }
  };
  numbered(1);
  dialogs.in(kDialog).ok();
  MovedDialog moved;
  EXPECT_EQ(run(moved), IDOK);
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.seen.left, 120);
  EXPECT_EQ(dialog.seen.top, 45);
}

// Widening the description column widens its fields and moves the columns right of it.
TEST_F(ParameterDialogTest, HeaderDividerResizesTheColumns) {
  numbered(1);
  dialogs.in(kDialog).ok();
  ProbedDialog before;
  EXPECT_EQ(run(before), IDOK);
  dialogs.in(kDialog).line("> set 137 0 200");
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.seen.description0.Width(), 196);
  EXPECT_EQ(dialog.seen.current0.left, before.seen.current0.left + 18);
  EXPECT_EQ(dialog.seen.current0.Width(), before.seen.current0.Width());
}

// Cancel leaves the context and the important-rows variable as they were.
TEST_F(ParameterDialogTest, CancelChangesNothing) {
  numbered(2);
  setSetupInt(kShowOnlyImportant, 1);
  dialogs.in(kDialog).set(CDlgParObj::kFirstNewValue, "55");
  dialogs.in(kDialog).uncheck(CDlgParObj::kOnlyImportant);
  dialogs.in(kDialog).cancel();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDCANCEL);
  int important = -1;
  EXPECT_TRUE(getSetupInt(kShowOnlyImportant, important));
  EXPECT_EQ(important, 1);
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 0.0);
}


constexpr const char* kDefinition =
    "VAR\n$40 =\"Width\"D30\n$42 =\"Name\"S\"Oak\"\n$43 =\"Depth\"d5\nEND_VAR\n"
    "TYPO\nBEGIN\nSmall\n$40 = 10\n$42 = \"Pine\"\n$43 = 7\nEND_TYPO\n";

class ParameterDialogFileTest : public ParameterDialogTest {
 protected:
  void loadDefinition(int mode) {
    path = library.write("door.txt", kDefinition);
    context = loaded("door");
    context->definitionFile = "door";
    context->mode = mode;
    ASSERT_EQ(parseVarSection(true, *context), 0);
    ASSERT_EQ(parseTypoSection(*context), 1);
  }
  // The file as the freed context leaves it.
  std::string written() {
    freeObjectContext(std::move(context));
    return trlvhost::test::readFile(path);
  }
  double value(int number) { return findParameter(number, context->parameters)->value; }
  std::string path;
};

// OK keeps a named set that nobody edited and writes nothing back; one edit makes the values
// "Last insert parameters", written back as the defaults in insert mode and mode 5 only.
TEST_F(ParameterDialogFileTest, EditedValuesBecomeTheLastInsertSet) {
  struct Case {
    const char* what;
    int mode;
    const char* set;    // chosen in the combo; null keeps the context's
    const char* typed;  // into the width; null types nothing
    std::string setName;
    double width;
    std::string name;
    bool defaultsWritten;
  };
  const Case cases[] = {
      {"a named set unedited", kInsertMode, "Small", nullptr, "Small", 10, "Pine", false},
      {"a named set edited, inserting", kInsertMode, "Small", "45", kLastInsertParameters, 45,
       "Pine", true},
      {"a named set edited, mode 5", kOpeningLabelMode, "Small", "45", kLastInsertParameters, 45,
       "Pine", true},
      {"a named set edited, modifying", kModifyMode, "Small", "45", kLastInsertParameters, 45,
       "Pine", false},
      {"the last insert set edited", kInsertMode, nullptr, "45", kLastInsertParameters, 45, "Oak",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadDefinition(c.mode);
    if (c.set != nullptr) dialogs.in(kDialog).select(CDlgParObj::kSetCombo, c.set);
    if (c.typed != nullptr) dialogs.in(kDialog).set(CDlgParObj::kFirstNewValue, c.typed);
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog, c.mode == kInsertMode), IDOK);
    EXPECT_TRUE(dialog.applyToContext(*context));
    EXPECT_EQ(context->parameterSetName, c.setName);
    EXPECT_DOUBLE_EQ(value(40), c.width);
    EXPECT_EQ(findParameter(42, context->parameters)->text, c.name);
    const std::string file = written();
    EXPECT_EQ(file.find("$40 =\"Width\"D30\n") == std::string::npos, c.defaultsWritten) << file;
    if (c.defaultsWritten) {
      EXPECT_NE(file.find("$40 =\"Width\"D45"), std::string::npos) << file;
      EXPECT_NE(file.find("$42 =\"Name\"S\"" + c.name + "\""), std::string::npos) << file;
    }
  }
}

// With only the important rows listed, a named set gives only their values: the depth keeps
// what the context held. The box's state is remembered in drawing variable 115.
TEST_F(ParameterDialogFileTest, OnlyTheListedRowsAreApplied) {
  loadDefinition(kInsertMode);
  setSetupInt(kShowOnlyImportant, 1);
  dialogs.in(kDialog).select(CDlgParObj::kSetCombo, "Small");
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.seen.descriptions, (std::vector<std::string>{"Width", "Name"}));
  dialog.applyToContext(*context);
  EXPECT_EQ(context->parameterSetName, "Small");
  EXPECT_DOUBLE_EQ(value(40), 10);
  EXPECT_DOUBLE_EQ(value(43), 5);
  dialogs.in(kDialog).uncheck(CDlgParObj::kOnlyImportant);
  dialogs.in(kDialog).ok();
  ProbedDialog all;
  EXPECT_EQ(run(all), IDOK);
  EXPECT_EQ(all.seen.descriptions, (std::vector<std::string>{"Width", "Name", "Depth"}));
  all.applyToContext(*context);
  int important = -1;
  EXPECT_TRUE(getSetupInt(kShowOnlyImportant, important));
  EXPECT_EQ(important, 0);
}

// A value visited but left as shown keeps the value behind it, though the field shows it
// rounded: passing through a field is no edit.
TEST_F(ParameterDialogFileTest, VisitingAFieldIsNoEdit) {
  loadDefinition(kInsertMode);
  findParameter(40, context->parameters)->value = 30.123456789;
  dialogs.in(kDialog).key(CDlgParObj::kFirstNewValue, "Tab");
  dialogs.in(kDialog).key(CDlgParObj::kFirstNewValue + 1, "Up");
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  dialog.applyToContext(*context);
  EXPECT_DOUBLE_EQ(value(40), 30.123456789);
  EXPECT_NE(written().find("$40 =\"Width\"D30\n"), std::string::npos);
}

// The loop: each button's result, and the two picking buttons showing the dialog again.
TEST_F(ParameterDialogFileTest, AskParametersEndsByTheButtonPressed) {
  struct Case {
    const char* what;
    bool insert;
    std::function<void(trlvhost::DialogScript&)> play;
    std::vector<std::string> answers;  // at the command line
    int result;
    int number;  // the parameter checked
    double value;
    std::string setName;
  };
  const auto click = [](int id) {
    return [id](trlvhost::DialogScript& s) { s.in(kDialog).click(id); };
  };
  const Case cases[] = {
      {"OK", true, [](auto& s) { s.in(kDialog).ok(); }, {}, 0, 40, 30, kLastInsertParameters},
      {"cancel", true, [](auto& s) { s.in(kDialog).cancel(); }, {}, -1, 40, 30,
       kLastInsertParameters},
      {"select", false, click(CDlgParObj::kSelect), {}, kAskedSelect, 40, 30,
       kLastInsertParameters},
      {"all", false, click(CDlgParObj::kAll), {}, kAskedAll, 40, 30, kLastInsertParameters},
      {"apply", false, click(CDlgParObj::kApply), {}, kAskedApply, 40, 30,
       kLastInsertParameters},
      {"a width from the drawing", true,
       [](auto& s) {
         s.in(kDialog).select(CDlgParObj::kSetCombo, "Small");
         s.in(kDialog).click(CDlgParObj::kFromDrawing);
         s.in(kDialog).ok();
       },
       {"45"}, 0, 40, 45, kLastInsertParameters},
      {"the focused row kept for the next pick", true,
       [](auto& s) {
         s.in(kDialog).click(CDlgParObj::kFirstNewValue + 2);
         s.in(kDialog).click(CDlgParObj::kFromDrawing);
         s.in(kDialog).click(CDlgParObj::kFromDrawing);
         s.in(kDialog).ok();
       },
       {"8", "9"}, 0, 43, 9, kLastInsertParameters},
      {"a cancelled prompt keeps the set", true,
       [](auto& s) {
         s.in(kDialog).select(CDlgParObj::kSetCombo, "Small");
         s.in(kDialog).click(CDlgParObj::kFromDrawing);
         s.in(kDialog).ok();
       },
       {"*cancel*"}, 0, 40, 10, "Small"},
      {"a cancelled pick of an object", true,
       [](auto& s) {
         s.in(kDialog).click(CDlgParObj::kFromObject);
         s.in(kDialog).cancel();
       },
       {"*cancel*"}, -1, 40, 30, kLastInsertParameters},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadDefinition(c.insert ? kInsertMode : kModifyMode);
    c.play(dialogs);
    for (const std::string& answer : c.answers) input << answer;
    EXPECT_EQ(askParameters(c.insert, *context), c.result);
    EXPECT_DOUBLE_EQ(value(c.number), c.value);
    EXPECT_EQ(context->parameterSetName, c.setName);
    EXPECT_TRUE(input.empty());
    context.reset();
  }
  EXPECT_TRUE(shown("\nWidth<"));
  EXPECT_TRUE(shown("\nDepth<8"));
  EXPECT_TRUE(shown("\nSelect the object from which obtain the parameter values:"));
}


class PickedObjectDialogTest : public test::DialogDriven<test::InsertTest> {};

// "From &object <" copies the values of a picked object of the same definition; the dialog
// shows them when it opens again and OK keeps them.
TEST_F(PickedObjectDialogTest, FromObjectShowsThePickedValues) {
  makeObject(kFreePoint);
  last->insertionPoint = {0, 10, 0};
  last->parameterSetName = "Picked";
  setUser(40, 'D', 55);
  setUser(42, 'S', 0, "Ash");
  ASSERT_EQ(write(), 1);
  library.write("door.txt", kDefinition);
  ObjectContextPtr context = loaded("door");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  ASSERT_EQ(parseTypoSection(*context), 1);
  context->definitionFile = "door";
  dialogs.in(kDialog).click(CDlgParObj::kFromObject);
  dialogs.in(kDialog).ok();
  input << "0.5,10";
  EXPECT_EQ(askParameters(true, *context), 0);
  EXPECT_DOUBLE_EQ(findParameter(40, context->parameters)->value, 55.0);
  EXPECT_EQ(findParameter(42, context->parameters)->text, "Ash");
  EXPECT_EQ(context->parameterSetName, kLastInsertParameters);
  const std::string text = trlvhost::transcript().text();
  const std::size_t second = text.rfind("[dialog 150 \"Insert object:door\"]");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.find("115 edit \"55", second), std::string::npos) << text;
  EXPECT_TRUE(input.empty());
}

}  // namespace
}  // namespace trlv
