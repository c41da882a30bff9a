// The support path and its case-insensitive file search.
#include <gtest/gtest.h>

#include "platform/config_folder.h"
#include "platform/support_path.h"
#include "platform_test_env.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

// Tests how a support file is found and where a changed one is saved. The search goes through an
// ordered list of folders and ignores case, while supportSavePath only rewrites a path. Added
// folders and the drawing folder are global state that would leak into later tests, so TearDown
// resets both before the base class cleans up.
class SupportPathTest : public UiTest {
 protected:
  void TearDown() override {
    clearAddedSupportFolders();
    setDrawingFolder("");
    UiTest::TearDown();
  }
};

TEST_F(SupportPathTest, FindsNamesInAnyCaseWithEitherSeparator) {
  // Folder and file name are both in the wrong case, and the result has to carry the spelling
  // found on disk.
  auto found = findSupportFile("TRLVOBJBMP\\idb__sample.BMP");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, std::string(TRLV_SUPPORT_DIR) + "/trlvObjBmp/IDB__SAMPLE.bmp");
  EXPECT_FALSE(findSupportFile("trlvObjBmp/missing.bmp"));
  EXPECT_FALSE(findSupportFile(""));
}

// Each lookup takes away the folder that won before. order.lst is in three folders and the added
// one wins, vxd.lst is in two and the user's wins, and only.here is left to the drawing folder.
// The differing case of the names shows that folder order decides, not an exact spelling.
TEST_F(SupportPathTest, AddedFoldersFirstThenTheUsersThenTheDrawingsThenTheInstalledOne) {
  std::filesystem::path added = tempFolder() / "added";
  std::filesystem::path user = std::filesystem::path(configFolder()) / "support";
  std::filesystem::path drawing = tempFolder() / "drawing";
  writeFile(added / "ORDER.LST", "added");
  writeFile(user / "Order.lst", "user");
  writeFile(user / "VXD.LST", "user");
  writeFile(drawing / "order.lst", "drawing");
  writeFile(drawing / "vxd.lst", "drawing");
  writeFile(drawing / "Only.Here", "drawing");
  writeFile(drawing / "LAYERC.DEF", "drawing");
  addSupportFolder(added.string());
  setDrawingFolder(drawing.string());
  EXPECT_EQ(userSupportFolder(), user.string());
  EXPECT_EQ(supportFolders(),
            (std::vector<std::string>{added.string(), user.string(), drawing.string(), TRLV_SUPPORT_DIR}));
  EXPECT_EQ(*findSupportFile("order.lst"), (added / "ORDER.LST").string());
  EXPECT_EQ(*findSupportFile("vxd.lst"), (user / "VXD.LST").string());
  EXPECT_EQ(*findSupportFile("only.here"), (drawing / "Only.Here").string());
  EXPECT_EQ(*findSupportFile("layerc.def"), (drawing / "LAYERC.DEF").string());
  EXPECT_EQ(*findSupportFile("LAYERPOV.DEF"), std::string(TRLV_SUPPORT_DIR) + "/LAYERPOV.DEF");
}

// Only the installed folder is redirected: its files are saved at the same place below the
// user support folder; every other path is saved where it is.
TEST_F(SupportPathTest, FilesOfTheInstalledFolderAreSavedInTheUserSupportFolder) {
  const std::string installed = TRLV_SUPPORT_DIR;
  const std::string user = configFolder() + "/support";
  struct Case {
    const char* name;
    std::string path;
    std::string saved;
  };
  const Case cases[] = {
      {"a file of the installed folder", installed + "/UA_DEF.DLC", user + "/UA_DEF.DLC"},
      {"a file below it, written with backslashes", installed + "\\CAT\\catalog.ini", user + "/CAT/catalog.ini"},
      {"the folder itself keeps its closing separator", installed + "/", user + "/"},
      {"a path that steps back into it", installed + "/CAT/../VXD.LST", user + "/VXD.LST"},
      {"a folder that only starts like it", installed + "-old/VXD.LST", installed + "-old/VXD.LST"},
      {"a path that steps out of it", installed + "/../README.md", installed + "/../README.md"},
      {"a file of the user's", user + "/VXD.LST", user + "/VXD.LST"},
      {"an empty path", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The path has to be compared by whole folder names and after its ".." steps are resolved. A
    // plain comparison of the first characters would redirect the "-old" folder and the path that
    // leaves through "/../".
    EXPECT_EQ(supportSavePath(c.path), c.saved);
  }
}

TEST_F(SupportPathTest, AbsoluteNamesAndLibraries) {
  std::filesystem::path file = tempFolder() / "Sub" / "Config.CFG";
  writeFile(file, "x");
  // Only the part below the temporary folder is changed in case and separator; the result must be
  // the path as it was created.
  std::string written = tempFolder().string() + "\\sub\\config.cfg";
  ASSERT_TRUE(findSupportFile(written));
  EXPECT_EQ(*findSupportFile(written), file.string());
  // For a library name the .dll ending is dropped and the folder of that name is returned.
  EXPECT_EQ(*findSupportFile("trlvPovTexture.dll"), std::string(TRLV_SUPPORT_DIR) + "/trlvPovTexture");
}

}  // namespace
}  // namespace trlvhost
