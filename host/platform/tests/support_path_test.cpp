// The support path and its case-insensitive file search.
#include <gtest/gtest.h>

#include "platform/support_path.h"
#include "platform_test_env.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

class SupportPathTest : public UiTest {
 protected:
  void TearDown() override {
    clearAddedSupportFolders();
    setDrawingFolder("");
    UiTest::TearDown();
  }
};

TEST_F(SupportPathTest, FindsNamesInAnyCaseWithEitherSeparator) {
  auto found = findSupportFile("TRLVOBJBMP\\idb__sample.BMP");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, std::string(TRLV_SUPPORT_DIR) + "/trlvObjBmp/IDB__SAMPLE.bmp");
  EXPECT_FALSE(findSupportFile("trlvObjBmp/missing.bmp"));
  EXPECT_FALSE(findSupportFile(""));
}

TEST_F(SupportPathTest, AddedFoldersFirstThenTheDrawingsThenTheInstalledOne) {
  std::filesystem::path added = tempFolder() / "added";
  std::filesystem::path drawing = tempFolder() / "drawing";
  writeFile(added / "ORDER.LST", "added");
  writeFile(drawing / "order.lst", "drawing");
  writeFile(drawing / "Only.Here", "drawing");
  writeFile(drawing / "LAYERC.DEF", "drawing");
  addSupportFolder(added.string());
  setDrawingFolder(drawing.string());
  EXPECT_EQ(supportFolders(), (std::vector<std::string>{added.string(), drawing.string(), TRLV_SUPPORT_DIR}));
  EXPECT_EQ(*findSupportFile("order.lst"), (added / "ORDER.LST").string());
  EXPECT_EQ(*findSupportFile("only.here"), (drawing / "Only.Here").string());
  EXPECT_EQ(*findSupportFile("layerc.def"), (drawing / "LAYERC.DEF").string());
  EXPECT_EQ(*findSupportFile("LAYERPOV.DEF"), std::string(TRLV_SUPPORT_DIR) + "/LAYERPOV.DEF");
}

TEST_F(SupportPathTest, AbsoluteNamesAndLibraries) {
  std::filesystem::path file = tempFolder() / "Sub" / "Config.CFG";
  writeFile(file, "x");
  std::string written = tempFolder().string() + "\\sub\\config.cfg";
  ASSERT_TRUE(findSupportFile(written));
  EXPECT_EQ(*findSupportFile(written), file.string());
  EXPECT_EQ(*findSupportFile("trlvPovTexture.dll"), std::string(TRLV_SUPPORT_DIR) + "/trlvPovTexture");
}

}  // namespace
}  // namespace trlvhost
