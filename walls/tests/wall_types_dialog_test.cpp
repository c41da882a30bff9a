// DEFMXT played through the dialog driver: the tree of wall types, New, Modify, Copy and
// Remove at each level, label editing, the checks of "Wall definition", and what OK and
// Cancel leave in the configuration folder.
#include <gtest/gtest.h>

#include "core/commands/command_handlers.h"
#include "wall_types_fixture.h"
#include "walls/types/mxt_format.h"
#include "walls/types/wall_type_dialog.h"

namespace trlv::test {
namespace {

// The dialog tests put type files in the support folder, queue the user's actions as script lines,
// run the command and then judge what was left behind. Evidence comes from three places: types
// loaded afresh from the folder, the raw text of files, and the transcript for messages. Rows are
// addressed by their current position, so an action that adds or removes a row changes what later
// numbers in the same script mean. A last test calls the file name check directly, without a
// dialog.
class WallTypesDialogTest : public WallTypesTest {
 protected:
  // Runs DEFMXT with the lines, then reads back the folder's types.
  CListMuri run(const std::vector<std::string>& lines) {
    // The whole script is queued before the command starts, because cmd_DEFMXT returns only once
    // its modal dialog has ended. The lines must therefore include the answer to each message and
    // the closing OK or Cancel.
    for (const std::string& line : lines) script.line(line);
    cmd_DEFMXT();
    // A new list filled from disk, so the expectations see what was written and not what the
    // dialog held in memory.
    CListMuri types;
    types.loadWallTypes();
    return types;
  }
  std::vector<std::string> buildUp(CListMuri& types, const std::string& type, int scale) {
    CMuro* found = types.findByDescription(type);
    // A type read from a header alone has null scales, so it is reported like a missing type.
    // Returning a marker text instead of dereferencing null lets the comparison fail with a
    // readable value.
    if (found == nullptr || !found->scales) return {"no type " + type};
    CScala* buildUp = found->scales->findScale(scale);
    return buildUp != nullptr ? materials(buildUp->layers) : std::vector<std::string>{"no scale"};
  }
};

// Needs a type with at least one build-up, since the scales pointer is dereferenced unchecked. The
// order is that of the list, so the tests check placement as well as content.
std::vector<int> scalesOf(const CMuro& type) {
  std::vector<int> scales;
  for (const CScala& s : type.scales->scales()) scales.push_back(s.scale);
  return scales;
}

// Tree rows of the masonry type: 0 "Masonry 30", 1 "50", 2 "Plaster", 3 "Brick", 4 "100", 5 "Brick".

TEST_F(WallTypesDialogTest, NewOnAnEmptyTreeGivesATypeWithBuildUp100AndLayerWall) {
  remove((support() / "trlvDconfig.cfg").c_str());
  write("trlvDconfig.cfg", "");
  // With no row to select, New starts at the type level and opens dialog 153. The first message
  // must be answered before the tree can be used, the last one after OK.
  CListMuri types = run({"> msgbox ok", "> click 1002", "> 153 set 1001 brick", "> 153 set 1005 Brick wall", "> 153 ok",
                         "> ok", "> msgbox ok"});
  EXPECT_TRUE(shown("Didn't found any MXT file"));
  ASSERT_TRUE(exists("brick.mxt"));
  EXPECT_EQ(buildUp(types, "Brick wall", 100), std::vector<std::string>{"Wall"});
  // Colour 2 and priority 0 stand in the header. The two empty lines after 1.000000 are the
  // layer's thickness and drawing layer, which must be present because the reader takes layers
  // five lines at a time.
  EXPECT_EQ(read("brick.mxt"), "Brick wall\nbrick\n2\n0\n2DWALLS\nSTRATIFICAZIONE100\nWall\n0\n1.000000\n\n\n"
                               "ENDSTRATIFICAZIONE100\n");
}

TEST_F(WallTypesDialogTest, CopiesKeepTheLayerOrderAndTakeTheNextFreeScale) {
  write("masonry30.mxt", kMasonry);
  // The type is copied between the two build-up copies, so its copy is expected to carry 50 and
  // 51. It gets a file name of its own because two types may not share one.
  CListMuri types = run({"> select 1021 1", "> click 1006",              // 50 -> 51
                         "> select 1021 0", "> click 1006", "> 153 set 1001 masonry31", "> 153 ok",
                         "> select 1021 \"50\"", "> click 1006", "> ok"});  // 50 -> 52 (51 is taken)
  EXPECT_EQ(buildUp(types, "Masonry 30", 51), (std::vector<std::string>{"Plaster", "Brick"}));
  EXPECT_EQ(buildUp(types, "Masonry 30", 52), (std::vector<std::string>{"Plaster", "Brick"}));
  EXPECT_EQ(buildUp(types, "Masonry 30 Copy", 50), (std::vector<std::string>{"Plaster", "Brick"}));
  EXPECT_EQ(buildUp(types, "Masonry 30 Copy", 51), (std::vector<std::string>{"Plaster", "Brick"}));
  CMuro* copy = types.findByDescription("Masonry 30 Copy");
  ASSERT_NE(copy, nullptr);
  const CListStrati& layers = copy->scales->findScale(50)->layers;
  // A layer's id is its position, counted from 1, times 65536 plus the level: the first layer has
  // 65536 + kLayerLevel, the second 131072 + kLayerLevel.
  EXPECT_EQ(layers.layers().front().id, 65536 + kLayerLevel);
  EXPECT_EQ(layers.layers().back().id, 2 * 65536 + kLayerLevel);
}

TEST_F(WallTypesDialogTest, RemovingALastLayerOrBuildUpCascades) {
  struct Case {
    std::vector<std::string> lines;
    bool typeKept;
    std::vector<int> scales;
  };
  // The third case removes row 4 before row 1, so the first removal does not shift the row the
  // second one needs. With both build-ups gone, the type and its file must go too.
  const Case cases[] = {
      {{"> select 1021 5", "> click 1007"}, true, {50}},                // the only layer of 100
      {{"> select 1021 3", "> click 1007"}, true, {50, 100}},           // one of two layers
      {{"> select 1021 4", "> click 1007", "> select 1021 1", "> click 1007"}, false, {}},
      {{"> select 1021 0", "> click 1007"}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " " + std::to_string(c.lines.size()));
    // Written again for each case, because the case before may have changed or deleted the file.
    write("masonry30.mxt", kMasonry);
    std::vector<std::string> lines = c.lines;
    lines.push_back("> ok");
    CListMuri types = run(lines);
    CMuro* type = types.findByDescription("Masonry 30");
    EXPECT_EQ(type != nullptr, c.typeKept);
    EXPECT_EQ(exists("masonry30.mxt"), c.typeKept);
    if (type == nullptr) continue;
    EXPECT_EQ(scalesOf(*type), c.scales);
  }
}

TEST_F(WallTypesDialogTest, LabelsRenameAndRescaleAndRefuseTwins) {
  write("masonry30.mxt", kMasonry);
  // Five header lines alone are a valid type without build-ups, so Partition adds a single row to
  // the tree.
  write("partition.mxt", "Partition\npartition\n1\n0\n2DWALLS\n");
  // Rows: 0 "Masonry 30" .. 5, 6 "Partition".
  CListMuri types = run({"> select 1021 6", "> label 1021 Masonry 30", "> msgbox ok",  // refused
                         "> select 1021 6", "> label 1021 Partition",           // unchanged: no message
                         "> select 1021 1", "> label 1021 100", "> msgbox ok",         // refused
                         "> select 1021 1", "> label 1021 20",                   // 50 becomes 20
                         "> select 1021 2", "> label 1021 Render",               // Plaster becomes Render
                         "> select 1021 4", "> click 1002", "> label 1021",      // cancelled: deleted
                         "> select 1021 4", "> click 1002", "> label 1021 20", "> msgbox ok",  // twin: deleted
                         "> select 1021 4", "> click 1002", "> label 1021 200",
                         "> ok"});
  EXPECT_TRUE(shown("The wall Masonry 30 already exists"));
  EXPECT_TRUE(shown("The scale 100 already exists"));
  // The collision is with the build-up relabelled from 50 to 20 earlier in this script, so the
  // check must use current scales and not those loaded from the file.
  EXPECT_TRUE(shown("The scale 20 already exists"));
  EXPECT_NE(types.findByDescription("Partition"), nullptr);
  EXPECT_EQ(buildUp(types, "Masonry 30", 20), (std::vector<std::string>{"Render", "Brick"}));
  EXPECT_EQ(buildUp(types, "Masonry 30", 200), std::vector<std::string>{"Wall"});
  // Three build-ups were started with New, but the cancelled one and the twin leave nothing
  // behind; 200 alone is added.
  EXPECT_EQ(scalesOf(*types.findByDescription("Masonry 30")), (std::vector<int>{20, 100, 200}));
}

TEST_F(WallTypesDialogTest, NewAndModifiedLayersGoWhereTheyAreAsked) {
  write("masonry30.mxt", kMasonry);
  // Inserting Insulation before Brick moves Brick from row 3 to row 4, hence the selection by text
  // next. Plaster stays at row 2, as both insertions come below it.
  CListMuri types = run({"> select 1021 3", "> click 1002", "> 154 set 1022 Insulation", "> 154 ok",  // before Brick
                         "> select 1021 \"Brick\"", "> check 1012", "> click 1002", "> 154 set 1022 Render",
                         "> 154 set 1026 0.25", "> 154 ok",                                          // after Brick
                         "> select 1021 2", "> click 1003", "> 154 set 1022 Stucco", "> 154 ok", "> ok"});
  EXPECT_EQ(buildUp(types, "Masonry 30", 50), (std::vector<std::string>{"Stucco", "Insulation", "Brick", "Render"}));
  EXPECT_DOUBLE_EQ(types.findByDescription("Masonry 30")->scales->findScale(50)->layers.layers().back().hatchScale,
                   0.25);
}

TEST_F(WallTypesDialogTest, WallDefinitionRefusesBadAndTakenNamesAndStaysOpen) {
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  // PARTITION is refused although the file is partition.mxt, so file names are compared without
  // regard to case.
  const Case cases[] = {
      {"1001", "../outside", "The file name ../outside is not valid"},
      {"1001", "sub/name", "The file name sub/name is not valid"},
      {"1001", "C:name", "The file name C:name is not valid"},
      {"1001", "..", "The file name .. is not valid"},
      {"1001", "PARTITION", "The file name PARTITION is used by another wall"},
      {"1005", "Partition", "The wall Partition already exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write("masonry30.mxt", kMasonry);
    write("partition.mxt", "Partition\npartition\n1\n0\n2DWALLS\n");
    // The line that cancels 153 has a dialog to act on only if the refusal left it open; the final
    // OK then closes the tree.
    CListMuri types = run({"> select 1021 0", "> click 1003", std::string("> 153 set ") + c.field + " " + c.text,
                           "> 153 ok", "> msgbox ok", "> 153 cancel", "> ok"});
    EXPECT_TRUE(shown(c.message)) << transcriptText();
    EXPECT_TRUE(shown("[dialog 153 ended: Cancel]"));
    // The fixture writes hatch scales with six decimals, as formatMxt does, so an unchanged type
    // compares equal even if its file is written again.
    EXPECT_EQ(read("masonry30.mxt"), kMasonry);
    // This is where "../outside" would land if it were joined to the support folder.
    EXPECT_FALSE(std::filesystem::exists(support().parent_path() / "outside.mxt"));
    EXPECT_EQ(types.size(), 2u);
  }
}

TEST_F(WallTypesDialogTest, ModifyRenamesTheTypeAndItsFile) {
  write("masonry30.mxt", kMasonry);
  CListMuri types = run({"> select 1021 0", "> click 1003", "> 153 set 1001 masonry", "> 153 set 1005 Masonry",
                         "> 153 set 1091 7", "> 153 click 1009", "> aci set 1000 30", "> aci ok", "> 153 ok", "> ok"});
  ASSERT_TRUE(exists("masonry.mxt"));
  // After the rename, the old name is still present with the extension mxk.
  EXPECT_TRUE(exists("masonry30.mxk"));
  CMuro* type = types.findByDescription("Masonry");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->priority, 7);
  EXPECT_EQ(type->colour, 30);
  EXPECT_EQ(buildUp(types, "Masonry", 100), std::vector<std::string>{"Brick"});
}

TEST_F(WallTypesDialogTest, CancelWritesNothing) {
  write("masonry30.mxt", kMasonry);
  // Removing the only type empties the tree, so New then creates a type. Both a deletion and an
  // addition are pending when Cancel comes.
  run({"> select 1021 0", "> click 1007", "> click 1002", "> 153 set 1001 other", "> 153 set 1005 Other",
       "> 153 ok", "> cancel"});
  EXPECT_EQ(read("masonry30.mxt"), kMasonry);
  EXPECT_FALSE(exists("other.mxt"));
  // No mxk file either: Cancel must not even begin replacing files.
  EXPECT_FALSE(exists("masonry30.mxk"));
}

TEST(PlainFileNames, OnlyANameInTheFolderIsPlain) {
  // Dots inside a name are accepted, and so is the empty name; a caller that needs a name must
  // test for that itself.
  for (const char* name : {"brick", "brick.wall", "a..b", "", "Muro 30"}) EXPECT_TRUE(isPlainFileName(name)) << name;
  // Refused are the two names made of dots alone and names with a slash, backslash or colon,
  // whatever the platform's own separator.
  for (const char* name : {".", "..", "../x", "a/b", "a\\b", "C:x", "/abs"}) EXPECT_FALSE(isPlainFileName(name)) << name;
}

}  // namespace
}  // namespace trlv::test
