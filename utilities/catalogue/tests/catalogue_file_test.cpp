// catalog.ini read and written back: the writer's format byte for byte, a group name cut at
// its first blank, the current-floor mark, drawings present or deleted, and the files that
// leave the library empty.
#include "utilities/catalogue/catalogue_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv {
namespace {

// A group's slot lines as "&Add" makes them.
std::string newGroupLines(const std::string& name) {
  // Checks the reader and writer of catalog.ini with real files in a temporary folder. The tests
  // start from complete default groups, change single lines in them and send the text through the
  // fixture's helpers, then compare bytes or fields. The read helper expects success even for a
  // text that yields no library, so the tests of bad files look for a null list and not for a
  // failed call. Path joining and the name rules are checked on plain strings.
  std::string text = "#=" + name + "\r\n";
  // Keys are the group's name and the index with nothing between: group A runs from A0 to A19.
  for (int i = 0; i < kCatalogueSlots; ++i) text += name + std::to_string(i) + "=?,?,R,R,R,N,\"\"\r\n";
  return text;
}

class CatalogueFileTest : public trlvhost::test::HostFixture {
 protected:
  // The folder that receives catalog.ini is also the one passed for the drawings, so a test can
  // place a .dwg beside it.
  CatalogueList read(const std::string& text) {
    const std::string path = folder.write("catalog.ini", text);
    CatalogueList library;
    EXPECT_TRUE(ReadCatalog(library, folder.path(), path));
    return library;
  }
  std::string writtenBack(const std::string& text) {
    CatalogueList library = read(text);
    // This is the path read has just used, so the writer replaces the input file and the result is
    // read from there.
    const std::string path = folder.file("catalog.ini");
    EXPECT_TRUE(WriteCatalog(path, library.get()));
    return trlvhost::test::readFile(path);
  }
  // Each test runs on a fixture object of its own, so no file is left over from another test.
  trlvhost::test::TempFolder folder;
};

TEST_F(CatalogueFileTest, AFileOfTheWritersFormatIsWrittenBackByteForByte) {
  std::string text = "[CATALOG]\r\n" + newGroupLines("A") + newGroupLines("Doors");
  // Every kind of field: a key, an angle, numbers, explode, a description, the floor mark.
  const std::string plain = "A3=?,?,R,R,R,N,\"\"\r\n";
  // Sets every field of one slot to something other than its default, with a comma inside the
  // quotes that must not split the description.
  text.replace(text.find(plain), plain.size(),
               "A3=K,90.000000,2.500000,2.500000,1.000000,S,\"Desk, oak\"1\r\n");
  EXPECT_EQ(writtenBack(text), text);
  // A group made in memory must give the same text as the helper, which ties the helper to the
  // program's own defaults.
  EXPECT_EQ(catalogueText(newCatalogueGroup("D").get()), "[CATALOG]\r\n" + newGroupLines("D"));
}

// What the reader passes over stays while its slot or group is unchanged: a note after a
// group's name, the word an explode letter starts, text after the description.
TEST_F(CatalogueFileTest, LinesOfUnchangedSlotsAndGroupsAreWrittenBackAsTheyWere) {
  std::string text = "[CATALOG]\r\n" + newGroupLines("A");
  // The 5 is the length of "#=A" with its line end.
  text.replace(text.find("#=A\r\n"), 5, "#=A kitchen blocks\r\n");
  // Two slots get the same unusual line: A4 is changed below, while A3 shows that its neighbour is
  // left alone.
  for (const char* slot : {"A3", "A4"}) {
    const std::string plain = std::string(slot) + "=?,?,R,R,R,N,\"\"\r\n";
    text.replace(text.find(plain), plain.size(), std::string(slot) + "=K,!,S,S,S,Suppress,\"Desk\" spare\r\n");
  }
  EXPECT_EQ(writtenBack(text), text);
  CatalogueList library = read(text);
  // One changed field is enough to have the whole line built anew from the fields: "Suppress"
  // shrinks to S and the text after the description goes.
  library->slots[4].layer = "L";
  const std::string path = folder.file("catalog.ini");
  ASSERT_TRUE(WriteCatalog(path, library.get()));
  std::string expected = text;
  // The length replaced stops before the line end, which therefore stays in the expected text.
  expected.replace(expected.find("A4="), std::string("A4=K,!,S,S,S,Suppress,\"Desk\" spare").size(),
                   "A4=L,!,S,S,S,S,\"Desk\"");
  EXPECT_EQ(trlvhost::test::readFile(path), expected);
}

TEST_F(CatalogueFileTest, SlotsReadAsTheirLinesSay) {
  // An empty file will do, as the test is about the drawing's presence and not its content. It has
  // to exist before the text is read.
  folder.write("A1.dwg", "");
  // The heading is in lower case here, so this also shows that its case does not matter.
  std::string text = "[catalog]\r\n" + newGroupLines("A");
  const std::string plain = "A3=?,?,R,R,R,N,\"\"\r\n";
  text.replace(text.find(plain), plain.size(), "A3=K,!,S,S,S,Suppress,\"Desk\"1\r\n");
  CatalogueList library = read(text);
  ASSERT_NE(library, nullptr);
  const CatalogueSlot& slot = library->slots[3];
  EXPECT_EQ(slot.layer, "K");
  EXPECT_EQ(slot.rotation, "!");
  // Joining the three factors checks them in one comparison.
  EXPECT_EQ(slot.scaleX + slot.scaleY + slot.scaleZ, "SSS");
  EXPECT_EQ(slot.explode, 'S');
  EXPECT_EQ(slot.description, "Desk");
  EXPECT_TRUE(slot.currentFloor);
  // Slot 2 has no 1 after its description, so the mark must not spread from slot 3.
  EXPECT_FALSE(library->slots[2].currentFloor);
  EXPECT_TRUE(library->slots[1].drawingPresent);
  std::filesystem::remove(folder.file("A1.dwg"));
  // The same text now gives another answer, so presence comes from the folder at each reading and
  // not from the file.
  EXPECT_FALSE(read(text)->slots[1].drawingPresent) << "a drawing deleted outside the program";
}

TEST_F(CatalogueFileTest, AGroupNameIsReadUpToItsFirstBlank) {
  CatalogueList library = newCatalogueGroup("Front doors");
  const std::string path = folder.file("catalog.ini");
  ASSERT_TRUE(WriteCatalog(path, library.get()));
  // The full name does reach the file, so the cut seen below is the reader's doing.
  EXPECT_NE(trlvhost::test::readFile(path).find("#=Front doors\r\n"), std::string::npos);
  CatalogueList back;
  ASSERT_TRUE(ReadCatalog(back, folder.path(), path));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, "Front");
  // A slot's key keeps its blank, so the drawings of the group are still found under their full
  // names.
  EXPECT_EQ(back->slots[19].name, "Front doors19");
}

TEST_F(CatalogueFileTest, ABadLineOrAShortGroupEmptiesTheLibrary) {
  const std::string good = "[CATALOG]\r\n" + newGroupLines("A") + newGroupLines("B");
  // The line to be spoiled is in the second group, so a null list shows that the complete group A
  // before it is dropped as well.
  const std::string plain = "B7=?,?,R,R,R,N,\"\"\r\n";
  struct Case {
    const char* name;
    std::string line;  // replaces slot B7; empty drops it
  };
  const Case cases[] = {
      {"19 slots", ""},
      {"no equal sign", "B7?,?,R,R,R,N,\"\"\r\n"},
      {"an empty name", "=?,?,R,R,R,N,\"\"\r\n"},
      {"six fields", "B7=?,?,R,R,R,\"\"\r\n"},
      {"an empty field", "B7=?,,R,R,R,N,\"\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so only one line is wrong at a time.
    std::string text = good;
    text.replace(text.find(plain), plain.size(), c.line);
    EXPECT_EQ(read(text), nullptr);
  }
  EXPECT_EQ(read(newGroupLines("A")), nullptr) << "no [CATALOG] line";
  // The unspoiled text must load as exactly two groups; without this, the null results above could
  // have come from a fault in the base text.
  CatalogueList library = read(good);
  ASSERT_NE(library, nullptr);
  ASSERT_NE(library->next, nullptr);
  EXPECT_EQ(library->next->next, nullptr);
}

TEST_F(CatalogueFileTest, NamesThatCannotBeFileNamesOrSlotKeysAreRefused) {
  struct Case {
    const char* name;
    bool valid;
  };
  // The refused characters either lead to another folder, as slashes do, or have a meaning in a
  // slot's line: the equal sign ends the key, the comma parts the fields and the quote encloses
  // the description.
  const Case cases[] = {
      {"Doors", true}, {"Front doors", true}, {"", false},    {"..\\x", false}, {"a\\b", false},
      {"a/b", false},  {"a=b", false},        {"a,b", false}, {"a\"b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidCatalogueName(c.name), c.valid) << c.name;
  // A quote inside would end the description early, while a comma between the quotes does no harm.
  EXPECT_FALSE(isValidCatalogueDescription("a \"quoted\" desk"));
  EXPECT_TRUE(isValidCatalogueDescription("Desk, oak"));
}

TEST_F(CatalogueFileTest, AFileInAMissingFolderIsNotWritten) {
  CatalogueList library = newCatalogueGroup("A");
  EXPECT_FALSE(WriteCatalog(folder.file("missing/catalog.ini"), library.get()));
  // The writer must not create the folder on its way to failing.
  EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

TEST(CatalogueFolder, FilesAreJoinedWithTheFoldersOwnSeparator) {
  // The folder's own slashes decide the separator, whatever the system, and one already at the end
  // is not doubled.
  EXPECT_EQ(catalogueFilePath("/home/u/CAT", "catalog.ini"), "/home/u/CAT/catalog.ini");
  EXPECT_EQ(catalogueFilePath("/home/u/CAT/", "catalog.ini"), "/home/u/CAT/catalog.ini");
  EXPECT_EQ(catalogueFilePath("C:\\Tralvo\\CAT", "catalog.ini"), "C:\\Tralvo\\CAT\\catalog.ini");
  EXPECT_EQ(slotDrawingPath("C:\\Tralvo\\CAT\\", "D0"), "C:\\Tralvo\\CAT\\D0.dwg");
}

}  // namespace
}  // namespace trlv
