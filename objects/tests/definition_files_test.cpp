// Definition files: names to paths, line pieces, sections, includes and their refusal, and
// the write-back of remembered defaults into the file and its included files.
#include <gtest/gtest.h>

#include "core/geometry/sysvar_helpers.h"
#include "core/records/setup_record.h"
#include "objects/definitions/definition_files.h"
#include "objects/definitions/definition_writeback.h"
#include "objects/parameters/parameter_sections.h"
#include "objects/records/drawing_values.h"
#include "objects/tests/objects_fixture.h"
#include "testing/host_fixture.h"
#include "transcript.h"

namespace trlv {
namespace {

using trlvhost::test::readFile;

// Small definition files are written into temporary folders, loaded by name, and compared as lines
// in memory or as files afterwards. A rewrite needs this order: load, change the lines or mark
// them changed, then free the context, because the files are written on freeing.
class DefinitionFilesTest : public test::ObjectsTest {};

TEST_F(DefinitionFilesTest, NamesGoToTheirFiles) {
  trlvhost::test::TempFolder second;
  setLibraryFolders({library.path(), second.path()});
  library.write("door.txt", "VAR\nEND_VAR\n");
  library.write("x.txt.txt", "");
  library.write("x.txt", "");
  second.write("both.txt", "");
  support.write("both.txt", "");
  writeIn(support, "USERLIB/mine.txt", "");
  // This file and the next are decoys: a lookup that took userlib, or a USERLIB folder outside the
  // configuration folder, literally would find them, whereas the cases expect door.txt from the
  // library folder itself.
  writeIn(support, "userlib/door.txt", "");
  writeIn(library, "USERLIB/door.txt", "");
  const std::string config = support.path() + "/USERLIB/";
  struct Case {
    const char* what;
    std::string name;
    std::string path;
  };
  // The two x.txt cases show the extension rule: without a folder .txt is appended even to x.txt,
  // giving x.txt.txt, while with a folder the extension is not doubled.
  const Case cases[] = {
      {"a user definition in the configuration folder", config + "mine", config + "mine.txt"},
      {"the same with backslashes", support.path() + "\\USERLIB\\mine", config + "mine.txt"},
      {"USERLIB in lower case goes by its base name", support.path() + "/userlib/door",
       library.file("door.txt")},
      {"a name beginning USERLIB\\ goes by its base name", "USERLIB\\door",
       library.file("door.txt")},
      {"a USERLIB folder elsewhere goes by its base name", library.path() + "/USERLIB/door",
       library.file("door.txt")},
      {"a step up out of USERLIB goes by its base name", config + "../USERLIB/door",
       library.file("door.txt")},
      {"the second library folder before the support path", "both", second.file("both.txt")},
      {"a name without folder is used as typed", "x.txt", library.file("x.txt.txt")},
      {"a name with a folder goes by its base name", "some\\where\\x.txt",
       library.file("x.txt")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path;
    ASSERT_TRUE(locateDefinitionFile(c.name, path));
    EXPECT_EQ(path, c.path);
  }
}

TEST_F(DefinitionFilesTest, AnOnlyCxtFileLoadsWithoutLines) {
  library.write("onlycxt.cxt", "VAR\nEND_VAR\n");
  ObjectContextPtr context = loaded("onlycxt");
  // A definition that exists only as .cxt gets an empty line list, not a null one; the name found
  // nowhere, further down, leaves the pointer null.
  ASSERT_TRUE(context->lines);
  EXPECT_TRUE(context->lines->lines.empty());
  EXPECT_EQ(parseVarSection(true, *context), -1);
  EXPECT_EQ(loadObjectDefinitionFile(*context, "onlycxt"), 0) << "the lines stay";
  ObjectContextPtr missing = loaded("nosuchobject", 0);
  EXPECT_FALSE(missing->lines);
}

TEST_F(DefinitionFilesTest, LongLinesArePiecesAndComeBackWhole) {
  const std::string longLine(300, 'a');
  const std::string text = "VAR\n" + longLine + "\r\n$40 =\"Width:\"D30.00\nEND_VAR";
  std::string path = library.write("long.txt", text);
  ObjectContextPtr context = loaded("long");
  const std::vector<std::string>& lines = context->lines->lines;
  ASSERT_EQ(lines.size(), 5u);
  // The 300 characters are cut at 257, which leaves 43 for the next piece. Only the last piece
  // carries the newline, so the pieces can be joined again on writing; the carriage return is
  // dropped.
  EXPECT_EQ(lines[1], std::string(257, 'a'));
  EXPECT_EQ(lines[2], std::string(43, 'a') + "\n");
  EXPECT_EQ(lines[4], "END_VAR") << "a last line without a newline is read whole";
  EXPECT_EQ(parseVarSection(true, *context), 0);
  std::string piece;
  // With the cursor put on the last line, one read returns it, and after that both readers report
  // the end, one by null and the other by -1.
  context->lines->cursorLine = 4;
  ASSERT_NE(readDefinitionLine(piece, kWholeLineChars, *context->lines, true), nullptr);
  EXPECT_EQ(piece, "END_VAR");
  EXPECT_EQ(readDefinitionLine(piece, kWholeLineChars, *context->lines, true), nullptr);
  EXPECT_EQ(nextDefinitionChar(*context->lines), -1);
  // No default was changed here, so the flag is set by hand to make freeing write the file.
  context->lines->changed = true;
  context = freeObjectContext(std::move(context));
  EXPECT_EQ(readFile(path), "VAR\n" + longLine + "\n$40 =\"Width:\"D30.00\nEND_VAR");
}

TEST_F(DefinitionFilesTest, SectionsStartAtTheirFirstWord) {
  struct Case {
    const char* what;
    const char* text;
    int found;
  };
  // The keyword must stand at the very start of the line and be followed by a blank or the line's
  // end; a tab does not count as a blank.
  const Case cases[] = {
      {"a remark after a blank", "VAR remark\n", 1},
      {"any case", "var\n", 1},
      {"a blank before the keyword", " VAR\n", 0},
      {"a tab after the keyword", "VAR\tremark\n", 0},
      {"a longer word", "VARS\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DefinitionLines lines;
    lines.lines = splitDefinitionText(std::string("; remark\n") + c.text + "$1 = 2\n");
    EXPECT_EQ(findSection("VAR", lines, true), c.found);
    if (c.found == 1) {
      EXPECT_EQ(lines.cursorLine, 2u);
    }
  }
}

TEST_F(DefinitionFilesTest, ACharacterStreamCrossesLines) {
  DefinitionLines lines;
  lines.lines = splitDefinitionText("ab\nc");
  std::string read;
  // The newline is delivered as a character of its own, and c stays an int so that the closing -1
  // is not narrowed to a character.
  for (int c = nextDefinitionChar(lines); c != -1; c = nextDefinitionChar(lines)) {
    read += static_cast<char>(c);
  }
  EXPECT_EQ(read, "ab\nc");
  EXPECT_TRUE(atEndOfLines(lines));
}

TEST_F(DefinitionFilesTest, ADefaultInAnIncludedFileRewritesBothFiles) {
  const std::string mainText = "VAR\n$3 = 10\n@\"sub\\part.inc\"\n$41 =\"Height:\"D210.00\nEND_VAR\n";
  std::string mainPath = library.write("framed.txt", mainText);
  std::string partPath = writeIn(support, "sub/part.inc", "; the width\n#40 =\"Width:\"D30.00\n");
  ObjectContextPtr context = loaded("framed");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  ParameterRecord* width = findParameter(40, context->parameters);
  ASSERT_NE(width, nullptr);
  EXPECT_DOUBLE_EQ(width->value, 30.0);
  width->value = 45.0;
  // Changing the record alone leaves the file's lines as they were. This call carries the value
  // into the line of 40, inside the included part, and sets the flag that freeing acts on.
  writeVarDefault(*context->lines, *width);
  EXPECT_TRUE(context->lines->changed);
  context = freeObjectContext(std::move(context));
  EXPECT_EQ(readFile(mainPath), mainText) << "the include line as it was read";
  EXPECT_EQ(readFile(partPath), "; the width\n#40 =\"Width:\"D45\n");
}

TEST_F(DefinitionFilesTest, ANestedFlaggedIncludeIsRewrittenInsideAnUnchangedOne) {
  std::string mainPath = library.write("nested.txt", "VAR\n@\"outer.inc\"\nEND_VAR\n");
  // The line after the include checks that the write-back returns to outer.inc once inner.inc is
  // done, and does not carry on in the inner file.
  std::string outerPath = library.write("outer.inc", "$3 = 10\n@\"inner.inc\"\n$4 = 2\n");
  std::string innerPath = library.write("inner.inc", "$40 =\"Width:\"A1.00\n");
  ObjectContextPtr context = loaded("nested");
  ASSERT_EQ(parseVarSection(true, *context), 0);
  ParameterRecord* width = findParameter(40, context->parameters);
  ASSERT_NE(width, nullptr);
  width->value = 7.0;
  writeVarDefault(*context->lines, *width);
  context = freeObjectContext(std::move(context));
  EXPECT_EQ(readFile(mainPath), "VAR\n@\"outer.inc\"\nEND_VAR\n");
  EXPECT_EQ(readFile(outerPath), "$3 = 10\n@\"inner.inc\"\n$4 = 2\n");
  EXPECT_EQ(readFile(innerPath), "$40 =\"Width:\"A7\n");
}

TEST_F(DefinitionFilesTest, IncludeCyclesAreRefused) {
  library.write("self.txt", "VAR\n@\"self.txt\"\nEND_VAR\n");
  library.write("ping.txt", "VAR\n@\"pong.inc\"\nEND_VAR\n");
  // This cycle closes one level down: pong.inc is opened, and its request for ping.txt is the one
  // refused, hence the name in the message. A cycle is reported with the same message as a file
  // that cannot be found.
  library.write("pong.inc", "@\"ping.txt\"\n");
  library.write("missing.txt", "VAR\n@\"nowhere.inc\"\nEND_VAR\n");
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"self", "\nI cannot open the include file self.txt"},
      {"ping", "\nI cannot open the include file ping.txt"},
      {"missing", "\nI cannot open the include file nowhere.inc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::transcript().clear();
    std::string before = readFile(library.file(std::string(c.name) + ".txt"));
    ObjectContextPtr context = loaded(c.name, -1);
    EXPECT_EQ("\n" + transcriptText(), c.message);
    ASSERT_TRUE(context->lines) << "the lines read so far stay";
    // The flag would normally make freeing write the file. The lines stop at the failed include,
    // so writing them would lose what follows it, such as END_VAR.
    context->lines->changed = true;
    context = freeObjectContext(std::move(context));
    EXPECT_EQ(readFile(library.file(std::string(c.name) + ".txt")), before)
        << "a half-read file is never written back";
  }
}

TEST_F(DefinitionFilesTest, ADistanceDefaultIsWrittenInDrawingUnits) {
  setSetupReal(setupvar::kUnitFactor, 10.0);
  // DIMZIN 0 keeps trailing zeros, so the width is written as 105.00 and not 105.
  ScopedIntSysVar keepZeros("DIMZIN", 0);
  DefinitionLines lines;
  lines.lines = splitDefinitionText(
      "VAR\n$4 =\"Depth:\"D5.00\n$5 =\"Width:\"3D30.00 ; the opening\n$6 =\"Name:\"S\"a\"\nEND_VAR\n");
  // The record has no description, so the "Width:" and the 3 before the D in the rewritten line
  // can only come from the line found by its number.
  ParameterRecord width;
  width.number = 5;
  width.typeLetter = 'D';
  width.value = 1050.0;
  writeVarDefault(lines, width);
  ParameterRecord name;
  name.number = 6;
  name.typeLetter = 'S';
  name.text = "Oak door";
  writeVarDefault(lines, name);
  EXPECT_TRUE(lines.changed);
  EXPECT_EQ(lines.cursorLine, 0u);
  EXPECT_EQ(lines.lines[1], "$4 =\"Depth:\"D5.00\n");
  // The 1050 of the drawing divided by the unit factor 10 gives 105.00. The line ends after the
  // new default, so the remark that followed the old one is dropped.
  EXPECT_EQ(lines.lines[2], "$5 =\"Width:\"3D105.00\n");
  EXPECT_EQ(lines.lines[3], "$6 =\"Name:\"S\"Oak door\"\n");
}

}  // namespace
}  // namespace trlv
