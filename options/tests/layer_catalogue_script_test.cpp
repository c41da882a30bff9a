// The layer catalogue dialog of c:ddlcolor through the shell, on a small catalogue of the
// test's own support folder: nothing shown without one, the tree by groups and subgroups,
// the refusals of adding and removing rows, lineweights, header rows left alone, the
// drawing's layers by base name, and a save that refuses keeping the dialog open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/floors/tests/floor_shell_fixture.h"
#include "core/geometry/layer_helpers.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

// Runs scripted sessions of the catalogue dialog and compares the catalogue file, the saved
// drawing or the transcript with what is expected. The fixture writes this small catalogue into a
// support folder of the test's own, and each run saves the drawing first and hands both to the
// shell. Two stars open a group line and three a subgroup line; the tests rely on the tree and row
// positions that follow from this order of lines.
constexpr const char* kCatalogue =
    "**WALLS,\n"
    "***2D,\n"
    "2DWALLS,2DWALLS,7,Wall lines,Continuous,50\n"
    "2DWALLL,2DWALLL,8,Lines,DASHED,25\n"
    "***3D,\n"
    "3DWALLS,3DWALLS,8,Wall faces,Continuous,-3\n"
    "**ROOMS,\n"
    "ROOMDATA,ROOMDATA,3,Room data,Continuous,25\n";

class LayerCatalogueScript : public FloorShellTest {
 protected:
  void SetUp() override {
    FloorShellTest::SetUp();
    support = folder.path() + "/support";
    std::filesystem::create_directories(support);
    writeCatalogue(kCatalogue);
  }
  void writeCatalogue(const std::string& text) {
    // Binary mode keeps the line ends as given, so the file can be compared character by
    // character. The temporary stream is closed at the end of the statement, before a shell run
    // reads the file.
    std::ofstream(support + "/LAYERC.DEF", std::ios::binary) << text;
  }
  std::string catalogue() { return trlvhost::test::readFile(support + "/LAYERC.DEF"); }
  trlvhost::test::ShellResult run(const std::string& script) {
    saveDrawing();
    return trlvhost::test::runShellScript(script, {drawing, "--support", support, "--save",
                                                   folder.path() + "/saved.dxf", "--config",
                                                   folder.path() + "/config"});
  }
  std::string support;
};

TEST_F(LayerCatalogueScript, EditsByGroupAndSavesTheFile) {
  // Tree row 0 is the root, 2 is WALLS/2D and 3 is WALLS/3D. Under the root the header lines are
  // rows too, so row 0 there is the WALLS header and both removing and recolouring are tried on
  // it. Each refusal shows a box that the script answers with its own ok.
  const auto result = run(
      "(c:ddlcolor)\n"
      "; the subgroup WALLS/2D: its two rows get 1.06 mm\n"
      "> select 1021 2\n> select 1001 0 1\n> click 10\n> 180 select 1379 \"1.06 mm\"\n> 180 ok\n"
      "; the last row of WALLS/3D may not go, even though WALLS has other rows\n"
      "> select 1021 3\n> select 1001 0\n> click 1238\n> ok\n"
      "; the root: header rows stay as they are\n"
      "> select 1021 0\n> select 1001 0\n> click 1238\n> ok\n> click 8\n> aci set 1000 1\n> aci ok\n"
      "> set 101 2dwalls\n> click 1237\n> ok\n"
      "> select 1021 2\n> select 1001 1\n> click 1238\n"
      "> ok\n");
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.out << result.err;
  const std::string& out = result.out;
  expectShown(out, "[dialog 133 \"Customize color and attributes of layers\"]");
  expectShown(out, "| Default name | Layer | Color | Linetype | Lineweight |");
  expectShown(out, "You cannot remove all layers. The group cannot be empty");
  expectShown(out, "You cannot remove the group name");
  expectShown(out, "Layer name already in the list");
  // The last removal takes 2DWALLL, row 1 of WALLS/2D, so only 2DWALLS is left to show the new
  // lineweight, 1.06 mm stored as 106.
  EXPECT_EQ(catalogue(),
            "**WALLS,\n"
            "***2D,\n"
            "2DWALLS,2DWALLS,7,Wall lines,Continuous,106\n"
            "***3D,\n"
            "3DWALLS,3DWALLS,8,Wall faces,Continuous,-3\n"
            "**ROOMS,\n"
            "ROOMDATA,ROOMDATA,3,Room data,Continuous,25\n")
      << out;
}

TEST_F(LayerCatalogueScript, ACommaInALayerNameKeepsTheDialogOpen) {
  // Row 2 under the root is 2DWALLS, after the two header rows. A comma separates the fields of a
  // catalogue line, so a name holding one could not be read back.
  const auto result = run(
      "(c:ddlcolor)\n> select 1001 2\n> set 101 A,B\n> click 4\n> ok\n> cancel\n");
  // An ending by Cancel shows that the earlier ok had left the dialog open.
  expectShown(result.out, "[dialog 133 ended: Cancel]");
  EXPECT_EQ(catalogue(), kCatalogue) << result.out;
}

TEST_F(LayerCatalogueScript, LayersAndRowsByBaseName) {
  addLayer("TRLV2DWALLS$0", 5);
  addLayer("TRLVROOMDATA$300", 1);
  // Button 7 carries the layers' properties into the rows: TRLV2DWALLS$0 matches the row 2DWALLS,
  // whose colour goes from 7 to 5.
  const auto toFile = run("(c:ddlcolor)\n> click 7\n");
  EXPECT_NE(catalogue().find("2DWALLS,2DWALLS,5,Wall lines,Continuous,"), std::string::npos)
      << toFile.out << catalogue();
  // The first run has rewritten the file, so the other direction starts again from the known rows.
  writeCatalogue(kCatalogue);
  const auto toLayers = run("(c:ddlcolor)\n> click 6\n");
  // The shell saves its result under another name, so the layer has to be looked up in that copy.
  openSaved(folder.path() + "/saved.dxf", toLayers.out);
  AcDbLayerTableRecord* layer = trlv::openLayer("TRLVROOMDATA$300", AcDb::kForRead);
  ASSERT_NE(layer, nullptr) << toLayers.out;
  EXPECT_EQ(layer->colorIndex(), 3);
  EXPECT_EQ(static_cast<int>(layer->lineWeight()), 25);
  layer->close();
}

TEST_F(LayerCatalogueScript, AnUnreadableCatalogueShowsNothing) {
  writeCatalogue("");
  const auto result = run("(c:ddlcolor)\n");
  EXPECT_EQ(result.out.find("[dialog 133"), std::string::npos) << result.out;
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.out;
}

}  // namespace
}  // namespace trlv::test
