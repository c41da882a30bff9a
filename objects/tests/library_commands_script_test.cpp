// TIPOF, SUBSTF, OBJECTF and COPYOBJ through the shell: the file dialog answered by a name or
// by typing it, the objects read back by ezdxf.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "object_script_fixture.h"
#include "testing/host_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::freeLineObject;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

const std::string kWithSets = trlvtest::withWideSet();
const std::string kWithoutSets = freeLineObject("");
const char* const kLastFile = trlvtest::kLastFileQuery;

// Of the ways to leave the dialog only button 1202 with a set chosen goes on to an insertion. In
// the last case the file begins without sets, and the same button closes the dialog without
// inserting.
TEST(LibraryCommandsScript, ParameterSetsInsertOnlyWhenClosedToInsertWithASet) {
  struct Case {
    const char* name;
    // Refers to one of the two constants above, which outlive the table.
    const std::string& text;
    const char* closing;  // the dialog lines, then the answers after it
    const char* inserted;  // the parameters of the one object inserted, or null
  } cases[] = {
      {"Insert object with the set chosen", kWithSets,
       "> select 1065 Wide\n> click 1202\n0,0\n\n", "TYP Wide 10 1 (0,0,0) 2"},
      {"Save", kWithSets, "> ok\n", nullptr},
      {"Cancel", kWithSets, "> cancel\n", nullptr},
      {"a file without sets gets them and nothing is inserted", kWithoutSets,
       "> set 1067 Small\n> click 3\n> click 1202\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last-file query follows the closing answers and tells whether an insertion took place,
    // apart from what the drawing shows.
    ScriptRun run = runObjects({{"TYP", c.text}}, std::string("TRLVTIPOF\nTYP\n") + c.closing +
                                                      kLastFile);
    expectContains(run.transcript, "Command: TRLVTIPOF\nModify parameter set of an object [");
    if (c.inserted == nullptr) {
      EXPECT_EQ(count(run.drawing, "INSERT "), 0) << run.drawing;
      // F1 is the answer as long as nothing has been inserted in the run; an insertion would have
      // turned it into TYP.
      expectContains(run.transcript, "\"F1\"\n");
      // The checks below need an inserted object.
      continue;
    }
    expectContains(run.drawing, c.inserted);
    EXPECT_EQ(count(run.drawing, "INSERT "), 1) << run.drawing;
    // Nothing is asked before the point: the set gives the values.
    expectContains(run.transcript, "[dialog 197 ended: OK]\nInsertion point or [");
    expectContains(run.transcript, "\"TYP\"\n");
  }
}

// The file dialog is answered either by a name or by *type*, which moves the question to the
// command line. Both ways must lead to the same object at the same point and record BOX as the
// last file.
TEST(LibraryCommandsScript, TheFileDialogOrATypedNameGivesTheObjectToInsert) {
  struct Case {
    const char* name;
    const char* answers;
  } cases[] = {
      {"a name found on the library path", "BOX\n"},
      {"typed at the command line", "*type*\nBOX\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runObjects({{"BOX", kWithoutSets}},
                               std::string("TRLVOBJECTF\n") + c.answers + "10,0\n\n" + kLastFile);
    expectContains(run.drawing, "INSERT 2DCONTOUR (10,0,0)");
    expectContains(run.drawing, "parameters BOX Last insert parameters 10");
    expectContains(run.transcript, "\"BOX\"\n");
  }
  // Run again to pin the order of the prompts: the typed name is asked for directly after the
  // dialog's answer.
  ScriptRun typed = runObjects({{"BOX", kWithoutSets}}, "TRLVOBJECTF\n*type*\nBOX\n10,0\n\n");
  expectContains(typed.transcript, "]: *type*\nSpecify the filename of the new object:BOX\n");
  // Two ways of giving up in one script: the dialog cancelled, and an empty name at the command
  // line. The second command also shows that the first has ended.
  ScriptRun cancelled =
      runObjects({{"BOX", kWithoutSets}}, "TRLVOBJECTF\n*cancel*\nTRLVOBJECTF\n*type*\n\n");
  EXPECT_EQ(count(cancelled.drawing, "INSERT "), 0) << cancelled.drawing;
}

// OLD stands at 0,0 and NEW at 0,50, far enough apart for a pick at 10,0 or 10,50 to meet only one
// of them.
TEST(LibraryCommandsScript, SubstituteTakesAPickedObjectsDefinitionOrGoesToTheFileDialog) {
  const std::string objects =
      "TRLVOBJECT\nOLD\n0,0\n\nTRLVOBJECT\nNEW\n0,50\n\n";
  // The first pick, 10,50, gives the new definition; 10,0 then selects the object to change and
  // the empty line ends the selection.
  ScriptRun picked = runObjects({{"OLD", kWithoutSets}, {"NEW", kWithSets}},
                                objects + "TRLVSUBSTF\n10,50\n10,0\n\n");
  // One is the NEW object placed at the start, the other is the former OLD.
  EXPECT_EQ(count(picked.drawing, "parameters NEW "), 2) << picked.drawing;
  expectLacks(picked.transcript, "Object definition file [");

  // Enter in place of the first pick opens the file dialog, which takes NEW as its answer before
  // the objects are selected.
  ScriptRun browsed = runObjects({{"OLD", kWithoutSets}, {"NEW", kWithSets}},
                                 objects + "TRLVSUBSTF\n\nNEW\n10,0\n\n");
  expectContains(browsed.transcript,
                 "Select a new object, Enter to browse:\nObject definition file [");
  EXPECT_EQ(count(browsed.drawing, "parameters NEW "), 2) << browsed.drawing;
}

TEST(LibraryCommandsScript, CopyTakesTheValuesOfThePreselectedObjectWithoutAPrompt) {
  // The bare 10,0 before the command picks the object while no command is running, which
  // preselects it. TRLVCOPYOBJ then uses its first answer, 0,50, as the insertion point.
  ScriptRun run = runObjects({{"TYP", kWithSets}},
                             "TRLVTIPOF\nTYP\n> select 1065 Wide\n> click 1202\n0,0\n\n"
                             "10,0\nTRLVCOPYOBJ\n0,50\n\n");
  expectLacks(run.transcript, "Select the object that you want copy:");
  expectContains(run.drawing, "INSERT 2DCONTOUR (0,50,0)");
  // The pair 40 80 comes from the set Wide and ends the parameters of both objects, so the copy
  // took the values of its source and not the defaults of the file.
  EXPECT_EQ(count(run.drawing, " 40 80\n"), 2) << run.drawing;

  // Nothing is preselected here. The picks are an empty spot at 50,50, the plain line at 20,20 and
  // at last the object at 10,0, so the prompt has to appear three times.
  ScriptRun asked = runObjects({{"TYP", kWithSets}},
                               "LINE\n0,20\n40,20\n\nTRLVOBJECT\nTYP\n0,0\n\n"
                               "TRLVCOPYOBJ\n50,50\n20,20\n10,0\n0,50\n\n");
  // A missed pick asks again without a word.
  expectContains(asked.transcript,
                 "Select the object that you want copy:50,50\n"
                 "Select the object that you want copy:20,20\n"
                 "The selected entity is not a parametric object\n"
                 "Select the object that you want copy:10,0\n");
  EXPECT_EQ(count(asked.drawing, "parameters TYP "), 2) << asked.drawing;
}

// No definitions are handed to the run, so SHELF can be found only through the folder added in the
// dialog.
TEST(LibraryCommandsScript, AFolderAddedToTheLibraryIsWhereObjectsAreFound) {
  trlvhost::test::TempFolder library;
  library.write("SHELF.txt", kWithoutSets);
  std::string upper = library.path();
  // toupper is defined only for values of unsigned char and EOF, so a path character with a
  // negative value has to be converted first.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Types the folder and adds it, leaving the dialog open for the closing lines of each case.
  const std::string add = "TRLVLIBRARY\n> set 1036 " + library.path() + "\n> click 1035\n";
  struct Case {
    const char* name;
    // A string of its own, since one case is put together from the folder's path while the test
    // runs.
    std::string closing;
    bool found;
  } cases[] = {
      {"OK", "> ok\n", true},
      {"the same folder in capitals refused, then OK",
       "> set 1036 " + upper + "\n> click 1035\n> ok\n> ok\n", true},
      {"Cancel", "> cancel\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runObjects({}, add + c.closing + "TRLVOBJECT\nSHELF\n0,0\n\n");
    // After Cancel the folder is not kept, so TRLVOBJECT finds no SHELF and the count is 0.
    EXPECT_EQ(count(run.drawing, "parameters SHELF "), c.found ? 1 : 0) << run.transcript;
    // Only the case with the capitals contains this path. Its first ok answers the message box and
    // its second closes the dialog, which still keeps the folder added before.
    if (c.closing.find(upper) != std::string::npos) {
      expectContains(run.transcript, "[message box (OK): Directory already exists]");
    }
  }
}

}  // namespace
