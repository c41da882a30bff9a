// Every command that saves a support file (tests/data/save_support_files.scr), run as a user
// runs them: without a support folder of their own the saved files go to the user support
// folder of a fresh configuration folder and win on the next run, a user file deleted brings
// back the shipped one; with a support folder holding trlvDconfig.cfg they go there. The
// shipped support/ is compared file by file before and after: it is never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "support_manifest.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;
using trlvhost::test::readFile;

const std::string kShipped = TRLV_SUPPORT_DIR;
const std::string kSaveScript = std::string(TRLV_TEST_DATA_DIR) + "/save_support_files.scr";

// What the next run shows of each saved file: the dialogs opened and left.
constexpr const char* kShowScript =
    "TRLVDEFMXT\n> cancel\n"
    "TRLVDEFROOMD\n> cancel\n"
    "TRLVCATBLOCK\n> cancel\n"
    "TRLVOBJECT\nSYMBOL_NORTH\nM\n> cancel\n*cancel*\n";

// The saves as the next run shows them.
const std::vector<std::string> kSavesShown = {
    "        \"101\"\n",               // the build-up copied in the wall types
    "      1 \"TMS_ETI1 Copy\"\n",     // the label definition copied
    "  1021 picture bitmap trvcatnos.bmp\n",  // the catalogue slot has a drawing
    "  116 edit \"25\"\n",              // the object's new letter height
};

// The files the saves leave, below the folder they are saved in.
const std::vector<std::string> kSavedFiles = {
    "light_partition.mxt", "light_partition.mxk", "masonry_plastered.mxt", "$$TEMP$$__$$.TXT",
    "CAT/catalog.ini",     "CAT/DESK.dwg",        "UA_DEF.DLC",            "SYMBOL_NORTH.txt",
};

class UserSupport : public ::testing::Test {
 protected:
  void SetUp() override { m_before = trlvtest::folderManifest(kShipped); }
  void TearDown() override {
    EXPECT_EQ(trlvtest::folderManifest(kShipped), m_before) << "the shipped support/ changed";
  }

  std::string run(const std::string& script, std::vector<std::string> args) {
    args.insert(args.end(), {"--config", m_folder.file("config"), "--script", script});
    const auto result = trlvhost::test::runShell({args, "", {}});
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    return result.out;
  }
  std::string show(std::vector<std::string> args = {}) {
    return run(m_folder.write("show.scr", kShowScript), std::move(args));
  }
  std::string userFolder() const { return m_folder.file("config") + "/support"; }
  static void expectSavesShown(const std::string& out, bool shown) {
    for (const std::string& text : kSavesShown) {
      EXPECT_EQ(out.find(text) != std::string::npos, shown) << text << out;
    }
  }

  trlvhost::test::TempFolder m_folder;

 private:
  std::map<std::string, std::string> m_before;
};

TEST_F(UserSupport, SavesGoToTheUserSupportFolderAndWinOnTheNextRun) {
  expectSavesShown(show(), false);
  EXPECT_FALSE(fs::exists(userFolder())) << "only a save makes the user support folder";
  run(kSaveScript, {});
  for (const std::string& file : kSavedFiles) {
    EXPECT_TRUE(fs::exists(userFolder() + "/" + file)) << file;
  }
  EXPECT_EQ(readFile(userFolder() + "/light_partition.mxk"), readFile(kShipped + "/light_partition.mxt"))
      << "the backup of a shipped type is the shipped file, beside the user's copy";
  EXPECT_EQ(readFile(userFolder() + "/masonry_plastered.mxt"), readFile(kShipped + "/masonry_plastered.mxt"))
      << "an unchanged type is copied as it is";
  expectSavesShown(show(), true);
}

TEST_F(UserSupport, AUserFileDeletedBringsBackTheShippedOne) {
  run(kSaveScript, {});
  fs::remove(userFolder() + "/UA_DEF.DLC");
  fs::remove(userFolder() + "/SYMBOL_NORTH.txt");
  const std::string out = show();
  EXPECT_EQ(out.find("TMS_ETI1 Copy"), std::string::npos) << out;
  EXPECT_NE(out.find("  116 edit \"20\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("        \"101\"\n"), std::string::npos) << "the other user files still count";
}

TEST_F(UserSupport, WithASupportFolderOfTheirOwnTheSavesGoThere) {
  const std::string own = m_folder.file("own");
  fs::create_directories(own + "/CAT");
  for (const char* file : {"trlvDconfig.cfg", "light_partition.mxt", "masonry_plastered.mxt",
                           "UA_DEF.DLC", "SYMBOL_NORTH.txt", "CAT/catalog.ini"}) {
    fs::copy_file(kShipped + "/" + file, own + "/" + file);
  }
  run(kSaveScript, {"--support", own});
  for (const std::string& file : kSavedFiles) {
    EXPECT_TRUE(fs::exists(own + "/" + file)) << file;
  }
  EXPECT_FALSE(fs::exists(userFolder())) << "nothing was found in the user support folder";
  expectSavesShown(show({"--support", own}), true);
  expectSavesShown(show(), false);
}

}  // namespace
