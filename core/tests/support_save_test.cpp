// Saving support files: a file found in the installed folder is saved as a copy in the user
// support folder, an unchanged save writes nothing, and every writer refuses the installed
// folder. The installed folder is one of the test's own, so the shipped one is never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/geometry/program_folders.h"
#include "core/support_save.h"
#include "platform/config_folder.h"
#include "platform/support_path.h"
#include "testing/host_fixture.h"
#include "testing/ui_dialog_script.h"
#include "transcript.h"

namespace trlv {
namespace {

namespace fs = std::filesystem;
using trlvhost::test::readFile;

// Builds an installed support folder inside the test's temporary folder and takes the folder
// "support" below the configuration folder as the user's. The user's folder does not exist at
// first, so a test can tell whether a save made it. The tests call the save routines with paths in
// either folder, then read the files on disk to see which one changed. Refusals are also looked up
// in the transcript.
class SupportSave : public trlvhost::UiTest {
 protected:
  void SetUp() override {
    // The base comes first because tempFolder() and configFolder() are asked right after it.
    UiTest::SetUp();
    installed = tempFolder() / "installed";
    user = fs::path(trlvhost::configFolder()) / "support";
    // The installed folder has a configuration file too, so the last test shows that configDir
    // does not settle on it.
    write(installed / "trlvDconfig.cfg", "");
    write(installed / "CAT" / "catalog.ini", "[CATALOG]\n");
    trlvhost::setInstalledSupportFolder(installed.string());
  }
  void TearDown() override {
    // Both settings live outside the fixture and would carry over into later tests; the added
    // folder comes from the last test.
    trlvhost::setInstalledSupportFolder("");
    trlvhost::clearAddedSupportFolders();
    UiTest::TearDown();
  }
  static void write(const fs::path& file, const std::string& text) {
    // An output stream makes no folders, so the parents must exist before it opens the file.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path installed;
  fs::path user;
};

TEST_F(SupportSave, AnInstalledFileIsSavedAsACopyInTheUserSupportFolder) {
  const std::string shipped = (installed / "CAT" / "catalog.ini").string();
  EXPECT_EQ(supportSavePath(shipped), (user / "CAT" / "catalog.ini").string());
  EXPECT_TRUE(saveSupportFile(shipped, "[CATALOG]\n")) << "the same text";
  EXPECT_FALSE(fs::exists(user)) << "an unchanged save makes not even the folder";
  ASSERT_TRUE(saveSupportFile(shipped, "[CATALOG]\n#=Mine\n"));
  EXPECT_EQ(readFile(shipped), "[CATALOG]\n");
  EXPECT_EQ(readFile((user / "CAT" / "catalog.ini").string()), "[CATALOG]\n#=Mine\n");
  // The text is first written beside the target under this name; after the move nothing of it may
  // be left.
  EXPECT_FALSE(fs::exists(user / "CAT" / "catalog.ini.new"));
}

TEST_F(SupportSave, TheUsersFolderIsReadBeforeTheInstalledOne) {
  const std::string copy = (user / "CAT" / "catalog.ini").string();
  EXPECT_EQ(supportReadFolders((user / "CAT").string()),
            (std::vector<std::string>{(user / "CAT").string(), (installed / "CAT").string()}));
  // The user has no copy yet, so the installed file answers for the same path; once the copy is
  // written, the path answers for itself.
  EXPECT_EQ(existingSupportFile(copy), (installed / "CAT" / "catalog.ini").string());
  write(copy, "[CATALOG]\n#=Mine\n");
  EXPECT_EQ(existingSupportFile(copy), copy);
  EXPECT_EQ(existingSupportFile((user / "missing.ini").string()), std::nullopt);
  // A folder outside the user support folder has no counterpart in the installed one and is read
  // alone.
  const std::string elsewhere = (tempFolder() / "mine").string();
  EXPECT_EQ(supportReadFolders(elsewhere), std::vector<std::string>{elsewhere});
}

// Each writer, aimed at the installed folder, writes nothing there and names the file.
TEST_F(SupportSave, EveryWriterRefusesTheInstalledFolder) {
  const std::string shipped = (installed / "CAT" / "catalog.ini").string();
  const std::string other = (tempFolder() / "other.ini").string();
  write(other, "other");
  struct Case {
    const char* name;
    // The writers take different arguments, so each row wraps its call. The lambdas hold
    // references to shipped and other, which outlive the loop.
    std::function<bool()> attempt;
    std::string named;
  };
  // Moving away is refused as well, although its target is allowed, because it would take the file
  // out of the installed folder.
  const Case cases[] = {
      {"write", [&] { return writeSupportFile(shipped, "x"); }, shipped},
      {"move over", [&] { return moveSupportFile(other, shipped); }, shipped},
      {"move away", [&] { return moveSupportFile(shipped, other); }, shipped},
      {"copy over", [&] { return copySupportFile(other, shipped); }, shipped},
      {"remove", [&] { return removeSupportFile(shipped); }, shipped},
      {"make a folder", [&] { return makeSupportFolder((installed / "USERLIB").string()); },
       (installed / "USERLIB").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Five of the six rows name the same file, so a message left from an earlier row would let a
    // silent refusal pass.
    trlvhost::transcript().clear();
    EXPECT_FALSE(c.attempt());
    EXPECT_NE(trlvhost::transcript().text().find("The file " + c.named), std::string::npos)
        << trlvhost::transcript().text();
    EXPECT_EQ(readFile(shipped), "[CATALOG]\n");
    EXPECT_EQ(readFile(other), "other");
  }
  EXPECT_FALSE(fs::exists(installed / "USERLIB"));
}

TEST_F(SupportSave, TheConfigurationFolderIsTheUsersUnlessASupportFolderHoldsItsOwn) {
  std::string folder;
  ASSERT_TRUE(configDir(folder));
  // Joining an empty name adds the closing separator that configDir gives.
  EXPECT_EQ(folder, (user / "").string());
  const fs::path own = tempFolder() / "own";
  // The name is in capitals here and in mixed case in the installed folder: letter case must not
  // matter when it is looked for.
  write(own / "TRLVDCONFIG.CFG", "");
  trlvhost::addSupportFolder(own.string());
  ASSERT_TRUE(configDir(folder));
  EXPECT_EQ(folder, (own / "").string());
}

}  // namespace
}  // namespace trlv
