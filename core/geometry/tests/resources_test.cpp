// String resources with the module's resource handle, and bitmaps from the resource
// libraries and from files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/geometry/bitmaps.h"
#include "core/geometry/resource_strings.h"
#include "core/geometry/support_files.h"
#include "testing/host_fixture.h"
#include "uicommon.h"

namespace trlv {
namespace {

// Loads strings and bitmaps through the module's helpers and checks both the found and the missing
// case. Strings are looked up by number; bitmaps come from files written into a temporary folder
// or from the resource libraries, whose tests are skipped when the host's file search cannot find
// them.
constexpr UINT kCannotDefine = 1040;  // "\nCannot define %s"
constexpr UINT kNoSuchString = 64999;

using trlvhost::test::readFile;
using trlvhost::test::TempFolder;

class ResourcesTest : public trlvhost::test::HostFixture {
 protected:
  // Runs after each test: a helper that switches the resource handle has to put it back, even when
  // its lookup fails.
  void TearDown() override { EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle()); }
};

TEST_F(ResourcesTest, StringsComeFromTheModule) {
  std::string text = "old";
  EXPECT_TRUE(loadResString(text, kCannotDefine));
  EXPECT_EQ(text, "\nCannot define %s");
  // A failed load empties the text instead of leaving the earlier string in it.
  EXPECT_FALSE(loadResString(text, kNoSuchString));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(formatResString(text, kCannotDefine, "WALL"));
  EXPECT_EQ(text, "\nCannot define WALL");
  EXPECT_FALSE(formatResString(text, kNoSuchString, "WALL"));
  EXPECT_EQ(text, "");
}

TEST_F(ResourcesTest, MessageBoxOfAString) {
  // The box returns IDOK without a user, and its text is then found in the transcript.
  EXPECT_EQ(resMessageBox(kCannotDefine, MB_OK, 0), IDOK);
  EXPECT_NE(transcriptText().find("Cannot define"), std::string::npos);
}

// The resource libraries are folders standing for "name.dll"; the lookup needs the host's
// file search to answer them.
bool libraryOnPath(const char* library) { return findSupportFile(library).has_value(); }

std::string sampleBitmap() {
  return readFile(std::string(TRLV_SUPPORT_DIR) + "/trlvObjBmp/IDB__SAMPLE.bmp");
}

TEST_F(ResourcesTest, ObjectBitmapFromAFile) {
  TempFolder folder;
  folder.write("PLAIN.BMP", sampleBitmap());
  // The file is named PLAIN.BMP, without the prefix that is also passed.
  HBITMAP bitmap = loadObjectBitmap(folder.path() + "/", "IDB_", "PLAIN");
  EXPECT_NE(bitmap, nullptr);
  // The caller owns the returned bitmap and has to delete it.
  if (bitmap != nullptr) DeleteObject(bitmap);
  EXPECT_EQ(loadObjectBitmap(folder.path() + "/", "IDB_", "NOSUCHBITMAP"), nullptr);
}

TEST_F(ResourcesTest, ObjectBitmapsFromTheLibrary) {
  if (!libraryOnPath(kObjectBitmapLibrary)) GTEST_SKIP() << "no " << kObjectBitmapLibrary;
  struct Case {
    const char* prefix;
    const char* name;
  };
  // Prefix and name are passed apart: "IDB__" with "SAMPLE" matches the sample file's name,
  // IDB__SAMPLE.
  const Case cases[] = {{"IDB_", "BORDOSEL"}, {"IDB__", "SAMPLE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HBITMAP bitmap = loadObjectBitmap("", c.prefix, c.name);
    EXPECT_NE(bitmap, nullptr);
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

TEST_F(ResourcesTest, TexturePreviewFromItsFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() + "/trlvAnteprime");
  // The preview for "BRICK" is found under trlvAnteprime with an underscore before its name.
  folder.write("trlvAnteprime/_BRICK.BMP", sampleBitmap());
  HBITMAP bitmap = loadTexturePreview(folder.path(), "BRICK");
  EXPECT_NE(bitmap, nullptr);
  if (bitmap != nullptr) DeleteObject(bitmap);
}

TEST_F(ResourcesTest, TexturePreviewFromTheLibrary) {
  if (!libraryOnPath(kTextureLibrary)) GTEST_SKIP() << "no " << kTextureLibrary;
  // The folder stays empty, so the preview cannot come from a file there.
  TempFolder folder;
  HBITMAP bitmap = loadTexturePreview(folder.path(), "SAMPLE");
  EXPECT_NE(bitmap, nullptr);
  if (bitmap != nullptr) DeleteObject(bitmap);
  EXPECT_EQ(loadTexturePreview(folder.path(), "NOSUCHTEXTURE"), nullptr);
}

}  // namespace
}  // namespace trlv
