// Wall type files: the format read and written, the files refused, the wall layers a type
// brings, saving with backups, and the numbering of build-up layers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "wall_types_fixture.h"
#include "walls/types/mxt_format.h"
#include "walls/types/wall_types.h"

namespace trlv::test {
namespace {

// The thickness is text because it can be an expression such as "$-1.5" as well as a plain number.
CStrato layerOf(const char* material, const char* hatch, double scale, const char* thickness, const char* key) {
  CStrato layer;
  layer.material = material;
  layer.hatch = hatch;
  layer.hatchScale = scale;
  layer.thickness = thickness;
  layer.layer = key;
  return layer;
}

// The type is written, compared with the expected file text, and then loaded from the folder into
// a new list, so writer and reader are checked against the same text and not only against each
// other.
TEST_F(WallTypesTest, ATypeWithTwoBuildUpsIsWrittenAndReadBack) {
  CMuro type;
  type.description = "Masonry 30";
  type.fileName = "masonry30";
  type.storedFileName = "masonry30";
  type.colour = 3;
  type.priority = 5;
  // scales is a shared pointer, so the list has to be created before a build-up can be appended.
  type.scales = std::make_shared<CListScale>();
  CScala fifty;
  fifty.scale = 50;
  // kAtEnd needs no reference layer, hence the null position.
  fifty.layers.add(nullptr, layerOf("Plaster", "ANSI31", 0.5, "1.5", "2DPLASTER"), CListStrati::kAtEnd);
  fifty.layers.add(nullptr, layerOf("Brick", "ANSI32", 1.0, "$-1.5", "2DBRICK"), CListStrati::kAtEnd);
  // The build-up is moved into the list; fifty must not be used after this.
  type.scales->append(std::move(fifty));
  CScala hundred;
  hundred.scale = 100;
  hundred.layers.add(nullptr, layerOf("Brick", "SOLID", 2.0, "$", "2DBRICK"), CListStrati::kAtEnd);
  type.scales->append(std::move(hundred));

  ASSERT_TRUE(type.writeMxt());
  EXPECT_EQ(read("masonry30.mxt"), kMasonry);

  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  ASSERT_EQ(list.size(), 1u);
  const CMuro& back = list.types().front();
  EXPECT_EQ(back.description, "Masonry 30");
  EXPECT_EQ(back.fileName, "masonry30");
  EXPECT_EQ(back.colour, 3);
  EXPECT_EQ(back.priority, 5);
  // The test never sets a wall layer, so this is the value a new type starts with, carried through
  // the file.
  EXPECT_EQ(back.wallLayer, "2DWALLS");
  ASSERT_TRUE(back.scales);
  ASSERT_EQ(back.scales->scales().size(), 2u);
  const CScala& first = back.scales->scales().front();
  EXPECT_EQ(first.scale, 50);
  EXPECT_EQ(materials(first.layers), (std::vector<std::string>{"Plaster", "Brick"}));
  const CStrato& brick = first.layers.layers().back();
  // The number goes in the upper part of the id: the second layer gets 2 * 65536 + 4 = 131076.
  EXPECT_EQ(brick.id, 2 * 65536 + 4) << "layers are numbered in file order";
  EXPECT_EQ(brick.hatch, "ANSI32");
  EXPECT_EQ(brick.hatchScale, 1.0);
  EXPECT_EQ(brick.thickness, "$-1.5");
  EXPECT_EQ(brick.layer, "2DBRICK");
  EXPECT_EQ(back.scales->scales().back().scale, 100);
}

// The header is five lines: description, file name, colour, priority and wall layer. A build-up
// follows as an opening keyword with its scale, five lines per layer (material, hatch, hatch
// scale, thickness, layer) and a closing keyword.
TEST_F(WallTypesTest, MalformedFilesAreRefusedOrReadAsTheFormatSays) {
  struct Case {
    const char* name;
    const char* content;
    bool accepted;
    int colour;               // when accepted
    int buildUps;             // when accepted
    const char* lastLayerKey;  // of the last build-up's last layer, when there is one
  };
  // Numbers are not all treated alike: the colour "red" is accepted and read as 2, while a hatch
  // scale of "big" or "nan" refuses the whole file. Keywords match in any case and may have a
  // space before the scale, and the last line needs no line end. A blank line after the last
  // build-up is refused, since it opens no build-up.
  const Case cases[] = {
      {"four lines", "A\na\n1\n0\n", false, 0, 0, nullptr},
      {"five lines", "A\na\n1\n0\n2DWALLS\n", true, 1, 0, nullptr},
      {"a blank line after the last build-up",
       "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nENDSTRATIFICAZIONE100\n\n", false, 0, 0, nullptr},
      {"keywords in lower case",
       "A\na\n1\n0\n2DWALLS\nstratificazione 100\nM\nH\n1\n$\nL\nendstratificazione100\n", true, 1, 1, "L"},
      {"a colour that is not a number", "A\na\nred\n0\n2DWALLS\n", true, 2, 0, nullptr},
      {"a hatch scale that is not a real",
       "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nM\nH\nbig\n$\nL\nENDSTRATIFICAZIONE100\n", false, 0, 0, nullptr},
      {"a hatch scale that is not finite",
       "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nM\nH\nnan\n$\nL\nENDSTRATIFICAZIONE100\n", false, 0, 0, nullptr},
      {"a layer cut short", "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nM\nH\n1\n", false, 0, 0, nullptr},
      {"a build-up never closed", "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nM\nH\n1\n$\nL\n", false, 0, 0, nullptr},
      {"a line that opens no build-up", "A\na\n1\n0\n2DWALLS\nBRICK\n", false, 0, 0, nullptr},
      {"a last line without a line end",
       "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE100\nM\nH\n1\n$\nKEY\r\nENDSTRATIFICAZIONE100", true, 1, 1, "KEY"},
      {"a header without a line end", "A\na\n1\n0\n2DWALLS", true, 1, 0, nullptr},
      {"a build-up without layers", "A\na\n1\n0\n2DWALLS\nSTRATIFICAZIONE50\nENDSTRATIFICAZIONE50\n", true, 1, 1,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row overwrites the same file, and the file name set on the type, without its
    // extension, is what readMxt opens.
    write("case.mxt", c.content);
    CMuro type;
    type.fileName = "case";
    ASSERT_EQ(type.readMxt(), c.accepted);
    if (!c.accepted) {
      // This matters for files that fail partway, such as the layer cut short: the build-up
      // already begun must not stay on the type.
      EXPECT_FALSE(type.scales) << "a refused file leaves no build-up";
      continue;
    }
    EXPECT_EQ(type.colour, c.colour);
    EXPECT_EQ(type.wallLayer, "2DWALLS") << "only the line end is taken off";
    // A file with only a header may leave the pointer null, which counts as no build-up. A
    // build-up without layers still counts as one.
    int buildUps = type.scales ? static_cast<int>(type.scales->scales().size()) : 0;
    EXPECT_EQ(buildUps, c.buildUps);
    if (c.lastLayerKey != nullptr) {
      EXPECT_EQ(type.scales->scales().back().scale, 100);
      // The row ending in "KEY\r\n" must give "KEY", so the carriage return belongs to the line
      // end and is taken off with it.
      EXPECT_EQ(type.scales->scales().back().layers.layers().back().layer, c.lastLayerKey);
    }
  }
}

// "bad" has three of the five header lines. It is reported by its name without the extension, and
// the good file is still loaded.
TEST_F(WallTypesTest, LoadingReportsEachRefusedFileAndGoesOn) {
  write("bad.mxt", "A\na\n1\n");
  write("good.mxt", kMasonry);
  CListMuri list;
  EXPECT_TRUE(list.loadWallTypes());
  EXPECT_TRUE(shown("[message box (OK): Error in file: bad]")) << transcriptText();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.types().front().description, "Masonry 30");

  CListMuri onlyBad;
  // Only the refused file is left, which separates the return value from the number of types
  // loaded: true with an empty list.
  std::filesystem::remove(support() / "good.mxt");
  EXPECT_TRUE(onlyBad.loadWallTypes()) << "type files exist, even though each was refused";
  EXPECT_TRUE(onlyBad.empty());
}

TEST_F(WallTypesTest, AFolderWithoutTypeFilesSaysSo) {
  CListMuri list;
  EXPECT_FALSE(list.loadWallTypes());
  EXPECT_TRUE(shown("[message box (OK): Didn't found any MXT file]")) << transcriptText();
}

// "2dwalls" differs from the existing "2DWALLS" only in case and adds nothing, while
// "2DPARTITIONS" is new and goes to the end.
TEST_F(WallTypesTest, ATypesWallLayerJoinsTheWallLayersUnlessItIsThereInAnyCase) {
  write("a.mxt", "A\na\n1\n0\n2DPARTITIONS\n");
  write("b.mxt", "B\nb\n1\n0\n2dwalls\n");
  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  EXPECT_EQ(wallLayers(), (StringArray{"2DWALLS", "2DPARTITIONS"}));
}

// Before the save the folder holds the configuration file and two type files. Both types are
// copied to .mxk, but only the one still in the list gets a new .mxt.
TEST_F(WallTypesTest, SavingKeepsBackupsAndWritesNoFileForTheGenericWall) {
  write("masonry30.mxt", kMasonry);
  write("removed.mxt", "Removed\nremoved\n1\n0\n2DWALLS\n");
  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  // This takes the type out of the list only; its file goes when the list is saved.
  list.removeAt(list.findByDescription("Removed"));
  ensureDefaultWallTypes(list);
  // The colour goes from 3 to 4, the value looked for in the header of the saved file.
  list.findByDescription("Masonry 30")->colour = 4;
  saveWallTypes(list);
  EXPECT_EQ(read("masonry30.mxk"), kMasonry);
  EXPECT_EQ(read("removed.mxk"), "Removed\nremoved\n1\n0\n2DWALLS\n");
  EXPECT_FALSE(exists("removed.mxt")) << "a removed type is left only as its backup";
  EXPECT_NE(read("masonry30.mxt").find("Masonry 30\nmasonry30\n4\n"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(support()), {}), 4)
      << "trlvDconfig.cfg, two backups and one type file: none for Generic wall";
  EXPECT_FALSE(shown("Didn't found any MXT file"));
}

// A hatch scale written "0.5" and CRLF line ends: what the writer would write otherwise.
constexpr const char* kHandWritten = "Hand\r\nhand\r\n1\r\n0\r\n2DWALLS\r\nSTRATIFICAZIONE100\r\n"
                                     "Brick\r\nSOLID\r\n0.5\r\n$\r\n2DBRICK\r\nENDSTRATIFICAZIONE100\r\n";

// Neither a backup nor a new time stamp may appear. The hand-written file is included because
// comparing its bytes with freshly formatted ones would make it look changed.
TEST_F(WallTypesTest, AnUnchangedSaveWritesNothing) {
  write("masonry30.mxt", kMasonry);
  write("hand.mxt", kHandWritten);
  // The files are dated a day back, so even a write made at once would show as a different time,
  // however coarse the clock of the file system.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  for (const char* name : {"masonry30.mxt", "hand.mxt"}) std::filesystem::last_write_time(support() / name, old);
  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  // The list now has one type more than the folder has files, and that alone must not count as a
  // change.
  CMuro unnamed;  // a type without a file name has no file to write
  unnamed.description = "Generic wall";
  list.append(unnamed);
  saveWallTypes(list);
  EXPECT_FALSE(exists("masonry30.mxk"));
  EXPECT_FALSE(exists("hand.mxk"));
  for (const char* name : {"masonry30.mxt", "hand.mxt"}) {
    EXPECT_EQ(std::filesystem::last_write_time(support() / name), old) << name << " was written";
  }
}

// One changed type is enough for the whole list to be saved, so the unchanged file gets a backup
// too. Its new file must still have the CRLF line ends and the "0.5" it was read with.
TEST_F(WallTypesTest, ASaveWritesTheTypesNotChangedWithTheirOwnBytes) {
  write("masonry30.mxt", kMasonry);
  write("hand.mxt", kHandWritten);
  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  list.findByDescription("Masonry 30")->colour = 4;
  saveWallTypes(list);
  EXPECT_EQ(read("hand.mxt"), kHandWritten);
  EXPECT_EQ(read("hand.mxk"), kHandWritten);
  EXPECT_NE(read("masonry30.mxt").find("Masonry 30\nmasonry30\n4\n"), std::string::npos);
}

// The missing type files are reported but do not stop the save. The texts also show what a new
// type starts with: colour 2, priority 0 and the wall layer "2DWALLS".
TEST_F(WallTypesTest, SavingIntoAFolderWithoutTypeFilesWritesAllAfterTheMessage) {
  CListMuri list;
  for (const char* name : {"one", "two"}) {
    CMuro type;
    type.description = name;
    type.fileName = type.storedFileName = name;
    list.append(type);
  }
  saveWallTypes(list);
  EXPECT_TRUE(shown("[message box (OK): Didn't found any MXT file]"));
  EXPECT_EQ(read("one.mxt"), "one\none\n2\n0\n2DWALLS\n");
  EXPECT_EQ(read("two.mxt"), "two\ntwo\n2\n0\n2DWALLS\n");
}

TEST_F(WallTypesTest, ATypeThatCannotBeWrittenIsReportedAndItsBackupPutBack) {
  // A folder stands where the new file is first written, so the write fails; the earlier
  // version is the backup that a previous save left.
  write("full.mxk", "Full\nfull\n1\n0\n2DWALLS\n");
  // A file cannot be opened for writing where a directory has the same name, so the failure does
  // not depend on a full disk or on access rights.
  std::filesystem::create_directory(support() / "full.mxt.new");
  CListMuri list;
  CMuro type;
  type.description = "Full";
  type.fileName = "full";
  // The colour differs from the 1 in the backup, so the content read at the end tells which
  // version is in place.
  type.colour = 9;
  list.append(type);
  saveWallTypes(list);
  EXPECT_TRUE(shown("could not be written, its earlier file is kept: full]")) << transcriptText();
  // No full.mxt existed before the save, so this text can only come from full.mxk.
  EXPECT_EQ(read("full.mxt"), "Full\nfull\n1\n0\n2DWALLS\n");
}

// After the call every type, loaded or generic, has a build-up for scale 200 at the front, made of
// two layers of half the thickness each.
TEST_F(WallTypesTest, TheDefaultTypeAndTheBuildUpsStillToBeDefined) {
  write("masonry30.mxt", kMasonry);
  CListMuri list;
  ASSERT_TRUE(list.loadWallTypes());
  ensureDefaultWallTypes(list);
  // The second call must find the generic wall already there and add neither another type nor
  // another build-up.
  ensureDefaultWallTypes(list);
  ASSERT_EQ(list.size(), 2u) << "added once";
  CMuro* generic = list.findByDescription("Generic wall");
  ASSERT_NE(generic, nullptr);
  EXPECT_EQ(generic->colour, 7);
  EXPECT_EQ(generic->wallLayer, "0");
  EXPECT_TRUE(generic->fileName.empty());
  for (const CMuro& type : list.types()) {
    SCOPED_TRACE(type.description);
    ASSERT_TRUE(type.scales);
    const CScala& first = type.scales->scales().front();
    EXPECT_EQ(first.scale, 200);
    ASSERT_EQ(first.layers.size(), 2u);
    for (const CStrato& layer : first.layers.layers()) {
      // Layers added through CListStrati get ids from 65536 + 4 upwards, so 0 sets these
      // placeholder layers apart from numbered ones.
      EXPECT_EQ(layer.id, 0);
      EXPECT_EQ(layer.thickness, "$*0.5");
      EXPECT_EQ(layer.layer, "lDaDefinire");
      EXPECT_EQ(layer.hatchScale, 0.0);
    }
  }
  // The file brings the scales 50 and 100, and the one for 200 makes three.
  EXPECT_EQ(list.findByDescription("Masonry 30")->scales->scales().size(), 3u);
}

// The number in an id comes from a counter and not from the position or the size of the list, so
// an id keeps meaning the same layer after others are removed or inserted.
TEST(WallTypeLists, LayerNumbersGrowAndAreNeverReused) {
  CListStrati layers;
  // The returned pointers serve as positions in later calls, so adding or removing other layers
  // must not move the ones already in the list.
  CStrato* first = layers.add(nullptr, layerOf("A", "0", 1, "", ""), CListStrati::kAtEnd);
  CStrato* second = layers.add(nullptr, layerOf("B", "0", 1, "", ""), CListStrati::kAtEnd);
  EXPECT_EQ(first->id, 1 * 65536 + 4);
  EXPECT_EQ(second->id, 2 * 65536 + 4);
  layers.removeAt(first);
  // With the first layer gone the list holds one, yet the new layer gets number 3. It goes before
  // "B", so the order is now C, B.
  CStrato* third = layers.add(second, layerOf("C", "0", 1, "", ""), CListStrati::kBefore);
  EXPECT_EQ(third->id, 3 * 65536 + 4);
  EXPECT_EQ(layers.findById(3 * 65536 + 4), third);
  EXPECT_EQ(layers.findById(1 * 65536 + 4), nullptr);
  EXPECT_EQ(layers.add(second, layerOf("D", "0", 1, "", ""), 7), nullptr) << "no such mode";
  EXPECT_EQ(layers.add(nullptr, layerOf("E", "0", 1, "", ""), CListStrati::kAfter), nullptr) << "no position";
  // The last number given is still 3: the two refused calls above used none up.
  EXPECT_EQ(layers.nextNumber(), 3);
  layers.add(nullptr, layerOf("F", "0", 1, "", ""), CListStrati::kAtHead);
  layers.add(second, layerOf("G", "0", 1, "", ""), CListStrati::kAfter);
  // From C, B the head insertion gives F, C, B, and adding after "B" puts G last.
  EXPECT_EQ(materials(layers), (std::vector<std::string>{"F", "C", "B", "G"}));
}

}  // namespace
}  // namespace trlv::test
