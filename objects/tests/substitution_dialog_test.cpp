// The object substitution dialog driven as a user drives it: associations by description and
// by hand, typed values, another set, and the choice record OK leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "objects/dialogs/substitution_dialog.h"
#include "objects/tests/objects_dialog_fixture.h"

namespace trlv {
namespace {

constexpr int kDialog = CDlgSostituisci::kTemplateId;
constexpr const char* kInherited = CDlgSostituisci::kInheritedMarker;
constexpr const char* kAssociated = CDlgSostituisci::kAssociatedMarker;

// What the lists showed when OK was pressed.
struct Seen {
  std::vector<std::string> newValues;  // the "Value" column
  std::vector<std::string> oldNames;
  std::vector<std::string> oldMarkers;  // the "Associated" column
  std::string valueField;
  int oldSelected = -2;
};

class ProbedDialog : public CDlgSostituisci {
 public:
  Seen seen;

 protected:
  void OnOK() override {
    auto* newList = static_cast<CListCtrl*>(GetDlgItem(kNewList));
    auto* oldList = static_cast<CListCtrl*>(GetDlgItem(kOldList));
    for (int i = 0; i < newList->GetItemCount(); ++i) {
      seen.newValues.push_back(static_cast<const char*>(newList->GetItemText(i, 1)));
    }
    for (int i = 0; i < oldList->GetItemCount(); ++i) {
      seen.oldNames.push_back(static_cast<const char*>(oldList->GetItemText(i, 0)));
      seen.oldMarkers.push_back(static_cast<const char*>(oldList->GetItemText(i, 1)));
    }
    CString value;
    GetDlgItemText(kValue, value);
    seen.valueField = static_cast<const char*>(value);
    seen.oldSelected = oldList->GetNextItem(-1, LVNI_SELECTED);
    CDlgSostituisci::OnOK();
  }
};

// A record of the replaced object's parameters as the replace flow copies them.
ParameterRecord oldRecord(int number, char letter, const char* description, double value,
                          const char* text = "") {
  ParameterRecord record = test::setRecord(number, letter, value, text);
  record.kind = kUserAssigned;
  record.description = description;
  return record;
}

class SubstitutionDialogTest : public test::ObjectsDialogTest {
 protected:
  void SetUp() override {
    test::ObjectsDialogTest::SetUp();
    context = createObjectContext("window");
    context->mode = kReplaceMode;
    test::setUserParameter(context->parameters, 40, 'D', 80, "", "Width");
    test::setUserParameter(context->parameters, 41, 'D', 200, "", "Height");
    test::setUserParameter(context->parameters, 42, 'S', 0, "red", "Colour");
    resetChoice();
  }
  // The old object's parameters, as before each replace request.
  void resetChoice() {
    choice = ParamSetChoice{};
    choice.records.push_back(oldRecord(10, 'D', "Width", 90));
    choice.records.push_back(oldRecord(11, 'D', "height", 210));
    choice.records.push_back(oldRecord(12, 'S', "Frame", 0, "oak"));
    choice.records.push_back(oldRecord(13, 'D', "Side from %", 5));
  }
  void TearDown() override {
    context.reset();
    test::ObjectsDialogTest::TearDown();
  }
  void addSet(const char* name, double width) {
    ParameterSet set{name, {}};
    set.parameters.push_back(test::setRecord(40, 'D', width));
    set.parameters.push_back(test::setRecord(41, 'D', 220));
    set.parameters.push_back(test::setRecord(42, 'S', 0, "blue"));
    context->parameterSets.push_back(set);
  }
  INT_PTR run(ProbedDialog& dialog) {
    dialog.newName = "window";
    dialog.oldName = "door";
    dialog.setupFromContext(*context);
    dialog.loadOldParameters(choice);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) dialog.storeResult(choice);
    return result;
  }
  // A fresh request: the user's actions, then OK.
  INT_PTR played(const std::function<void(trlvhost::DialogScript&)>& play, ProbedDialog& dialog) {
    resetChoice();
    play(dialogs);
    dialogs.in(kDialog).ok();
    return run(dialog);
  }
  // Each stored record as "number:workIndex".
  std::vector<std::string> stored() const {
    std::vector<std::string> out;
    for (const ParameterRecord& record : choice.records) {
      out.push_back(std::to_string(record.number) + ":" + std::to_string(record.workIndex));
    }
    return out;
  }
  ObjectContextPtr context;
  ParamSetChoice choice;
};

// At opening every new parameter whose description matches an old one (without regard to
// case) inherits it; OK stores each inheritance as the record's workIndex.
TEST_F(SubstitutionDialogTest, SameDescriptionsInheritAtOpening) {
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.seen.newValues, (std::vector<std::string>{kInherited, kInherited, "red"}));
  EXPECT_EQ(dialog.seen.oldMarkers, (std::vector<std::string>{kAssociated, kAssociated, "", ""}));
  EXPECT_EQ(dialog.seen.oldNames,
            (std::vector<std::string>{"Width", "height", "Frame", "Side from outside"}));
  EXPECT_EQ(stored(), (std::vector<std::string>{"40:10", "41:11", "42:-1"}));
  EXPECT_EQ(choice.records.back().text, "red");
  EXPECT_FALSE(choice.changed);
  EXPECT_TRUE(shown("New object ( window )"));
  EXPECT_TRUE(shown("Old object ( door )"));
}

// The old object's position value words its "%": an opening's inside face.
TEST_F(SubstitutionDialogTest, OldPositionWordsThePlaceholder) {
  choice.value = 1.0;
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_EQ(dialog.seen.oldNames.back(), "Side from inside");
}

// What the user does after opening, and what OK stores.
TEST_F(SubstitutionDialogTest, AssociationsByHandTypedAndDropped) {
  struct Case {
    const char* what;
    std::function<void(trlvhost::DialogScript&)> play;
    std::vector<std::string> stored;
    std::vector<std::string> newValues;
    std::vector<std::string> oldMarkers;
    double width;  // stored with the width, inherited or not
  };
  const int newList = CDlgSostituisci::kNewList;
  const int oldList = CDlgSostituisci::kOldList;
  const Case cases[] = {
      {"a pair by hand",
       [=](auto& s) {
         s.in(kDialog).select(newList, 2);
         s.in(kDialog).select(oldList, 2);
         s.in(kDialog).click(CDlgSostituisci::kAssociate);
       },
       {"40:10", "41:11", "42:12"}, {kInherited, kInherited, kInherited},
       {kAssociated, kAssociated, kAssociated, ""}, 80},
      {"a pair by hand moves an inheritance",
       [=](auto& s) {
         s.in(kDialog).select(newList, 0);
         s.in(kDialog).select(oldList, 3);
         s.in(kDialog).click(CDlgSostituisci::kAssociate);
       },
       {"40:13", "41:11", "42:-1"}, {kInherited, kInherited, "red"},
       {"", kAssociated, "", kAssociated}, 80},
      {"a typed value drops that inheritance",
       [=](auto& s) {
         s.in(kDialog).select(newList, 0);
         s.in(kDialog).set(CDlgSostituisci::kValue, "95");
       },
       {"40:-1", "41:11", "42:-1"}, {"95", kInherited, "red"}, {"", kAssociated, "", ""}, 95},
      {"Inherit all after a typed value takes it back",
       [=](auto& s) {
         s.in(kDialog).select(newList, 0);
         s.in(kDialog).set(CDlgSostituisci::kValue, "95");
         s.in(kDialog).click(CDlgSostituisci::kInheritAll);
       },
       {"40:10", "41:11", "42:-1"}, {kInherited, kInherited, "red"},
       {kAssociated, kAssociated, "", ""}, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProbedDialog dialog;
    EXPECT_EQ(played(c.play, dialog), IDOK);
    EXPECT_EQ(stored(), c.stored);
    EXPECT_EQ(dialog.seen.newValues, c.newValues);
    EXPECT_EQ(dialog.seen.oldMarkers, c.oldMarkers);
    EXPECT_DOUBLE_EQ(findParameter(40, choice.records)->value, c.width);
  }
}

// A typed value is read by the parameter's type.
TEST_F(SubstitutionDialogTest, TypedValueIsTheStoredValue) {
  dialogs.in(kDialog).select(CDlgSostituisci::kNewList, 0);
  dialogs.in(kDialog).set(CDlgSostituisci::kValue, "95.5 cm");
  dialogs.in(kDialog).select(CDlgSostituisci::kNewList, 2);
  dialogs.in(kDialog).set(CDlgSostituisci::kValue, "green");
  dialogs.in(kDialog).ok();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDOK);
  EXPECT_DOUBLE_EQ(findParameter(40, choice.records)->value, 95.5);
  EXPECT_EQ(findParameter(42, choice.records)->text, "green");
}

// Selecting an inherited parameter shows an empty value field and the old parameter it
// inherits; a parameter of its own shows its value and no old one.
TEST_F(SubstitutionDialogTest, SelectingANewParameterShowsItsSource) {
  struct Case {
    const char* what;
    int item;
    std::string field;
    int oldSelected;
  };
  const Case cases[] = {
      {"inherited", 1, "", 1},
      {"its own", 2, "red", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetChoice();
    dialogs.in(kDialog).select(CDlgSostituisci::kNewList, c.item);
    dialogs.in(kDialog).ok();
    ProbedDialog dialog;
    EXPECT_EQ(run(dialog), IDOK);
    EXPECT_EQ(dialog.seen.valueField, c.field);
    EXPECT_EQ(dialog.seen.oldSelected, c.oldSelected);
    EXPECT_EQ(stored()[1], "41:11");
  }
}

// Named sets: the combo sorts them, so one before "Last insert parameters" opens first. OK on
// a named set stores its name with the changed flag and no inheritance; a value typed while
// it shows makes the shown values the result, as if "Last insert parameters" were chosen.
TEST_F(SubstitutionDialogTest, NamedSetsStoreTheirNameAndInheritNothing) {
  struct Case {
    const char* what;
    std::function<void(trlvhost::DialogScript&)> play;
    bool changed;
    std::string setName;
    double width;
    std::vector<std::string> newValues;
    std::vector<std::string> oldMarkers;
  };
  const Case cases[] = {
      {"a set sorted first", [](auto&) {}, true, "Alpha", 60,
       {kInherited, kInherited, "blue"}, {kAssociated, kAssociated, "", ""}},
      {"a value typed on it",
       [](auto& s) {
         s.in(kDialog).select(CDlgSostituisci::kNewList, 2);
         s.in(kDialog).set(CDlgSostituisci::kValue, "green");
       },
       false, "", 60, {"60", "220", "green"}, {"", "", "", ""}},
      {"a set chosen after a pair by hand",
       [](auto& s) {
         s.in(kDialog).select(CDlgSostituisci::kNewList, 2);
         s.in(kDialog).select(CDlgSostituisci::kOldList, 2);
         s.in(kDialog).click(CDlgSostituisci::kAssociate);
         s.in(kDialog).select(CDlgSostituisci::kSetCombo, "Small");
       },
       true, "Small", 70, {"70", "220", "blue"}, {"", "", "", ""}},
      {"the last insert set chosen",
       [](auto& s) { s.in(kDialog).select(CDlgSostituisci::kSetCombo, kLastInsertParameters); },
       false, "", 80, {"80", "200", "red"}, {"", "", "", ""}},
  };
  addSet("Alpha", 60);
  addSet("Small", 70);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProbedDialog dialog;
    EXPECT_EQ(played(c.play, dialog), IDOK);
    EXPECT_EQ(choice.changed, c.changed);
    EXPECT_EQ(choice.setName, c.setName);
    EXPECT_DOUBLE_EQ(findParameter(40, choice.records)->value, c.width);
    for (const ParameterRecord& record : choice.records) {
      if (c.changed) {
        EXPECT_EQ(record.workIndex, -1) << record.number;
      }
    }
    EXPECT_EQ(dialog.seen.newValues, c.newValues);
    EXPECT_EQ(dialog.seen.oldMarkers, c.oldMarkers);
  }
}

// Cancel leaves the choice as it was; the picture opens the viewer on the object shown.
TEST_F(SubstitutionDialogTest, CancelKeepsTheChoiceAndThePictureOpensTheViewer) {
  dialogs.in(kDialog).uncheck(CDlgSostituisci::kDisplayNew);
  dialogs.in(kDialog).click(CDlgSostituisci::kPicture);
  dialogs.in(148).ok();
  dialogs.in(kDialog).cancel();
  ProbedDialog dialog;
  EXPECT_EQ(run(dialog), IDCANCEL);
  EXPECT_EQ(stored(), (std::vector<std::string>{"10:-1", "11:-1", "12:-1", "13:-1"}));
  EXPECT_TRUE(shown("[dialog 148 \"Display\"]"));
}

}  // namespace
}  // namespace trlv
