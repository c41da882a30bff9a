// Editing a definition's parameter sets: the editor run on the file's sets and the TYPO
// section written back.
#include <gtest/gtest.h>

#include "objects/dialogs/parameter_sets_dialog.h"
#include "objects/dialogs/parameter_sets_edit.h"
#include "objects/tests/objects_fixture.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"
#include "testing/ui_dialog_script.h"
#include "ui/dialog_driver.h"

namespace trlv {
namespace {

// The text has no TYPO section; the tests append one where they need it. 40 has the default 30 and
// 42 the default "Oak".
constexpr const char* kVar = "VAR\n$40 =\"Width:\"D30\n$42 =\"Name:\"S\"Oak\"\nEND_VAR\n";

class ParameterSetsEditTest : public test::ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    // The dialog driver is shared by the tests, so steps and failures left by another test are
    // dropped before the start and again at the end.
    trlvhost::dialogDriver().clearQueue();
    trlvhost::dialogDriver().clearFailures();
  }
  void TearDown() override {
    // Failures are reported before they are cleared, or a step that found no dialog would pass
    // unnoticed.
    for (const std::string& failure : trlvhost::dialogDriver().failures()) ADD_FAILURE() << failure;
    trlvhost::dialogDriver().clearQueue();
    trlvhost::dialogDriver().clearFailures();
    ObjectsTest::TearDown();
  }
  // The text goes through a real file: it is written as door.txt, edited by way of a context that
  // names it without the extension, and read back into written whether or not the editor changed
  // it.
  int edit(const std::string& text, std::string& written) {
    const std::string path = library.write("door.txt", text);
    ObjectContextPtr context = createObjectContext("door");
    context->definitionFile = "door";
    const int result = editParameterSets(*context);
    // The context is given up before the file is read back.
    freeObjectContext(std::move(context));
    written = trlvhost::test::readFile(path);
    return result;
  }
  trlvtest::EditorInput input;
  trlvhost::DialogScript dialogs;
};

TEST_F(ParameterSetsEditTest, RenamedSetReplacesTheFileSection) {
  // Saved, or closed to insert with the set: the file is the same, only the result differs.
  for (const bool insert : {false, true}) {
    SCOPED_TRACE(insert ? "Insert object" : "Save");
    // "Last insert parameters" sorts before "Small" and is shown at opening, so the set to rename
    // has to be selected first.
    dialogs.in(CDlgTipologie::kTemplateId).select(CDlgTipologie::kSetCombo, "Small");
    dialogs.in(CDlgTipologie::kTemplateId).set(CDlgTipologie::kSetName, "Large");
    dialogs.in(CDlgTipologie::kTemplateId).click(CDlgTipologie::kApply);
    if (insert) {
      dialogs.in(CDlgTipologie::kTemplateId).click(CDlgTipologie::kInsert);
    } else {
      dialogs.in(CDlgTipologie::kTemplateId).ok();
    }
    std::string written;
    // The line "TYPOLOGY of doors" begins like the section name but is not the section, and it
    // must survive. So must everything after END_TYPO. Only the lines from TYPO to END_TYPO are
    // replaced, and 60 comes back as 60.000000.
    EXPECT_EQ(edit(std::string(kVar) + "TYPOLOGY of doors\nTYPO\nBEGIN\nSmall\n$40 = 60\n"
                                       "$42 = \"Pine\"\nEND_TYPO\nDRAW\nEND\n",
                   written),
              insert ? IDOK : 0);
    EXPECT_EQ(written, std::string(kVar) +
                           "TYPOLOGY of doors\nTYPO\nBEGIN\nLarge\n$40 = 60.000000\n"
                           "$42 = \"Pine\"\nEND_TYPO\nDRAW\nEND\n");
  }
}

TEST_F(ParameterSetsEditTest, FileWithoutSetsGetsTheSectionAtItsEnd) {
  dialogs.in(CDlgTipologie::kTemplateId).set(CDlgTipologie::kSetName, "Small");
  // The last insert set is the one shown, so the new set takes the defaults of the VAR section, 30
  // and "Oak".
  dialogs.in(CDlgTipologie::kTemplateId).click(CDlgTipologie::kNew);
  dialogs.in(CDlgTipologie::kTemplateId).ok();
  std::string written;
  EXPECT_EQ(edit(kVar, written), 0);
  // The new section is set off from the existing text by an empty line.
  EXPECT_EQ(written, std::string(kVar) + "\nTYPO\nBEGIN\nSmall\n$40 = 30.000000\n"
                                         "$42 = \"Oak\"\nEND_TYPO\n");
}

TEST_F(ParameterSetsEditTest, NothingIsWrittenWhenTheEditorOrTheFileFails) {
  struct Case {
    const char* what;
    std::string text;
    // False where the file is refused before the editor is shown; no step is queued then, as
    // nothing would use it.
    bool opens;
    std::string message;
  };
  const std::string typo = "TYPO\nBEGIN\nSmall\n$40 = 60\n$42 = \"Pine\"\nEND_TYPO\n";
  const Case cases[] = {
      {"cancelled", std::string(kVar) + typo, true, ""},
      {"a VAR section without its end", "VAR\n$40 =\"Width:\"D30\n", false,
       "\nSyntax error in file section: VAR(-1)"},
      {"a set that does not read", std::string(kVar) + "TYPO\nBEGIN\nSmall\n", false,
       "\nSyntax error in file section: TYPO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trlvhost::transcript().clear();
    trlvhost::transcript().write("Command: ");
    if (c.opens) dialogs.in(CDlgTipologie::kTemplateId).cancel();
    std::string written;
    EXPECT_EQ(edit(c.text, written), 0);
    EXPECT_EQ(written, c.text);
    // The cancelled case has an empty message, which matches anything, so it rests on the result
    // and the unchanged file.
    EXPECT_NE(trlvhost::transcript().text().find(c.message), std::string::npos)
        << trlvhost::transcript().text();
  }
  // No file is written under this name, which is why the edit helper, which would create one, is
  // not used.
  ObjectContextPtr context = createObjectContext("gone");
  context->definitionFile = "gone";
  trlvhost::transcript().write("Command: ");
  EXPECT_EQ(editParameterSets(*context), 0);
  EXPECT_NE(trlvhost::transcript().text().find(
                "\ngone(.txt) !I cannot find the object definition file"),
            std::string::npos);
}

}  // namespace
}  // namespace trlv
