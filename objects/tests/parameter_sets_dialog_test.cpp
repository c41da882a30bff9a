// The parameter sets editor driven as a user drives it: the sets listed, values applied, sets
// renamed, made and removed, and what it hands back.
#include <gtest/gtest.h>


#include "objects/dialogs/parameter_sets_dialog.h"
#include "objects/tests/objects_fixture.h"
#include "testing/ui_dialog_script.h"

namespace trlv {
namespace {

// Scripted steps are filed under the template id, which ties them to the editor and keeps them
// apart from the answers for message boxes.
constexpr int kDialog = CDlgTipologie::kTemplateId;

// The editor with what it showed at opening; with forceEnabled the guarded buttons are
// enabled whatever set is shown, so that their own refusals can be reached.
class ProbedEditor : public CDlgTipologie {
 public:
  // Set it before DoModal, since it is read while the dialog is being initialised.
  bool forceEnabled = false;
  bool applyEnabled = false;
  bool removeEnabled = false;
  bool valueEnabled = false;
  std::string firstShown;

 protected:
  BOOL OnInitDialog() override {
    // The base class fills the controls and sets their enabled state, so it has to run before
    // anything is recorded. The states are copied to members because the controls no longer exist
    // once DoModal has returned.
    const BOOL result = CDlgTipologie::OnInitDialog();
    applyEnabled = GetDlgItem(kApply)->IsWindowEnabled();
    removeEnabled = GetDlgItem(kRemove)->IsWindowEnabled();
    valueEnabled = GetDlgItem(kNewValue)->IsWindowEnabled();
    CString name;
    GetDlgItemText(kSetName, name);
    firstShown = static_cast<const char*>(name);
    // Forcing comes after the recording, so applyEnabled and removeEnabled still tell what the
    // editor itself decided.
    if (forceEnabled) {
      for (int id : {kApply, kRemove}) GetDlgItem(id)->EnableWindow(TRUE);
    }
    return result;
  }
};

// The context declares a width (40) and a name (42), both user-assigned, so every set made by
// addSet gives one number and one text.
class ParameterSetsDialogTest : public trlvhost::ResourcesUiTest {
 protected:
  void SetUp() override {
    ResourcesUiTest::SetUp();
    context = createObjectContext("door");
    context->mode = kParameterSetsMode;
    user(40, 'D', "Width", 80, "");
    user(42, 'S', "Name", 0, "Oak");
  }
  void TearDown() override {
    // The context is released while the host set up by the base class still exists.
    context.reset();
    ResourcesUiTest::TearDown();
  }
  void user(int number, char letter, const char* description, double value, const char* text) {
    test::setUserParameter(context->parameters, number, letter, value, text, description);
  }
  // Call it before setupFromContext, which builds the editor's list from the context's sets.
  void addSet(const char* name, double width, const char* text) {
    ParameterSet set{name, {}};
    set.parameters.push_back(test::setRecord(40, 'D', width));
    set.parameters.push_back(test::setRecord(42, 'S', 0.0, text));
    context->parameterSets.push_back(set);
  }
  // The pointer leads into editor.sets and holds as long as that list is not changed. It is null
  // when no set has the name.
  const CTipologia* setNamed(const ProbedEditor& editor, const std::string& name) {
    const int index = editor.sets.findByName(name);
    return index >= 0 ? &editor.sets[index] : nullptr;
  }
  bool shown(const std::string& text) const {
    return transcriptText().find(text) != std::string::npos;
  }
  ObjectContextPtr context;
};

TEST_F(ParameterSetsDialogTest, OnlyTheLastInsertSetLeavesEditingOff) {
  // The steps are queued before DoModal, because that call does not return until the dialog is
  // closed.
  script.in(kDialog).ok();
  ProbedEditor editor;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDOK);
  EXPECT_EQ(editor.firstShown, "Last insert parameters");
  EXPECT_FALSE(editor.applyEnabled);
  EXPECT_FALSE(editor.removeEnabled);
  EXPECT_FALSE(editor.valueEnabled);
  EXPECT_NE(transcriptText().find("Objects Parameters Set"), std::string::npos);
}

// The sets are added as Small, Alpha but listed by name. Alpha sorts before "Last insert
// parameters", so it is the one shown at opening and the guarded buttons are enabled.
TEST_F(ParameterSetsDialogTest, SortedListShowsASetBeforeTheLastInsertOne) {
  addSet("Small", 60, "Pine");
  addSet("Alpha", 50, "Ash");
  // The insert button closes the dialog with IDOK, like the OK button. insertRequested and
  // chosenSetName tell the caller that an insertion of the shown set is wanted.
  script.in(kDialog).click(CDlgTipologie::kInsert);
  ProbedEditor editor;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDOK);
  EXPECT_EQ(editor.firstShown, "Alpha");
  EXPECT_TRUE(editor.applyEnabled);
  EXPECT_EQ(editor.insertRequested, 1);
  EXPECT_EQ(editor.chosenSetName, "Alpha");
}

TEST_F(ParameterSetsDialogTest, ApplyStoresNewValuesAndRenames) {
  addSet("Alpha", 50, "Ash");
  // Row 0 is parameter 40. The row must be selected before the value is typed, because the new
  // value belongs to the selected row.
  script.in(kDialog).selectRows(CDlgTipologie::kRows, {0});
  script.in(kDialog).set(CDlgTipologie::kNewValue, "75");
  script.in(kDialog).set(CDlgTipologie::kSetName, "Beta");
  // One click stores both the typed value and the changed name. Alpha is renamed rather than
  // copied, so it can no longer be found, and the untouched row keeps "Ash".
  script.in(kDialog).click(CDlgTipologie::kApply);
  script.in(kDialog).ok();
  ProbedEditor editor;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDOK);
  EXPECT_EQ(setNamed(editor, "Alpha"), nullptr);
  const CTipologia* beta = setNamed(editor, "Beta");
  ASSERT_NE(beta, nullptr);
  EXPECT_DOUBLE_EQ(beta->parameters[0].value, 75.0);
  EXPECT_EQ(beta->parameters[1].text, "Ash");
}

TEST_F(ParameterSetsDialogTest, NewSetTakesTheShownValuesAndRefusesATakenName) {
  addSet("Alpha", 50, "Ash");
  // Alpha is shown at opening, so the new set Large starts with its 50 and "Ash".
  script.in(kDialog).set(CDlgTipologie::kSetName, "Large");
  script.in(kDialog).click(CDlgTipologie::kNew);
  script.in(kDialog).set(CDlgTipologie::kSetName, "Alpha");
  script.in(kDialog).click(CDlgTipologie::kNew);
  // The second click finds the name taken and puts up a message box, which needs its own answer
  // before the editor can go on.
  script.inBox("msgbox").ok();
  script.in(kDialog).ok();
  ProbedEditor editor;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDOK);
  // The last insert set, Alpha and Large: the refused name added nothing.
  ASSERT_EQ(editor.sets.size(), 3u);
  const CTipologia* large = setNamed(editor, "Large");
  ASSERT_NE(large, nullptr);
  EXPECT_DOUBLE_EQ(large->parameters[0].value, 50.0);
  EXPECT_EQ(large->parameters[1].text, "Ash");
  EXPECT_TRUE(shown("Parameters set already exists"));
}

TEST_F(ParameterSetsDialogTest, LastInsertSetCannotBeRemovedOrAssigned) {
  // The editor disables both buttons for this set, so the clicks work here because forceEnabled
  // turns them on. Each refusal opens one message box that has to be answered.
  script.in(kDialog).click(CDlgTipologie::kRemove);
  script.inBox("msgbox").ok();
  script.in(kDialog).click(CDlgTipologie::kApply);
  script.inBox("msgbox").ok();
  script.in(kDialog).cancel();
  ProbedEditor editor;
  editor.forceEnabled = true;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDCANCEL);
  EXPECT_TRUE(shown("You cannot remove this parameters set"));
  EXPECT_TRUE(shown("You cannot assign values to this parameters set"));
  EXPECT_EQ(editor.sets.size(), 1u);
}

TEST_F(ParameterSetsDialogTest, RemoveShowsTheSetInItsPlace) {
  addSet("Alpha", 50, "Ash");
  addSet("Small", 60, "Pine");
  // Alpha is the set shown at opening and so the one removed, without a question to answer. The
  // last insert set and Small remain.
  script.in(kDialog).click(CDlgTipologie::kRemove);
  script.in(kDialog).ok();
  ProbedEditor editor;
  editor.setupFromContext(*context);
  EXPECT_EQ(editor.DoModal(), IDOK);
  EXPECT_EQ(setNamed(editor, "Alpha"), nullptr);
  EXPECT_EQ(editor.sets.size(), 2u);
}

}  // namespace
}  // namespace trlv
