// WRLMAT through the shell: the sliders and the colour button change the selected layer rows
// only, OK writes LAYERVRML.DEF and the headlight switch that the next WRLOUT reads, Cancel
// writes neither, and a table without rows.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

constexpr const char* kTable = "**WALLS,\n3DWALLS,2,3,4,3254845184\n3DROOF,1,1,1,0\n";

struct Edited {
  std::string transcript;
  std::string table;  // LAYERVRML.DEF after the run
  std::string world;  // the world WRLOUT wrote after the dialog
};

// Runs WRLMAT with the dialog lines, then WRLOUT, on a support folder holding table.
Edited editMaterials(const std::string& table, const std::string& dialogLines) {
  TempFolder folder;
  folder.write("LAYERVRML.DEF", table);
  const std::string world = folder.file("after.wrl");
  const auto run = trlvhost::test::runShellScript(
      "TRLVWRLMAT\n" + dialogLines + "TRLVWRLOUT\n" + world + "\n\n",
      {"--config", folder.file("config"), "--support", folder.path()});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, trlvhost::test::readFile(folder.file("LAYERVRML.DEF")), trlvhost::test::readFile(world)};
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(VrmlMaterialsDialog, OpensOnTheFirstRowAndPaintsTheRows) {
  const Edited run = editMaterials(kTable, "> cancel\n");
  // The header row paints its name alone; a layer row its colour in a black frame and its
  // tenths; the sliders stand at the first row's values.
  const char* shown[] = {
      "[dialog 319 \"WRLOUT Materials\"]",
      "| Layer | Specular color | Ambient Int. | Shininess | Transparency |",
      "* 0 | **WALLS | 0 | 0 | 0 | 0 | paints: fill (0,20)-(295,36) #0078D7; focus (0,20)-(295,36); "
      "text (2,20)-(80,36) \"**WALLS\" #FFFFFF\n",
      "1 | 3DWALLS | 3254845184 | 2 | 3 | 4 | paints: fill (0,36)-(295,52) #FFFFFF; text (2,36)-(80,52) "
      "\"3DWALLS\" #000000; fill (80,36)-(145,52) #000000; fill (81,37)-(144,51) #00FF00; text (145,36)-(195,52) "
      "\"2\" #000000; text (195,36)-(245,52) \"3\" #000000; text (245,36)-(295,52) \"4\" #000000\n",
      "1387 slider 0 in 0..10\n",
  };
  for (const char* line : shown) EXPECT_TRUE(has(run.transcript, line)) << line << "\n" << run.transcript;
  EXPECT_EQ(run.table, kTable);
}

TEST(VrmlMaterialsDialog, SlidersAndColourChangeOnlyTheSelectedLayerRows) {
  struct Case {
    const char* lines;
    const char* table;
  };
  const Case cases[] = {
      {"> select 1001 0 1\n> set 1388 7\n> ok\n", "**WALLS,\n3DWALLS,2,7,4,3254845184\n3DROOF,1,1,1,0\n"},
      {"> select 1001 1 2\n> set 1387 9\n> set 1389 0\n> ok\n", "**WALLS,\n3DWALLS,9,3,0,3254845184\n3DROOF,9,1,0,0\n"},
      {"> select 1001 0 2\n> click 8\n> set 1000 10,20,30\n> ok\n> ok\n",
       "**WALLS,\n3DWALLS,2,3,4,3254845184\n3DROOF,1,1,1,3255440414\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const Edited run = editMaterials(kTable, c.lines);
    EXPECT_EQ(run.table, c.table) << run.transcript;
  }
}

TEST(VrmlMaterialsDialog, OkWritesTheHeadlightThatTheNextWorldSays) {
  for (const auto& [lines, headlight] : {std::pair{"> check 1391\n> ok\n", "headlight TRUE"},
                                         std::pair{"> uncheck 1391\n> ok\n", "headlight FALSE"}}) {
    SCOPED_TRACE(lines);
    const Edited run = editMaterials(kTable, lines);
    EXPECT_TRUE(has(run.world, std::string(headlight) + "\n")) << run.world;
  }
}

TEST(VrmlMaterialsDialog, CancelLeavesTheTableAndTheHeadlight) {
  const Edited checked = editMaterials(kTable, "> select 1001 1\n> set 1388 7\n> check 1391\n> cancel\n");
  const Edited unchecked = editMaterials(kTable, "> select 1001 1\n> set 1388 7\n> uncheck 1391\n> cancel\n");
  EXPECT_EQ(checked.table, kTable);
  EXPECT_EQ(unchecked.table, kTable);
  const bool before = has(checked.world, "headlight TRUE");
  EXPECT_EQ(has(unchecked.world, "headlight TRUE"), before) << "the headlight the drawing had";
}

// The sliders start at 0 and nothing can be changed.
TEST(VrmlMaterialsDialog, ATableWithoutRows) {
  const Edited empty = editMaterials("", "> ok\n");
  EXPECT_TRUE(has(empty.transcript, "8 button \"&Specular color\" (disabled)")) << empty.transcript;
  EXPECT_EQ(empty.table, "");
}

}  // namespace
