// POVRAYD and POVRAYF through the shell as a user runs them: the scene beside the drawing,
// the renderer started with the options Debian's povray takes (a stand-in that records
// them, then the installed povray itself), and the example house rendered into a picture.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "povray_run.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;
using trlvhost::test::readFile;
using trlvhost::test::TempFolder;

constexpr auto kRenderWait = std::chrono::seconds(120);

// The drawing of the world writer's tests: faces, a panel block, two photo cameras, lights.
std::string houseDrawing(const TempFolder& folder) {
  const std::string drawing = folder.file("House.dxf");
  const auto made = trlvhost::test::runEzdxf(
      readFile(std::string(TRLV_SOURCE_DIR) + "/views/vrml/tests/data/vrml_fixture.py"), {drawing});
  EXPECT_EQ(made.status, 0) << made.output;
  return drawing;
}

// A stand-in renderer that writes its working folder and each argument on a line; the PATH
// that finds it first.
std::string fakeRenderer(const TempFolder& folder) {
  fs::create_directories(folder.file("pov/bin"));
  const std::string program = folder.write(
      "pov/bin/povray", "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$TRLV_ARGS_OUT.part\"\n"
                        "mv \"$TRLV_ARGS_OUT.part\" \"$TRLV_ARGS_OUT\"\n");
  ::chmod(program.c_str(), 0755);
  return folder.file("pov/bin") + ":/usr/bin:/bin";
}

// Runs the script on the drawing with the documents folder in the test's folder and PATH.
trlvhost::test::ShellResult run(const TempFolder& folder, const std::string& script, const std::string& path,
                                const std::vector<std::string>& args) {
  std::vector<std::string> all{"--config", folder.file("config"), "--script", folder.write("run.scr", script)};
  all.insert(all.end(), args.begin(), args.end());
  // Without a user-dirs file the documents folder is HOME's Documents.
  return trlvhost::test::runShell({all, "", {"HOME=" + folder.path(), "XDG_CONFIG_HOME=" + folder.file("xdg"),
                                             "PATH=" + path, "TRLV_ARGS_OUT=" + folder.file("args.txt")}});
}

// Waits (bounded) for what another process does; false when it did not happen in time.
template <class Done>
bool waitUntil(Done done) {
  const auto until = std::chrono::steady_clock::now() + kRenderWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool waitForFile(const std::string& path) {
  return waitUntil([&path] { return fs::exists(path); });
}

std::size_t littleEndian(const std::string& bytes, std::size_t at) {
  std::size_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(PovCommands, PovrayDWritesTheSceneBesideTheDrawingAndStartsTheRenderer) {
  TempFolder folder;
  const std::string drawing = houseDrawing(folder);
  const auto result = run(folder, "TRLVPOVRAYD\n\n", fakeRenderer(folder), {drawing});
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  const std::string scene = folder.file("House$.pov");
  ASSERT_TRUE(fs::exists(scene)) << result.out;
  EXPECT_NE(readFile(scene).find("#include \"vendakUser.inc\"\n"), std::string::npos);
  ASSERT_TRUE(waitForFile(folder.file("args.txt")));
  EXPECT_EQ(readFile(folder.file("args.txt")),
            folder.path() + "\n[+I" + scene + "]\n[+O" + folder.file("House$.bmp") + "]\n[-D]\n[-V]\n[+FB]\n[+L" +
                folder.path() + "/Documents/POV-Ray/v3.6/include]\n");
  EXPECT_TRUE(fs::exists(folder.path() + "/Documents/POV-Ray/v3.6/include/vendak.inc"));
}

TEST(PovCommands, WithoutTheRendererTheSceneStays) {
  TempFolder folder;
  const std::string drawing = houseDrawing(folder);
  fs::create_directories(folder.file("empty"));
  const auto result = run(folder, "TRLVPOVRAYD\n\n", folder.file("empty"), {drawing});
  EXPECT_NE(result.out.find("POV Ray is not installed or you have had some installation problems"), std::string::npos)
      << result.out;
  EXPECT_TRUE(fs::exists(folder.file("House$.pov")));
}

TEST(PovCommands, CancelledPromptsWriteNothing) {
  TempFolder folder;
  const std::string drawing = houseDrawing(folder);
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {{"the camera prompt of POVRAYD", "TRLVPOVRAYD\n*cancel*\n"},
                        {"the camera prompt of POVRAYF", "TRLVPOVRAYF\n*cancel*\n"},
                        {"the file dialog of POVRAYF", "TRLVPOVRAYF\n\n*cancel*\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = run(folder, c.script, fakeRenderer(folder), {drawing});
    EXPECT_FALSE(fs::exists(folder.file("House$.pov"))) << result.out;
    EXPECT_FALSE(fs::exists(folder.file("House.pov"))) << result.out;
    EXPECT_FALSE(fs::exists(folder.file("args.txt"))) << result.out;
  }
}

TEST(PovCommands, PovrayFOffersTheDrawingsNameAndWritesThePhotoCamerasScene) {
  TempFolder folder;
  const std::string drawing = houseDrawing(folder);
  // A miss, then the camera at 500,500 looking north.
  const auto result =
      run(folder, "TRLVPOVRAYF\n900,900\n505,500\n" + folder.file("north.pov") + "\n", fakeRenderer(folder), {drawing});
  EXPECT_NE(result.out.find("Filename to extract <" + folder.file("House") + ">:"), std::string::npos) << result.out;
  const std::string scene = readFile(folder.file("north.pov"));
  EXPECT_NE(scene.find("angle     60.00\nlocation  <500.00, 500.00, 150.00>\nlook_at   <500.00, 598.48, 167.36>\n"),
            std::string::npos)
      << scene;
  EXPECT_FALSE(fs::exists(folder.file("args.txt"))) << "POVRAYF renders nothing";
}

// The width and height of a PNG file (its IHDR chunk), 0 x 0 when it is none.
std::pair<unsigned, unsigned> pngSize(const std::string& path) {
  const std::string bytes = readFile(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto number = [&bytes](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {number(16), number(20)};
}

TEST(PovCommands, TheExampleHouseRendersInPovray) {
  TempFolder folder;
  const std::string scene = folder.file("house.pov");
  const std::string script = readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr") +
                             "VPOINT\n-1,-1.3,0.8\nZOOM\nE\nZOOM\n0.55x\nTRLVPOVRAYF\n\n" + scene + "\n";
  const auto result = run(folder, script, "/usr/bin:/bin", {});
  ASSERT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  const std::string image = folder.file("house.png");
  EXPECT_EQ(trlv::test::povrayComplaints(folder.path(), scene, image, folder.path() + "/Documents/POV-Ray/v3.6/include",
                                         320, 240),
            "");
  EXPECT_EQ(pngSize(image), (std::pair<unsigned, unsigned>{320, 240}));
}

TEST(PovCommands, PovrayDRendersWithTheInstalledPovray) {
  TempFolder folder;
  const std::string drawing = houseDrawing(folder);
  const auto result = run(folder, "TRLVPOVRAYD\n\n", "/usr/bin:/bin", {drawing});
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  // The picture is whole once it is as long as its header says.
  const std::string image = folder.file("House$.bmp");
  ASSERT_TRUE(waitUntil([&image] {
    const std::string bytes = readFile(image);
    return bytes.size() > 54 && bytes.compare(0, 2, "BM") == 0 && littleEndian(bytes, 2) == bytes.size();
  })) << result.out;
}

}  // namespace
