// The layer group and library path dialogs through the dialog driver: what OK, "&Regen" and
// Cancel leave in the record and the flag, repeats, letter case and the sorted order stored.
#include <gtest/gtest.h>


#include "core/records/list_records.h"
#include "options/layer_groups_dialog.h"
#include "options/library_paths_dialog.h"
#include "options/tests/options_dialog_fixture.h"

namespace trlv {
namespace {

// Drives the two list dialogs with a script prepared before each DoModal and then checks what they
// leave behind. Layer groups are stored in a record of the drawing, which the fixture's helper
// reads back, while library paths go in and out through the dialog object itself. The two differ
// on repeats: layer groups take them as rows and drop exact ones when storing, whereas library
// paths refuse a folder already listed in any letter case.
class ListDialogsTest : public test::OptionsDialogTest {
 protected:
  static TextList stored(bool generated) {
    TRLV_GENGRUPPO* groups = openGroupLists();
    // EXPECT is used because ASSERT cannot return from a function that yields a value. The empty
    // list returned on failure might match an expectation, but the failure is already recorded.
    EXPECT_NE(groups, nullptr);
    if (groups == nullptr) return {};
    // The list is copied out before the record is closed.
    TextList list = generated ? groups->generate() : groups->dontGenerate();
    groups->close();
    return list;
  }
};

constexpr int kGenerateEdit = CDlgGenGruppi::kGenerateEdit;
constexpr int kDontGenerateEdit = CDlgGenGruppi::kDontGenerateEdit;

TEST_F(ListDialogsTest, LayerGroupsStoreOnOkAndRegenButNotOnCancel) {
  struct Case {
    const char* name;
    int closing;  // IDOK, IDCANCEL or the regen button
    bool storedLists;
    bool regen;
  } cases[] = {{"OK", IDOK, true, false},
               {"Regen", CDlgGenGruppi::kRegen, true, true},
               {"Cancel", IDCANCEL, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.set(kGenerateEdit, "3D*").click(CDlgGenGruppi::kAddGenerate);
    script.set(kGenerateEdit, "3D*").click(CDlgGenGruppi::kAddGenerate);
    script.set(kDontGenerateEdit, "2DCONTOUR").click(CDlgGenGruppi::kAddDontGenerate);
    // Both repeats are rows until OK: "*", "3D*", "3D*".
    script.selectRows(CDlgGenGruppi::kGenerateList, {2});
    if (c.closing == IDOK) script.ok();
    if (c.closing == IDCANCEL) script.cancel();
    if (c.closing == CDlgGenGruppi::kRegen) script.click(CDlgGenGruppi::kRegen);
    CDlgGenGruppi dialog;
    dialog.regenRequested = true;  // the dialog clears it when it opens
    // The regen button also ends the dialog with IDOK, so only the flag tells it from OK.
    EXPECT_EQ(dialog.DoModal(), c.closing == IDCANCEL ? IDCANCEL : IDOK);
    EXPECT_EQ(dialog.regenRequested, c.regen);
    if (c.storedLists) {
      EXPECT_EQ(stored(true), (TextList{"*", "3D*"})) << "the repeat is stored once";
      EXPECT_EQ(stored(false), (TextList{"2DCONTOUR"}));
    } else {
      EXPECT_EQ(stored(true), (TextList{"*"}));
      EXPECT_TRUE(stored(false).empty());
    }
    // Puts the record back to its starting lists. Otherwise the "3D*" stored by the OK and Regen
    // cases would still be there when the Cancel case expects "*" alone.
    TRLV_GENGRUPPO* groups = openGroupLists();
    ASSERT_NE(groups, nullptr);
    groups->generate() = {"*"};
    groups->dontGenerate().clear();
    groups->close();
  }
}

// Only an exact repeat is dropped, so the two spellings count as different entries and stay in the
// order they were added.
TEST_F(ListDialogsTest, RepeatsDifferingInCaseAreBothKept) {
  script.set(kGenerateEdit, "wall*").click(CDlgGenGruppi::kAddGenerate);
  script.set(kGenerateEdit, "WALL*").click(CDlgGenGruppi::kAddGenerate).ok();
  CDlgGenGruppi dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(stored(true), (TextList{"*", "wall*", "WALL*"}));
}

TEST_F(ListDialogsTest, LibraryPathsRefuseAFolderListedInAnyCaseAndStoreSorted) {
  script.set(CDlgLibrerie::kNameEdit, "/srv/Objects").click(CDlgLibrerie::kAddButton);
  script.set(CDlgLibrerie::kNameEdit, "/home/lib").click(CDlgLibrerie::kAddButton);
  script.set(CDlgLibrerie::kNameEdit, "/SRV/OBJECTS").click(CDlgLibrerie::kAddButton);
  // The first ok answers the message box raised by the third add, the second closes the dialog.
  script.inBox("msgbox").ok().ok();
  CDlgLibrerie dialog;
  dialog.setPaths({"/usr/share/lib"});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NE(transcriptText().find("Directory already exists]"), std::string::npos)
      << transcriptText();
  // The entry already in the array shows that getPaths replaces the contents instead of adding to
  // them.
  StringArray paths{"left over"};
  dialog.getPaths(paths);
  EXPECT_EQ(paths, (StringArray{"/home/lib", "/srv/Objects", "/usr/share/lib"}));
}

TEST_F(ListDialogsTest, LibraryPathsCancelKeepsTheCallersPaths) {
  script.set(CDlgLibrerie::kNameEdit, "/home/lib").click(CDlgLibrerie::kAddButton).cancel();
  CDlgLibrerie dialog;
  dialog.setPaths({"/usr/share/lib"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // After Cancel the dialog still hands out the list given to setPaths, without the folder added
  // meanwhile.
  StringArray paths;
  dialog.getPaths(paths);
  EXPECT_EQ(paths, (StringArray{"/usr/share/lib"}));
}

}  // namespace
}  // namespace trlv
