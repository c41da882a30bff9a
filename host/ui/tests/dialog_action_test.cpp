// The '>' line grammar of the dialog driver.
#include <gtest/gtest.h>

#include "ui/dialog_action.h"

namespace trlvhost {
namespace {

// Table tests of parseDialogLine, which turns one '>' line into an action or refuses it with a
// reason. Accepted lines are compared field by field with a GoodLine row, and refused ones by a
// part of the message in a BadLine row. Nothing is played and no window is opened, so a failure
// here points at the parsing alone.
struct GoodLine {
  const char* line;
  DialogVerb verb;
  int dialog;  // -1: none named
  const char* box;
  int control;
  const char* text;
  std::vector<int> indexes;
  bool byText;
};

TEST(DialogLine, ReadsEveryAction) {
  // A number before the verb names a dialog and a word names a box: "> 150 select 1034 2" gives
  // dialog 150, control 1034 and row 2. Bare numbers after select are rows, while the quoted "300"
  // is a text, hence byText. Outer blanks are dropped unless quoted, and backslashes in a path
  // stay as they are.
  const GoodLine cases[] = {
      {"> set 1078 300", DialogVerb::Set, -1, "", 1078, "300", {}, false},
      {">set 1001 Last insert parameters  ", DialogVerb::Set, -1, "", 1001, "Last insert parameters", {}, false},
      {"> set 1001 \"  padded \"", DialogVerb::Set, -1, "", 1001, "  padded ", {}, false},
      {"> set 1001", DialogVerb::Set, -1, "", 1001, "", {}, false},
      {"> 150 select 1034 2", DialogVerb::Select, 150, "", 1034, "", {2}, false},
      {"> select 1034 1 3 4", DialogVerb::Select, -1, "", 1034, "", {1, 3, 4}, false},
      {"> select 1030 \"300\"", DialogVerb::Select, -1, "", 1030, "300", {}, true},
      {"> select 1025 Set A", DialogVerb::Select, -1, "", 1025, "Set A", {}, true},
      {"> check 1024", DialogVerb::Check, -1, "", 1024, "", {}, false},
      {"> uncheck 1067 2", DialogVerb::Uncheck, -1, "", 1067, "", {2}, false},
      {"> click -1", DialogVerb::Click, -1, "", -1, "", {}, false},
      {"> dblclick 1452", DialogVerb::DblClick, -1, "", 1452, "", {}, false},
      {"> dblclick 1452 1", DialogVerb::DblClick, -1, "", 1452, "", {1}, false},
      {"> dblclick 1452 2DWALLS", DialogVerb::DblClick, -1, "", 1452, "2DWALLS", {}, true},
      {"> dblclick 1030 \"300\"", DialogVerb::DblClick, -1, "", 1030, "300", {}, true},
      {"> key 1078 Enter", DialogVerb::Key, -1, "", 1078, "Enter", {}, false},
      {"> scroll 136 linedown", DialogVerb::Scroll, -1, "", 136, "linedown", {}, false},
      {"> page 2", DialogVerb::Page, -1, "", 0, "", {2}, false},
      {"> page Dimensions", DialogVerb::Page, -1, "", 0, "Dimensions", {}, true},
      {"> ok", DialogVerb::Ok, -1, "", 0, "", {}, false},
      {"> 348 cancel", DialogVerb::Cancel, 348, "", 0, "", {}, false},
      {"> msgbox yes", DialogVerb::Yes, -1, "msgbox", 0, "", {}, false},
      {"> no", DialogVerb::No, -1, "", 0, "", {}, false},
      {"> file set 1000 C:\\Proj\\House$.pov", DialogVerb::Set, -1, "file", 1000, "C:\\Proj\\House$.pov", {}, false},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::string why;
    auto action = parseDialogLine(c.line, &why);
    // Must be an ASSERT, since the lines below dereference the action. It leaves the test, so
    // later rows are not tried after a failure.
    ASSERT_TRUE(action) << why;
    EXPECT_EQ(action->verb, c.verb);
    // An absent dialog id is compared as the table's -1. For control the "none" value is 0,
    // because -1 is a real id there, as in "> click -1".
    EXPECT_EQ(action->dialogId.value_or(-1), c.dialog);
    EXPECT_EQ(action->dialogName, c.box);
    EXPECT_EQ(action->control, c.control);
    EXPECT_EQ(action->text, c.text);
    EXPECT_EQ(action->indexes, c.indexes);
    EXPECT_EQ(action->byText, c.byText);
  }
}

struct BadLine {
  const char* line;
  // A part of the message, not all of it.
  const char* reason;
};

TEST(DialogLine, RefusesWhatItCannotRead) {
  // The rows fail at different points: the leading '>', the verb, the control id, then the value.
  // "check" accepts only row numbers, so "first" is refused there although "select" would take it
  // as a text.
  const BadLine cases[] = {
      {"set 1 2", "starts with '>'"},
      {">", "no action"},
      {"> push 1", "unknown action push"},
      {"> set x 2", "expected a control id"},
      {"> key 1078", "key needs a value"},
      {"> ok now", "ok takes nothing more"},
      {"> check 1024 first", "expected an item index"},
      {"> select 1030 \"300", "unclosed quote"},
      {"> select 1030", "expected an index or a text"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // A new string for each row, so a reason left by an earlier row cannot match.
    std::string why;
    EXPECT_FALSE(parseDialogLine(c.line, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace trlvhost
