// POVMAT through the shell on material files of the test's own: what the dialog opens on,
// materials attached to the selected layer rows only, the messages of Add and Remove layer,
// rows added and removed, Export and Import acting on LAYERPOV.DEF at once, and OK writing
// the drawing's table, which ezdxf reads back from the saved drawing and the next scene
// dresses the layer's faces with, as povray renders it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "povray_run.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

constexpr const char* kLayerTable =
    "**Walls,\n3DWALLS,Brick,1.000000,2\n***Outer,\n3DWALLS_EXT,Stone,2.000000,1\n"
    "3DWALLS_PLI,Brick,1.000000,2\n**Roofs,\n3DROOF,Tiles,1.000000,2\n";
constexpr const char* kTextures =
    "**Masonry,\nBrick,Facing brick,1.000000,2\nStone,Stone blocks,3.000000,1\n**Roofs,\n"
    "Tiles,Clay tiles,0.500000,0\n";

// The drawing's rows as LAYERPOV.DEF gives them, "key|layer|texture|scale|mode": a header
// line without a mode keeps the mode of the row before it.
const std::vector<std::string> kFileRows = {
    "|**Walls||0|0",          "Walls|3DWALLS|Brick|1|2",        "|***Outer||0|2",
    "Walls%Outer|3DWALLS_EXT|Stone|2|1", "Walls%Outer|3DWALLS_PLI|Brick|1|2", "|**Roofs||0|2",
    "Roofs|3DROOF|Tiles|1|2"};

// kFileRows with some rows replaced, by index.
std::vector<std::string> fileRowsWith(const std::vector<std::pair<int, std::string>>& changes) {
  std::vector<std::string> rows = kFileRows;
  for (const auto& [index, row] : changes) rows[static_cast<std::size_t>(index)] = row;
  return rows;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Edited {
  std::string transcript;
  std::string layerFile;          // LAYERPOV.DEF after the run
  std::vector<std::string> rows;  // the saved drawing's table, as ezdxf reads it
};

class PovMaterialDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_folder.file("support"));
    std::filesystem::create_directories(m_folder.file("xdg"));
    m_folder.write("support/LAYERPOV.DEF", kLayerTable);
    m_folder.write("support/TEXTUREPOV.DEF", kTextures);
    m_folder.write("xdg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documents() + "\"\n");
  }

  std::string documents() const { return m_folder.file("Documents"); }

  // Runs the script on the drawing given (a new one when empty) and saves the drawing as
  // saved; the run must end with the status.
  Edited run(const std::string& script, const std::string& drawing = "", const std::string& saved = "drawing.dxf",
             int status = trlvhost::kExitOk) {
    std::vector<std::string> args = {"--support", m_folder.file("support"), "--config", m_folder.file("config"),
                                     "--script",  m_folder.write("povmat.scr", script), "--save",
                                     m_folder.file(saved)};
    if (!drawing.empty()) args.push_back(m_folder.file(drawing));
    const auto shell = trlvhost::test::runShell({args, "", {"XDG_CONFIG_HOME=" + m_folder.file("xdg")}});
    EXPECT_EQ(shell.exitStatus, status) << shell.err << shell.out;
    Edited result{shell.out, trlvhost::test::readFile(m_folder.file("support/LAYERPOV.DEF")), {}};
    if (status == trlvhost::kExitOk && saved.ends_with(".dxf")) {
      result.rows = linesOf(
          trlvhost::test::runEzdxfScript("views/pov/tests/data/material_table.py", {m_folder.file(saved)}).output);
    }
    return result;
  }

  TempFolder m_folder;
};

TEST_F(PovMaterialDialog, OpensUnderTheRootOnTheFirstLayerAndCancelWritesNothing) {
  const Edited opened = run("TRLVPOVMAT\n> cancel\n");
  // The header rows paint their title alone; the second line, the first layer, is selected.
  const char* shown[] = {
      "[dialog 318 \"Attach material for rendering (POV-Ray)\"]\n",
      "  1021 tree\n      \"All layers\"\n        \"Walls\"\n          \"Outer\"\n        \"Roofs\"\n",
      ("  1385 listview (7 rows) | Layer | Material | Scale |\n"
       "      0 | **Walls |  | 0.00 | paints: fill (0,20)-(226,36) #FFFFFF; text (2,20)-(80,36) \"**Walls\" #000000\n"
       "    * 1 | 3DWALLS | Facing brick | 1.00 | paints: fill (0,36)-(226,52) #0078D7; text (2,36)-(80,52) "
       "\"3DWALLS\" #FFFFFF; text (82,36)-(190,52) \"Facing brick\" #FFFFFF; text (192,36)-(226,52) \"1.00\" #FFFFFF\n"),
      "  1403 tree\n      \"All materials\"\n        \"Masonry\"\n        \"Roofs\"\n",
      ("  1002 list (5 rows)\n      0 \"**Masonry\"\n      1 \"Facing brick\"\n      2 \"Stone blocks\"\n"
       "      3 \"**Roofs\"\n      4 \"Clay tiles\"\n"),
      "  1358 picture bitmap none\n",
      "  1405 button \"Add\" (disabled)\n  1406 button \"Remove layer\" (disabled)\n",
  };
  for (const char* part : shown) EXPECT_TRUE(has(opened.transcript, part)) << part << "\n" << opened.transcript;
  EXPECT_EQ(opened.rows, kFileRows);
  EXPECT_EQ(opened.layerFile, kLayerTable);
}

// The preview of the selected layer's texture comes from the include folder's previews.
TEST_F(PovMaterialDialog, ShowsThePreviewOfTheSelectedLayersTexture) {
  const std::string include = documents() + "/POV-Ray/v3.6/include";
  std::filesystem::create_directories(include + "/trlvAnteprime");
  m_folder.write("Documents/POV-Ray/v3.6/include/vendakUser.inc", "");
  std::filesystem::copy_file(std::string(TRLV_SUPPORT_DIR) + "/trlvPovTexture/IDB_SAMPLE.bmp",
                             include + "/trlvAnteprime/_Brick.BMP");
  const Edited opened = run("TRLVPOVMAT\n> cancel\n");
  EXPECT_TRUE(has(opened.transcript, "  1358 picture bitmap _Brick.BMP\n")) << opened.transcript;
}

// A control that is off cannot be played: the script fails on it.
TEST_F(PovMaterialDialog, TheControlsFollowTheSelectedLines) {
  struct Case {
    const char* name;
    const char* lines;
    int disabled;
  };
  const Case cases[] = {
      {"several lines: no scale", "> select 1385 1 2\n> set 1386 3\n", 1386},
      {"several lines: no Remove layer", "> select 1385 3\n> select 1385 3 4\n> click 1406\n", 1406},
      {"several lines: no Add", "> select 1385 1\n> set 1404 NEW\n> select 1385 1 3\n> click 1405\n", 1405},
      {"a group title alone: no Attach", "> select 1385 0\n> click 5\n", 5},
      {"a group title alone: no scale", "> select 1385 0\n> set 1386 3\n", 1386},
      {"no name: no Add", "> select 1385 1\n> click 1405\n", 1405},
      {"a list filled again: no Remove layer", "> select 1385 3\n> select 1021 1\n> click 1406\n", 1406},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Edited refused = run(std::string("TRLVPOVMAT\n") + c.lines, "", "drawing.dxf", trlvhost::kExitFailure);
    EXPECT_TRUE(has(refused.transcript, "control " + std::to_string(c.disabled) + " is disabled")) << refused.transcript;
  }
}

TEST_F(PovMaterialDialog, AttachingChangesOnlyTheSelectedLayerRows) {
  struct Case {
    const char* name;
    const char* lines;
    std::vector<std::pair<int, std::string>> changed;
  };
  const Case cases[] = {
      {"a header row and a layer row", "> select 1385 0 1\n> select 1002 4\n> click 5\n",
       {{1, "Walls|3DWALLS|Tiles|0.5|0"}}},
      {"a material of the tree's group, a subgroup's title and both its layers",
       "> select 1403 1\n> select 1002 1\n> select 1385 2 3 4\n> click 5\n",
       {{3, "Walls%Outer|3DWALLS_EXT|Stone|3|1"}, {4, "Walls%Outer|3DWALLS_PLI|Stone|3|1"}}},
      {"a material title attaches nothing", "> select 1002 3\n> select 1385 1 6\n> click 5\n", {}},
      {"the scale typed", "> select 1385 6\n> set 1386 2.5\n", {{6, "Roofs|3DROOF|Tiles|2.5|2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Edited edited = run(std::string("TRLVPOVMAT\n") + c.lines + "> ok\n");
    EXPECT_EQ(edited.rows, fileRowsWith(c.changed)) << edited.transcript;
    EXPECT_EQ(edited.layerFile, kLayerTable);
  }
}

TEST_F(PovMaterialDialog, AddAndRemoveRefuseWithAMessage) {
  struct Case {
    const char* lines;
    const char* message;
  };
  const Case cases[] = {
      // Letter case does not make another layer.
      {"> select 1385 1\n> set 1404 3dwalls_ext\n> click 1405\n", "Layer name already in the list"},
      // The row would split when LAYERPOV.DEF is read again.
      {"> select 1385 1\n> set 1404 NEW,WALL\n> click 1405\n", "A layer name cannot hold a comma"},
      // A header line selected after a layer line keeps the button.
      {"> select 1385 1\n> select 1385 0\n> click 1406\n", "You cannot remove the group name"},
      {"> select 1385 6\n> click 1406\n", "You cannot remove all layers. The group cannot be empty"},
      // The subgroup's list: its second layer removed, the last one refused.
      {"> select 1021 2\n> select 1385 1\n> click 1406\n> select 1385 0\n> click 1406\n",
       "You cannot remove all layers. The group cannot be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const Edited refused = run(std::string("TRLVPOVMAT\n") + c.lines + "> ok\n> cancel\n");
    EXPECT_TRUE(has(refused.transcript, std::string("[message box (OK): ") + c.message + "]\n")) << refused.transcript;
    EXPECT_EQ(refused.rows, kFileRows);
  }
}

TEST_F(PovMaterialDialog, RowsAddedUnderTheTreesNodeAndRemoved) {
  struct Case {
    const char* name;
    const char* lines;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"added under a subgroup, before the selected line",
       "> select 1021 2\n> select 1385 0\n> set 1404 3DWALLS_NEW\n> click 1405\n",
       {kFileRows[0], kFileRows[1], kFileRows[2], "Walls%Outer|3DWALLS_NEW||0|0", kFileRows[3], kFileRows[4],
        kFileRows[5], kFileRows[6]}},
      {"added under a group", "> select 1021 3\n> select 1385 0\n> set 1404 3DATTIC\n> click 1405\n",
       {kFileRows[0], kFileRows[1], kFileRows[2], kFileRows[3], kFileRows[4], kFileRows[5], "Roofs|3DATTIC||0|0",
        kFileRows[6]}},
      {"a group title selected after the name adds nothing",
       "> select 1385 1\n> set 1404 3DWALLS_NEW\n> select 1385 0\n> click 1405\n", kFileRows},
      {"a layer of a subgroup that holds another", "> select 1385 3\n> click 1406\n",
       {kFileRows[0], kFileRows[1], kFileRows[2], kFileRows[4], kFileRows[5], kFileRows[6]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Edited edited = run(std::string("TRLVPOVMAT\n") + c.lines + "> ok\n");
    EXPECT_EQ(edited.rows, c.rows) << edited.transcript;
    EXPECT_EQ(edited.layerFile, kLayerTable);
  }
}

// Export writes the dialog's rows at once: header lines as they were read, rows with six
// decimals.
TEST_F(PovMaterialDialog, ExportWritesTheFileEvenWhenTheDialogIsCancelled) {
  const Edited exported = run("TRLVPOVMAT\n> select 1385 1\n> select 1002 4\n> click 5\n> click 1460\n> cancel\n");
  EXPECT_EQ(exported.layerFile,
            "**Walls,\n3DWALLS,Tiles,0.500000,0\n***Outer,\n3DWALLS_EXT,Stone,2.000000,1\n"
            "3DWALLS_PLI,Brick,1.000000,2\n**Roofs,\n3DROOF,Tiles,1.000000,2\n");
  EXPECT_EQ(exported.rows, kFileRows);
}

TEST_F(PovMaterialDialog, ImportReplacesTheDialogsRowsOnlyUntilCancel) {
  const std::string attach = "TRLVPOVMAT\n> select 1385 1\n> select 1002 4\n> click 5\n> ok\n";
  const Edited cancelled = run(attach + "TRLVPOVMAT\n> click 1461\n> cancel\n");
  EXPECT_EQ(cancelled.rows, fileRowsWith({{1, "Walls|3DWALLS|Tiles|0.5|0"}}));
  const Edited accepted = run(attach + "TRLVPOVMAT\n> click 1461\n> ok\n");
  EXPECT_EQ(accepted.rows, kFileRows);
}

// Through the host's binary drawing and back: the rows OK wrote are the drawing's.
TEST_F(PovMaterialDialog, TheTableOkWroteIsKeptThroughASave) {
  run("TRLVPOVMAT\n> select 1385 3 4\n> select 1002 4\n> click 5\n> ok\n", "", "drawing.dwg");
  const Edited reopened = run("", "drawing.dwg", "reopened.dxf");
  EXPECT_EQ(reopened.rows,
            fileRowsWith({{3, "Walls%Outer|3DWALLS_EXT|Tiles|0.5|0"}, {4, "Walls%Outer|3DWALLS_PLI|Tiles|0.5|0"}}));
}

// On the shipped tables: a wall face on layer 3DWALLS, drawn by ezdxf, then rendered by povray.
TEST_F(PovMaterialDialog, TheNextSceneDressesTheLayerWithTheAttachedMaterial) {
  namespace fs = std::filesystem;
  for (const char* file : {"LAYERPOV.DEF", "TEXTUREPOV.DEF"}) {
    fs::copy_file(std::string(TRLV_SUPPORT_DIR) + "/" + file, m_folder.file(std::string("support/") + file),
                  fs::copy_options::overwrite_existing);
  }
  const auto made = trlvhost::test::runEzdxf(
      "doc = ezdxf.new('R2000')\ndoc.layers.add('3DWALLS')\n"
      "doc.modelspace().add_3dface([(0, 0, 0), (400, 0, 0), (400, 0, 300), (0, 0, 300)], dxfattribs={'layer': '3DWALLS'})\n"
      "doc.saveas(sys.argv[1])\n",
      {m_folder.file("wall.dxf")});
  ASSERT_EQ(made.status, 0) << made.output;
  const std::string scene = m_folder.file("wall.pov");
  run("TRLVPOVMAT\n> select 1385 1\n> select 1002 \"Red marble\"\n> click 5\n> ok\nVPOINT\n0,-1,0.5\n"
      "TRLVPOVRAYF\n\n" + scene + "\n",
      "wall.dxf");
  const std::string written = trlvhost::test::readFile(scene);
  EXPECT_TRUE(has(written, "> <0.0000000000000000, 0.0000000000000000, 0.0000000000000000>\npigment { Red_Marble }\n}\n"))
      << written;
  EXPECT_EQ(trlv::test::povrayComplaints(m_folder.path(), scene, m_folder.file("wall.png"),
                                         documents() + "/POV-Ray/v3.6/include"),
            "");
}

}  // namespace
