// WRLOUT through the shell: the world of a small drawing against its golden file, the world
// of the example house, each read by Debian's tovrmlx3d (view3dscene), which reports read
// errors as warnings on its error output and exits 0, so any line there fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

const std::string kData = std::string(TRLV_SOURCE_DIR) + "/views/vrml/tests/data/";

// What tovrmlx3d printed on its error output reading the world; "exit N" when it failed.
std::string vrmlReaderComplaints(const TempFolder& folder, const std::string& world) {
  const std::string errors = folder.file("tovrmlx3d.err");
  const std::string command =
      "tovrmlx3d '" + world + "' > '" + folder.file("tovrmlx3d.out") + "' 2> '" + errors + "'";
  const int status = std::system(command.c_str());
  std::string complaints = trlvhost::test::readFile(errors);
  if (status != 0) complaints += "exit " + std::to_string(status);
  return complaints;
}

std::string fixtureDrawing(const TempFolder& folder) {
  const std::string drawing = folder.file("fixture.dxf");
  const auto made = trlvhost::test::runEzdxf(trlvhost::test::readFile(kData + "vrml_fixture.py"),
                                             {drawing});
  EXPECT_EQ(made.status, 0) << made.output;
  return drawing;
}

// Runs the answers after "TRLVWRLOUT" on the drawing with the support folder.
trlvhost::test::ShellResult exportWorld(const TempFolder& folder, const std::string& drawing,
                                        const std::string& answers) {
  return trlvhost::test::runShellScript(
      "TRLVWRLOUT\n" + answers,
      {"--config", folder.file("config"), "--support", folder.path(), drawing});
}

// Two cameras picked with a miss and a panel (no camera) between them; a table of one row
// without sky rows, so the sky keeps its default colours.
TEST(VrmlWorld, SmallDrawingMatchesItsGoldenWorld) {
  TempFolder folder;
  folder.write("LAYERVRML.DEF", "**WALLS,\n3DWALLS,3,5,1,3254845184\n");
  const std::string drawing = fixtureDrawing(folder);
  const std::string world = folder.file("fixture.wrl");
  const auto run = exportWorld(folder, drawing, world + "\n505,500\n1000,1000\n205,0\n595,500\n\n");
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  EXPECT_NE(run.out.find("Select the photo camera or Enter to finish:205,0\n"
                         "Selected object is not a photo camera\n"),
            std::string::npos)
      << run.out;
  trlvhost::test::expectMatchesGolden(trlvhost::test::readFile(world), kData + "fixture.wrl");
  EXPECT_EQ(vrmlReaderComplaints(folder, world), "");
}

TEST(VrmlWorld, CancelAtTheCameraPromptKeepsOnlyTheViewpoints) {
  TempFolder folder;
  const std::string drawing = fixtureDrawing(folder);
  const std::string world = folder.file("cancelled.wrl");
  exportWorld(folder, drawing, world + "\n*cancel*\n");
  const std::string text = trlvhost::test::readFile(world);
  EXPECT_NE(text.find("description \"Default\"\njump TRUE\n}\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Shape {"), std::string::npos) << text;
  EXPECT_EQ(vrmlReaderComplaints(folder, world), "");
}

TEST(VrmlWorld, TheExampleHouseIsReadWithoutAComplaint) {
  TempFolder folder;
  const std::string world = folder.file("house.wrl");
  const std::string script = trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) +
                                                      "/examples/house.scr") +
                             "TRLVWRLOUT\n" + world + "\n\n";
  const auto run = trlvhost::test::runShellScript(script, {"--config", folder.file("config")});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  const std::string text = trlvhost::test::readFile(world);
  // The shipped table's sky, and a Shape for the 3D walls.
  EXPECT_NE(text.find("skyColor [0.16 0.35 0.78, 0.75 0.82 0.92]\n"), std::string::npos);
  EXPECT_NE(text.find("specularColor 0.2000 0.2000 0.2000\n"), std::string::npos);
  EXPECT_EQ(vrmlReaderComplaints(folder, world), "");
}

}  // namespace
