// TRLVCATBLOCK through the shell on a library in the test's own configuration folder: a new
// group, a slot defined from selected objects and inserted at the symbol scale, repeated
// insertions on a floor layer, the replace question, a drawing that cannot be written, and
// the refusals of the slot dialog.
#include <filesystem>

#include "utilities_script_fixture.h"

namespace trlv::test {
namespace {

// Slot A0: key K on the current floor, rotation 0, scale 2; A1: as "&Add" makes it.
std::string libraryText() {
  // The slots of a group must number twenty: the last test shows a group with A0 alone refused as
  // unreadable. A0 is written by hand, so the loop adds A1 to A19. Several tests compare the whole
  // file with this text, so it must match the command's own format down to the CR LF line ends.
  std::string text = "[CATALOG]\r\n#=A\r\nA0=K,0,2,2,2,N,\"Desk\"1\r\n";
  for (int i = 1; i < 20; ++i) text += "A" + std::to_string(i) + "=?,?,R,R,R,N,\"\"\r\n";
  return text;
}

// Each test gets a library of its own, because gtest builds a new fixture for it, but the cases of
// a table inside one test share that library. Those tables rely on a refused case leaving the file
// as it was, since the next case starts from it.
class CatalogueCommandTest : public UtilitiesScriptTest {
 protected:
  void SetUp() override {
    UtilitiesScriptTest::SetUp();
    // Slot A0 names the key K, which is looked up here: on the floor at 300 its insertions land on
    // TRLVKEYLAYER$300.
    folder.write("LAYERC.DEF", "K,KEYLAYER,3,Key,Continuous,-3\n");
    std::filesystem::create_directory(catalogueFolder());
    folder.write("CAT/catalog.ini", libraryText());
    // Only A0 gets a drawing here. A test that inserts A1 or A2 unchanged has to write that slot's
    // drawing first.
    writeLibraryDrawing(folder.file("CAT/A0.dwg"), {});
  }
  std::string catalogueFolder() const { return folder.file("CAT"); }
  std::string library() const { return trlvhost::test::readFile(folder.file("CAT/catalog.ini")); }
};

// The group is written when it is added and not when the dialog closes: both dialogs are left with
// cancel, and the file still holds the group.
TEST_F(CatalogueCommandTest, ANewGroupHasTwentyEmptySlots) {
  // The slot dialog and back, so that the library dialog shows itself again with D.
  const ScriptRun r = run("TRLVCATBLOCK\n> set 1114 D\n> click 1108\n> click 1115\n> cancel\n> cancel\n");
  // The transcript holds the library dialog more than once, and only its last showing reflects the
  // new group, hence the search from the end. If the dialog was never shown, substr throws and the
  // test fails.
  const std::string shown = r.transcript.substr(r.transcript.rfind("[dialog 214 \""));
  for (const char* line : {"    * 1 \"D\"", "1114 edit \"D\"", "1113 text \"Name:D0\"",
                           "1020 picture bitmap trvcatlib.bmp", "1040 picture bitmap trvcatlib.bmp",
                           "6 button \"&Inser\" (disabled)", "1118 button \"&Multiple\" (disabled)"})
    expectShown(shown, line);
  expectShown(r.transcript,
              "[dialog 216 \"Add or modify block\"]\n  -1 text \"&Block name:\"\n  1128 edit \"D0\"");
  // The new group goes after the existing one, whose lines stay as they were, and its slots run
  // from D0 to D19.
  std::string expected = libraryText() + "#=D\r\n";
  for (int i = 0; i < 20; ++i) expected += "D" + std::to_string(i) + "=?,?,R,R,R,N,\"\"\r\n";
  EXPECT_EQ(library(), expected);
}

TEST_F(CatalogueCommandTest, ASlotDefinedFromSelectedObjectsIsInsertedAtTheSymbolScale) {
  // Clicking 1021 selects A1. The number 1115 has two uses: in the library dialog it opens the
  // slot dialog, and in the slot dialog it starts the selection of objects. The answer 30 is the
  // rotation, asked for because the new slot holds ? in that field.
  const ScriptRun r =
      run("LINE\n0,0\n10,0\n\n"
          "TRLVCATBLOCK\n> click 1021\n> click 1115\n"
          "> set 1128 DESK\n> click 1118\n> click 1115\n5,0\n\n0,0\n"
          "> ok\n"
          "> click 6\n100,100\n30\n");
  expectShown(r.transcript, "Select the objects of the block:");
  expectShown(r.transcript, "Insertion point of the block:");
  EXPECT_TRUE(std::filesystem::exists(folder.file("CAT/DESK.dwg"))) << r.transcript;
  // The drawing is first written under the name with =new, as the blocked folder in the replace
  // test shows, and none may be left behind. Slot names with an equal sign are refused, so this
  // name cannot be that of another slot.
  EXPECT_FALSE(std::filesystem::exists(folder.file("CAT/DESK=new.dwg")));
  // A slot with S,S,S goes in at 40,40,40, while one with R,R,R goes in at 1,1,1. The line count
  // shows the source line still in the drawing.
  EXPECT_EQ(r.inserts, "DESK 0 (100,100,0) 40,40,40 40 []\nLINE 1\n") << r.transcript;
  EXPECT_NE(library().find("\r\nDESK=?,?,S,S,S,N,\"\"\r\n"), std::string::npos) << library();
}

TEST_F(CatalogueCommandTest, AnExplodedSymbolLeavesNoTagOnItsPieces) {
  std::string text = libraryText();
  // This must equal the line libraryText writes for A2. Otherwise find returns npos and replace
  // throws before the command runs.
  const std::string plain = "A2=?,?,R,R,R,N,\"\"\r\n";
  text.replace(text.find(plain), plain.size(), "A2=?,0,S,S,S,S,\"\"\r\n");
  folder.write("CAT/catalog.ini", text);
  writeLibraryDrawing(folder.file("CAT/A2.dwg"), {});
  // The last S of the slot, in place of N, makes the insertion leave its pieces instead of a
  // reference. Its rotation is fixed at 0, so the script answers with a point and no angle.
  const ScriptRun r = run("TRLVCATBLOCK\n> click 1022\n> click 6\n1,1\n");
  EXPECT_EQ(r.inserts, "LINE 1\n") << "the exploded line, untagged: " << r.transcript;
}

TEST_F(CatalogueCommandTest, MultipleInsertsOnTheFloorLayerUntilEnterAndRestoresTheLayerAndElevation) {
  // A0 is the slot selected when the dialog opens, and its rotation and scale are fixed, so each
  // insertion takes one point. The first run ends with Enter and the second with a cancel: both
  // keep the insertions already made. The points get z 300 from the floor, not the 5 set as
  // elevation.
  const ScriptRun r =
      run("TRLVSETVAR\nSQPAV\n300\n-LAYER\nMake\nMINE\n\nSETVAR\nELEVATION\n5\n"
          "TRLVCATBLOCK\n> check 1111\n> click 1118\n1,1\n2,2\n\n"
          "TRLVCATBLOCK\n> check 1111\n> click 1118\n3,3\n4,4\n*cancel*\n"
          "SETVAR\nCLAYER\n\nSETVAR\nELEVATION\n\n");
  EXPECT_EQ(r.inserts,
            "A0 TRLVKEYLAYER$300 (1,1,300) 2,2,2 - []\n"
            "A0 TRLVKEYLAYER$300 (2,2,300) 2,2,2 - []\n"
            "A0 TRLVKEYLAYER$300 (3,3,300) 2,2,2 - []\n"
            "A0 TRLVKEYLAYER$300 (4,4,300) 2,2,2 - []\n")
      << r.transcript;
  // The dialog shows the key with the floor's suffix; KEYLAYER takes the key's place only in the
  // layer of the insertions.
  expectShown(r.transcript, "1041 edit \"TRLVK$300\"");
  expectShown(r.transcript, "CLAYER, or . for none <\"MINE\">");
  expectShown(r.transcript, "ELEVATION <5");
  // The first run defines the block; of the second, which asks to redefine it, only the
  // first insertion does.
  const std::string message = "Block \"A0\" redefined";
  const std::size_t redefined = r.transcript.find(message);
  EXPECT_GT(redefined, r.transcript.rfind("Command: TRLVCATBLOCK")) << r.transcript;
  EXPECT_EQ(r.transcript.find(message, redefined + message.size()), std::string::npos) << r.transcript;
}

TEST_F(CatalogueCommandTest, AnExistingDrawingIsReplacedOnlyWhenConfirmedAndWritten) {
  const std::string old = trlvhost::test::readFile(folder.file("CAT/A0.dwg"));
  const char* redefine = "LINE\n0,0\n10,0\n\nTRLVCATBLOCK\n> click 1115\n> click 1115\n5,0\n\n0,0\n> ok\n";
  // Declining is a normal end of the command, so this script goes through run, while the drawing
  // that cannot be written makes the run itself fail.
  const ScriptRun no = run(std::string(redefine) + "> msgbox no\n> cancel\n");
  expectShown(no.transcript, "Sure that you want replace an existing block?");
  EXPECT_EQ(trlvhost::test::readFile(folder.file("CAT/A0.dwg")), old);
  // A folder where the new drawing would be written: WBLOCK cannot write it.
  std::filesystem::create_directories(folder.file("CAT/A0=new.dwg/kept"));
  // The folder kept inside makes the blocking folder non-empty, so a plain remove cannot clear it
  // out of the way.
  const ScriptRun failed = runFailing(std::string(redefine) + "> msgbox yes\n> cancel\n");
  expectShown(failed.transcript, "A0=new.dwg\" is a folder: no drawing is written there.");
  expectShown(failed.transcript, "The drawing " + folder.file("CAT/A0.dwg") + " cannot be written");
  EXPECT_EQ(trlvhost::test::readFile(folder.file("CAT/A0.dwg")), old);
  EXPECT_EQ(failed.inserts, "LINE 1\n") << "the objects stay";
  // The slot keeps its name; the values OK wrote stay, as the dialog formats them.
  EXPECT_EQ(library().substr(0, library().find("A1=")),
            "[CATALOG]\r\n#=A\r\nA0=K,0.000000,2.000000,2.000000,2.000000,N,\"Desk\"1\r\n");
}

TEST_F(CatalogueCommandTest, TheSlotDialogRefusesWhatItCannotWrite) {
  struct Case {
    const char* name;
    const char* actions;
    const char* message;
  };
  const Case cases[] = {
      {"a zero scale", "> click 1120\n> set 105 0\n", "Scale factors must be greater than zero"},
      // The field's exchange refuses numbers that are not finite, as it refuses other texts.
      {"a scale that is not a number", "> click 1120\n> set 1121 nan\n", "Please enter a number."},
      {"an infinite scale", "> click 1120\n> set 105 -inf\n", "Please enter a number."},
      {"an angle too large for a real", "> set 106 1e400\n", "Please enter a number."},
      {"an invalid layer", "> set 107 bad?layer\n", "Layer name is not valid"},
      {"an empty name", "> set 1128 \n", "Block name is not valid"},
      {"a separator in the name", "> set 1128 a\\b\n", "Block name is not valid"},
      {"a path in the name", "> set 1128 ..\\x\n", "Block name is not valid"},
      {"an equal sign in the name", "> set 1128 a=b\n", "Block name is not valid"},
      {"a quote in the description", "> set 1129 a \"b\" c\n", "Description is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused OK leaves the slot dialog open: after the message box, the first cancel closes
    // that dialog and the second the library dialog.
    const ScriptRun r = run(std::string("TRLVCATBLOCK\n> click 1115\n") + c.actions +
                            "> ok\n> msgbox ok\n> cancel\n> cancel\n");
    expectShown(r.transcript, c.message);
    EXPECT_EQ(library(), libraryText());
  }
}

// A group's name is the stem of its slot names, as D gives D0 to D19, so it is held to the same
// characters. The comparison with existing groups ignores case: a collides with A.
TEST_F(CatalogueCommandTest, GroupNamesThatCannotBeSlotNamesOrAreUsedAreRefused) {
  struct Case {
    const char* name;
    const char* actions;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "> set 1114 \n> click 1108\n", "Group name cannot be empty"},
      {"used, in another case", "> set 1114 a\n> click 1109\n", "The group name already exists"},
      {"a path", "> set 1114 ../x\n> click 1108\n", "Group name is not valid"},
      {"an equal sign", "> set 1114 x=y\n> click 1109\n", "Group name is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One cancel is enough here, since the slot dialog was never opened.
    const ScriptRun r = run(std::string("TRLVCATBLOCK\n") + c.actions + "> msgbox ok\n> cancel\n");
    expectShown(r.transcript, c.message);
    EXPECT_EQ(library(), libraryText());
  }
}

TEST_F(CatalogueCommandTest, ALayerChosenInItsDialogIsTheLayerOfTheInsertion) {
  writeLibraryDrawing(folder.file("CAT/A1.dwg"), {});
  // Layer 0 is made current again after MINE is created, so MINE in the result can only come from
  // the dialog. The last 0 answers the rotation, which A1 leaves open.
  const ScriptRun r =
      run("-LAYER\nMake\nMINE\nSet\n0\n\n"
          "TRLVCATBLOCK\n> click 1021\n> click 1112\n> select 1131 MINE\n> ok\n> click 6\n1,1\n0\n");
  expectShown(r.transcript, "[dialog 218 \"Layer in the drawing\"]");
  EXPECT_EQ(r.inserts, "A1 MINE (1,1,0) 1,1,1 - []\n") << r.transcript;
}

TEST_F(CatalogueCommandTest, AMissingOrUnreadableLibraryEndsTheCommandWritingNothing) {
  struct Case {
    const char* name;
    const char* file;  // null: no catalog.ini
    const char* shown;
  };
  const Case cases[] = {
      {"no file", nullptr, "The file CATALOG.INI is missing"},
      {"a short group", "[CATALOG]\r\n#=A\r\nA0=?,?,R,R,R,N,\"\"\r\n", "\nError reading the groups"},
      {"no header", "#=A\r\n", "\nError reading the groups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file first clears what SetUp or the previous case wrote, so that the case
    // without a file really has none.
    std::filesystem::remove(folder.file("CAT/catalog.ini"));
    if (c.file != nullptr) folder.write("CAT/catalog.ini", c.file);
    // The command could not do its work: the run fails.
    const ScriptRun r = runFailing("TRLVCATBLOCK\n");
    expectShown(r.transcript, c.shown);
    EXPECT_EQ(r.transcript.find("[dialog 214"), std::string::npos);
    // A file that cannot be read is left as it is: the short group is not filled up to twenty
    // slots.
    if (c.file != nullptr) {
      EXPECT_EQ(library(), c.file);
    }
  }
}

}  // namespace
}  // namespace trlv::test
