// The room form built from a label definition: its rows and the controls they take, the
// check box of variable 71, the height left out in attic mode, and the values read back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rooms/dialogs/room_form_dialog.h"
#include "rooms_dialog_fixture.h"

namespace trlv::test {
namespace {

using Form = CDlgEtichetta;

// The form, with what its row controls showed when OK was pressed.
class ObservedForm : public CDlgEtichetta {
 public:
  struct Seen {
    bool visible = false;
    CRect rect;
    std::string text;
  };
  // Filled only when OK is pressed. After a Cancel it stays empty and the at() lookups in the
  // tests would throw, hence the ASSERT on IDOK before they run.
  std::map<int, Seen> seen;

 protected:
  // Records the controls before passing OK on, because their visibility, place and text can only
  // be asked for while the form's window exists.
  void OnOK() override {
    std::vector<int> ids{kNonLivingCheck};
    for (const auto* group : {&kLabels, &kEdits, &kCombos}) ids.insert(ids.end(), group->begin(), group->end());
    for (int id : ids) {
      Seen s;
      CWnd* control = GetDlgItem(id);
      s.visible = control->IsWindowVisible() != FALSE;
      control->GetWindowRect(s.rect);
      // GetWindowRect answers in screen coordinates; converted to the form's own, they can be
      // compared with kMargin and the row steps wherever the form opens.
      ScreenToClient(s.rect);
      CString text;
      GetDlgItemText(id, text);
      s.text = text;
      seen[id] = s;
    }
    // Has to come last: the base handler ends the dialog, and without this call the form would
    // stay open.
    CDlgEtichetta::OnOK();
  }
};

// Builds one field of a definition. Passing values makes it a list field, passing none a free
// text; number 71 becomes the token "$71".
CDefEti field(int number, const char* prompt, const char* value = "", std::vector<std::string> values = {}) {
  CDefEti f;
  f.setToken("$" + std::to_string(number));
  f.prompt = prompt;
  f.value = value;
  // Decided before values is moved from on the next line; afterwards its emptiness would say
  // nothing about the argument.
  f.kind = values.empty() ? CDefEti::kFreeText : CDefEti::kList;
  f.values = std::move(values);
  return f;
}

class RoomFormTest : public RoomsDialogTest {
 protected:
  // The ids come out in ascending order, as std::map iterates, not in the order of the rows, so
  // expected lists must be written sorted.
  std::vector<int> visible(const ObservedForm& form) const {
    std::vector<int> ids;
    for (const auto& [id, s] : form.seen) {
      if (s.visible) ids.push_back(id);
    }
    return ids;
  }
  int countVisible(const ObservedForm& form, const std::array<int, Form::kRowCount>& ids) const {
    int n = 0;
    for (int id : ids) n += form.seen.at(id).visible ? 1 : 0;
    return n;
  }
};

TEST_F(RoomFormTest, TwentyOneFieldsShowTwentyRowsAndNoListFieldHidesEveryCombo) {
  ObservedForm form;
  // Numbers run from 72 to 92, which keeps clear of 70 and 71, the two variables with a treatment
  // of their own. The twenty-first field, "Field 20", is the one left without a row.
  for (int i = 0; i < 21; ++i) form.definition.push_back(field(72 + i, ("Field " + std::to_string(i)).c_str()));
  script.in(Form::kTemplateId).ok();
  ASSERT_EQ(form.DoModal(), IDOK);
  EXPECT_EQ(countVisible(form, Form::kLabels), 20);
  EXPECT_EQ(countVisible(form, Form::kEdits), 20);
  EXPECT_EQ(countVisible(form, Form::kCombos), 0);
  EXPECT_FALSE(form.seen.at(Form::kNonLivingCheck).visible) << "no field of variable 71";
  for (int row = 0; row < Form::kRowCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const ObservedForm::Seen& label = form.seen.at(Form::kLabels[row]);
    const ObservedForm::Seen& edit = form.seen.at(Form::kEdits[row]);
    EXPECT_EQ(label.text, "Field " + std::to_string(row));
    EXPECT_EQ(label.rect.left, Form::kMargin);
    // A label sits kLabelDrop lower than its edit: in row 0 the label is at kMargin + kLabelDrop
    // and the edit at kMargin, and both move down by kRowStep per row.
    EXPECT_EQ(label.rect.top, Form::kMargin + row * Form::kRowStep + Form::kLabelDrop);
    EXPECT_EQ(edit.rect.left, label.rect.right + Form::kMargin);
    EXPECT_EQ(edit.rect.top, Form::kMargin + row * Form::kRowStep);
  }
}

TEST_F(RoomFormTest, ListFieldsTakeComboBoxesInOrderAndValuesComeBackInThatOrder) {
  ObservedForm form;
  form.definition.push_back(field(75, "Use", "Kitchen", {"Bathroom", "Kitchen"}));
  form.definition.push_back(field(78, "Number", "3"));
  form.definition.push_back(field(76, "Finish", "tiles", {"parquet", "tiles"}));
  // Combo boxes and edits are handed out separately from the rows: "Use" takes combo 1063,
  // "Finish" in the third row takes the second combo 1081, and "Number" between them takes edit
  // 153.
  script.in(Form::kTemplateId).set(1081, "parquet").set(153, "4").ok();
  ASSERT_EQ(form.DoModal(), IDOK);
  EXPECT_EQ(visible(form), (std::vector<int>{153, 1060, 1061, 1062, 1063, 1081}));
  EXPECT_EQ(form.seen.at(1063).text, "Kitchen");
  // Left alone by the script, so the value that was preselected has to come back unchanged.
  EXPECT_EQ(form.definition[0].value, "Kitchen");
  EXPECT_EQ(form.definition[1].value, "4");
  EXPECT_EQ(form.definition[2].value, "parquet");
}

TEST_F(RoomFormTest, AtticModeHidesTheHeightAndKeepsItsValue) {
  ObservedForm form;
  form.heightFromDefinition = false;
  form.definition.push_back(field(70, "Height", "2.70"));
  form.definition.push_back(field(78, "Number", "12"));
  script.in(Form::kTemplateId).set(153, "14").ok();
  ASSERT_EQ(form.DoModal(), IDOK);
  EXPECT_FALSE(form.seen.at(1060).visible) << "the height's label is hidden";
  // The hidden height still uses up label 1060 but no place in the layout, so "Number" pairs label
  // 1061 with edit 153 at the very top.
  EXPECT_EQ(form.seen.at(1061).text, "Number");
  EXPECT_EQ(form.seen.at(153).rect.top, Form::kMargin) << "the number takes the first row";
  EXPECT_EQ(countVisible(form, Form::kEdits), 1);
  EXPECT_EQ(form.definition[0].value, "2.70");
  // Reading back has to skip the height as the layout did; otherwise the typed "14" would land in
  // definition[0] and overwrite "2.70".
  EXPECT_EQ(form.definition[1].value, "14");
}

TEST_F(RoomFormTest, VariableSeventyOneIsTheCheckBoxAtTheTop) {
  struct Case {
    const char* value;
    bool uncheck;
    const char* valueAfter;
  };
  // Only "1" ticks the box here. The value is rewritten from the box on OK, so a text such as "x"
  // comes back as "0" even when nobody touches it.
  const Case cases[] = {{"1", false, "1"}, {"1", true, "0"}, {"0", false, "0"}, {"x", false, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + (c.uncheck ? " unchecked" : ""));
    ObservedForm form;
    // 71 after another field: the rows still start below the box.
    form.definition.push_back(field(78, "Number", "12"));
    form.definition.push_back(field(71, "Non-living space area", c.value));
    if (c.uncheck) {
      script.in(Form::kTemplateId).uncheck(Form::kNonLivingCheck).ok();
    } else {
      script.in(Form::kTemplateId).ok();
    }
    ASSERT_EQ(form.DoModal(), IDOK);
    const ObservedForm::Seen& box = form.seen.at(Form::kNonLivingCheck);
    EXPECT_TRUE(box.visible);
    EXPECT_EQ(box.text, "Non-living space area");
    EXPECT_EQ(box.rect.left, Form::kMargin);
    EXPECT_EQ(box.rect.top, Form::kMargin);
    // With the box present the first row starts at kFirstRowBelowCheck instead of kMargin, even
    // though 71 is the second field of the definition.
    EXPECT_EQ(form.seen.at(1060).rect.top, Form::kFirstRowBelowCheck + Form::kLabelDrop) << "rows below the box";
    EXPECT_EQ(countVisible(form, Form::kLabels), 1) << "71 takes no row";
    EXPECT_EQ(form.definition[1].value, c.valueAfter);
  }
}

}  // namespace
}  // namespace trlv::test
