// Resources by id: the string table, dialog templates and bitmaps, and the resource handle.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/resource_library.h"
#include "platform/support_path.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

using ResourcesTest = UiTest;

// Tests resources looked up by number or name, first through the selected resource handle and then
// through libraries and files named directly. Strings, a dialog template and bitmaps of the module
// are compared with known values. A folder of faulty files shows that reading goes on past a bad
// line and records the problem. The selected handle is shared state, so the tests swap it with a
// ResourceScope that puts the former one back when its block ends.
TEST_F(ResourcesTest, ModuleStringLoadedByIdOnlyWithItsResourcesSelected) {
  CString text;
  EXPECT_FALSE(text.LoadString(1040)) << "the host's own resources hold no module string";
  {
    ResourceScope module(acrxGetModuleInstance());
    ASSERT_TRUE(text.LoadString(1040));
    EXPECT_EQ(text, "\nCannot define %s");
    CString message;
    message.Format(text.c_str(), "c:ddlcolor");
    EXPECT_EQ(message, "\nCannot define c:ddlcolor");
    char small[8];
    // The eight bytes hold seven characters and the closing zero: the line feed and the six
    // letters of "Cannot". The result counts the characters copied, without the zero. The null
    // handle still reaches the module's string because the scope above is active.
    EXPECT_EQ(LoadString(nullptr, 1040, small, sizeof small), 7);
    EXPECT_STREQ(small, "\nCannot") << "cut to the buffer, terminated";
    // An unknown id must also empty the buffer, or the caller would go on with the text of the
    // call before.
    EXPECT_EQ(LoadString(nullptr, 4242, small, sizeof small), 0);
    EXPECT_STREQ(small, "");
  }
  EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle()) << "the swap was undone";
}

TEST_F(ResourcesTest, MenuNoticeTemplateLoadedById) {
  ResourceScope module(acrxGetModuleInstance());
  const DialogTemplate* notice = selectedResources().findDialog(348);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->name, "DLG_TRALVOMENU");
  EXPECT_EQ(notice->caption, "Tralvo Menu");
  EXPECT_EQ(notice->cx, 303);
  EXPECT_EQ(notice->cy, 120);
  EXPECT_EQ(notice->fontSize, 8);
  EXPECT_EQ(notice->fontName, "MS Shell Dlg");
  // An ASSERT, because both controls are read by index below and a shorter list would be read past
  // its end.
  ASSERT_EQ(notice->controls.size(), 2u);
  const ControlTemplate& ok = notice->controls[0];
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.keyword, "DEFPUSHBUTTON");
  EXPECT_EQ(ok.text, "OK");
  // The button kind takes up only some bits of the style, so the mask drops the other style bits
  // before the comparison.
  EXPECT_EQ((ok.style & BS_TYPEMASK), BS_DEFPUSHBUTTON);
  EXPECT_EQ(std::vector<int>({ok.x, ok.y, ok.cx, ok.cy}), std::vector<int>({127, 102, 50, 14}));
  const ControlTemplate& picture = notice->controls[1];
  EXPECT_EQ(picture.keyword, "PICTURE");
  EXPECT_EQ(picture.text, "350");
  EXPECT_EQ(std::vector<int>({picture.x, picture.y, picture.cx, picture.cy}), std::vector<int>({6, 8, 289, 87}));
  // The picture control refers to its bitmap by the text "350"; loading that id shows that the
  // reference leads to a bitmap.
  HBITMAP banner = LoadBitmap(acrxGetModuleInstance(), MAKEINTRESOURCE(350));
  ASSERT_NE(banner, nullptr);
  BITMAP info{};
  ASSERT_EQ(GetObject(banner, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(std::vector<int>({info.bmWidth, info.bmHeight, info.bmBitsPixel}), std::vector<int>({434, 141, 24}));
  EXPECT_TRUE(DeleteObject(banner));
  EXPECT_FALSE(DeleteObject(banner)) << "a freed bitmap is not freed twice";
}

TEST_F(ResourcesTest, ModuleResourceFilesReadWithoutProblems) {
  ResourceLibrary& module = acrxGetModuleInstance()->library;
  EXPECT_TRUE(module.problems().empty()) << ::testing::PrintToString(module.problems());
}

// One expected complaint: where is the file and line it must mention, reason a piece of its
// wording.
struct Problem {
  const char* name;
  const char* where;
  const char* reason;
};

// The expected line numbers belong to the files in the bad folder, so adding or removing a line
// there means changing this table too.
TEST_F(ResourcesTest, UnreadableLinesAreReportedWithTheirPlace) {
  ResourceLibrary& bad = resourceInstanceForFolder(std::string(TRLV_TEST_DATA_DIR) + "/bad")->library;
  const std::vector<std::string>& problems = bad.problems();
  const Problem cases[] = {
      {"unknown style", "bad.dlg:4:", "unknown style WS_SPARKLE"},
      {"unknown kind", "bad.dlg:5:", "unknown control kind GADGET"},
      {"open quote", "bad.dlg:6:", "unclosed quote"},
      {"bad header", "bad.dlg:8:", "expected: dialog ID [NAME]"},
      {"twice", "bad.dlg:13:", "dialog 10 defined twice"},
      {"string twice", "bad.txt:2:", "string 7 defined twice"},
      {"string id", "bad.txt:3:", "expected: ID \"TEXT\""},
      {"unquoted", "bad.txt:4:", "expected: ID \"TEXT\""},
  };
  for (const Problem& c : cases) {
    SCOPED_TRACE(c.name);
    bool found = false;
    for (const std::string& p : problems) found |= p.find(c.where) != std::string::npos && p.find(c.reason) != std::string::npos;
    EXPECT_TRUE(found) << ::testing::PrintToString(problems);
  }
  const DialogTemplate* kept = bad.findDialog(10);
  ASSERT_NE(kept, nullptr) << "the lines that could be read are kept";
  EXPECT_EQ(kept->caption, "Fine");
  // Id 7 is reported as defined twice and still has a usable text, so a duplicate does not remove
  // the entry.
  EXPECT_EQ(*bad.findString(7), "seven");
  EXPECT_NE(transcriptText().find("resources: "), std::string::npos) << "problems are told in the transcript";
}

TEST_F(ResourcesTest, ResourceLibraryOfTheSupportPath) {
  auto found = findSupportFile("trlvObjBmp.dll");
  ASSERT_TRUE(found) << "the folder stands for the library";
  HINSTANCE library = AfxLoadLibrary(found->c_str());
  ASSERT_NE(library, nullptr);
  // The lower-case name is asked for on purpose.
  HBITMAP frame = LoadBitmap(library, "idb_bordosel");
  EXPECT_NE(frame, nullptr) << "names are found without regard to case";
  EXPECT_EQ(LoadBitmap(library, "IDB_MISSING"), nullptr);
  // That bitmap does exist in the neighbouring folder, as the file loaded further down shows, so a
  // null result means that the step upwards was not followed.
  EXPECT_EQ(LoadBitmap(library, "../trlvPovTexture/IDB_SAMPLE"), nullptr) << "a name is not a path";
  DeleteObject(frame);
  EXPECT_TRUE(AfxFreeLibrary(library));
  // The handle was given up by the call before, so a second release has to fail.
  EXPECT_FALSE(AfxFreeLibrary(library));

  std::string file = std::string(TRLV_SUPPORT_DIR) + "\\trlvPovTexture\\IDB_SAMPLE.bmp";
  HANDLE sample = LoadImage(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  ASSERT_NE(sample, nullptr) << "a file path may use backslashes";
  BITMAP info{};
  GetObject(sample, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 8);
  DeleteObject(sample);
  // A name that differs in case only, in the file and in a folder, finds the file.
  for (const char* asked : {"/trlvPovTexture/IDB_SAMPLE.BMP", "/TRLVPOVTEXTURE/idb_sample.bmp"}) {
    HANDLE other = LoadImage(nullptr, (std::string(TRLV_SUPPORT_DIR) + asked).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_NE(other, nullptr) << asked;
    DeleteObject(other);
  }
  EXPECT_EQ(LoadImage(nullptr, (std::string(TRLV_SUPPORT_DIR) + "/missing.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  std::string notBitmap = (tempFolder() / "text.bmp").string();
  // The text starts with BM, the signature of a bitmap file, so the reader has to check more than
  // the first two bytes. The stream is a temporary that closes at the end of this statement, which
  // puts the text on disk before LoadImage opens the file.
  std::ofstream(notBitmap) << "BM but not really";
  EXPECT_EQ(LoadImage(nullptr, notBitmap.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(ResourcesTest, ForeignHandleIsNotSelected) {
  int notAHandle = 0;
  // The address of a local int stands for a handle that no library gave out. Selecting it must
  // leave the host's own resources selected.
  AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(&notAHandle));
  EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

}  // namespace
}  // namespace trlvhost
