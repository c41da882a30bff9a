// A row definition's include: the included drawing put in front of the row's, its parameters
// after the row's, and the faults of either file.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "objects/definitions/definition_sections.h"
#include "objects/expressions/expressions.h"
#include "platform/support_path.h"
#include "rooms/schedules/record_include.h"

namespace trlv {
namespace {

// Checks the include merge on real files. Each test writes definitions into a temporary support
// folder, loads the row through record(), merges, and compares the row's lines, its parameters or
// the printed message. The two texts below both define parameter 44 but draw different entities,
// which shows whose value is found and whose drawing comes first.
const char* const kRecord =
    "VAR\n$3 = 13\n$44 = 8\nEND_VAR\nDRAW\n2DABCDATA\nLINE\n2DABCDATA\n(0 0 0) (1 0 0)\nEND\n";
const char* const kIncluded =
    "VAR\n$44 = 5\n$45 = 6\nEND_VAR\nDRAW\n2DABCDATA\nCIRCLE\n2DABCDATA\n(0 0 0) (2)\nEND\n";

class RecordIncludeTest : public test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    trlvhost::addSupportFolder(folder.path());
    folder.write("REC.txt", kRecord);
  }
  void TearDown() override { trlvhost::clearAddedSupportFolders(); }

  // The row read, asked to include the file with the flag's text.
  ObjectContextPtr record(const char* flag, const char* file) {
    ObjectContextPtr context = createObjectContext("REC");
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    EXPECT_TRUE(loadDefinitionWithVar(*context, "REC", true));
    setSystemText(35, flag, context->parameters);
    setSystemText(76, file, context->parameters);
    return context;
  }
  // No separator is added, so the expected texts rely on each line keeping its own line end.
  static std::string joined(const ObjectContext& context) {
    std::string text;
    for (const std::string& line : context.lines->lines) text += line;
    return text;
  }

  trlvhost::test::TempFolder folder;
};

TEST_F(RecordIncludeTest, TheIncludedDrawingComesFirstAndItsParametersLast) {
  folder.write("INC.txt", kIncluded);
  // The lower case flag also checks that case does not matter.
  ObjectContextPtr context = record("i", "INC");
  ASSERT_TRUE(mergeRecordInclude(*context));
  // The four lines between the include's DRAW and END follow the row's DRAW; the include's VAR
  // section and its two marker lines are not copied.
  EXPECT_EQ(joined(*context),
            "VAR\n$3 = 13\n$44 = 8\nEND_VAR\nDRAW\n2DABCDATA\nCIRCLE\n2DABCDATA\n(0 0 0) (2)\n"
            "2DABCDATA\nLINE\n2DABCDATA\n(0 0 0) (1 0 0)\nEND\n");
  EXPECT_FALSE(context->lines->writable);
  // The row's own 44 is found first; 45 comes from the include.
  ASSERT_EQ(evaluateComputedParameters(context->parameters, 1.0, nullptr), 1);
  EXPECT_EQ(findParameter(44, context->parameters)->value, 8.0);
  EXPECT_EQ(findParameter(45, context->parameters)->value, 6.0);
  // record() added 35 and 76 before the merge, so 45 at the back shows that the included records
  // go behind those too.
  EXPECT_EQ(context->parameters.back().number, 45);
  freeObjectContext(std::move(context));
}

TEST_F(RecordIncludeTest, WithoutTheFlagOrTheFileNothingIsMerged) {
  // INC.txt is not written here, so success also shows that the file is not looked for.
  for (const auto& [flag, file] : {std::pair{"", "INC"}, {"X", "INC"}, {"I", ""}}) {
    ObjectContextPtr context = record(flag, file);
    EXPECT_TRUE(mergeRecordInclude(*context)) << flag << "/" << file;
    EXPECT_EQ(joined(*context), kRecord);
    freeObjectContext(std::move(context));
  }
}

TEST_F(RecordIncludeTest, AnIncludeThatCannotServeFailsTheRow) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
    const char* message;  // the message's line; empty: none
  } cases[] = {
      {"missing", nullptr, "INC.txt: Include File not found"},
      {"VAR without its end", "VAR\n$44 = 5\n", "Syntax error in file section: VAR(-1)"},
      {"no END after DRAW", "VAR\n$44 = 5\nEND_VAR\nDRAW\n2DABCDATA\n", ""},
      {"no DRAW", "VAR\n$44 = 5\nEND_VAR\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::test::TempFolder own;
    // The fixture's folder is dropped for each case, so only the files written here can be found.
    trlvhost::clearAddedSupportFolders();
    trlvhost::addSupportFolder(own.path());
    own.write("REC.txt", kRecord);
    if (c.text != nullptr) own.write("INC.txt", c.text);
    ObjectContextPtr context = record("I", "INC");
    // The transcript keeps growing over the cases; only what is printed after this point belongs
    // to the merge.
    const std::size_t printed = transcriptText().size();
    EXPECT_FALSE(mergeRecordInclude(*context));
    const std::string shown = transcriptText().substr(printed);
    // Without a DRAW or END line the row fails silently, so even an unexpected message is an
    // error.
    if (*c.message == '\0') {
      EXPECT_EQ(shown, "");
    } else {
      EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    }
    freeObjectContext(std::move(context));
  }
}

}  // namespace
}  // namespace trlv
