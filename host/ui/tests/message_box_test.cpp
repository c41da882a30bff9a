// Message boxes and the common dialogs answered by the dialog driver.
#include <gtest/gtest.h>

#include <fstream>

#include "dbapi.h"
#include "cmcolor.h"
#include "testing/ui_dialog_script.h"

namespace trlvhost {
namespace {

using MessageBoxTest = UiTest;

// One row of the answer table: the box's button flags, the script line queued before it, the id
// AfxMessageBox must return and whether the driver must record a failure. A row can expect both a
// return value and a failure, since a box that gets an unusable answer still returns.
struct Answer {
  const char* name;
  UINT type;
  const char* line;  // null: no answer queued
  int expected;
  bool fails;
};

TEST_F(MessageBoxTest, AnswersComeFromTheScriptOrTheDefaultButton) {
  const Answer cases[] = {
      {"ok box, ok", MB_OK, "> ok", IDOK, false},
      {"ok box, no answer", MB_OK | MB_ICONEXCLAMATION, nullptr, IDOK, false},
      {"ok/cancel, cancel", MB_OKCANCEL, "> cancel", IDCANCEL, false},
      {"yes/no, yes", MB_YESNO, "> yes", IDYES, false},
      {"yes/no, no named", MB_YESNO | MB_ICONQUESTION, "> msgbox no", IDNO, false},
      {"yes/no, default", MB_YESNO, nullptr, IDYES, false},
      {"yes/no, second default", MB_YESNO | MB_DEFBUTTON2, nullptr, IDNO, false},
      {"yes/no/cancel, cancel", MB_YESNOCANCEL, "> cancel", IDCANCEL, false},
      {"ok box answered yes", MB_OK, "> yes", IDOK, true},
      {"yes/no answered ok", MB_YESNO, "> ok", IDNO, true},
      {"box answered as a dialog", MB_OK, "> 150 ok", IDOK, true},
  };
  // The rows share one script and one transcript, so each row has to use up its own answer or the
  // next box would receive it.
  for (const Answer& c : cases) {
    SCOPED_TRACE(c.name);
    // With nothing queued the box takes its default button: Yes for a plain MB_YESNO, No once
    // MB_DEFBUTTON2 is added.
    if (c.line != nullptr) script.line(c.line);
    // An answer the box has no button for does not mean the default button: the Yes/No box
    // answered "ok" returns IDNO, although its default is IDYES.
    EXPECT_EQ(AfxMessageBox("\nDo you want traslate the elevation also for all floors on top of this floor", c.type), c.expected);
    // Taking the failures also empties the list. The last three rows each expect exactly one,
    // which would not hold if earlier ones stayed behind.
    EXPECT_EQ(takeFailures().size(), c.fails ? 1u : 0u);
  }
  // The transcript shows the text without the newline that starts the prompt.
  EXPECT_NE(transcriptText().find("[message box (Yes/No): Do you want traslate the elevation also for all floors on "
                                  "top of this floor]\n"),
            std::string::npos);
}

TEST_F(MessageBoxTest, StringResourceBoxShowsTheString) {
  // This fixture is a plain UiTest, so the folder that holds the string table has to be selected
  // here, before a box is asked for by string id.
  ResourceScope resources(resourceInstanceForFolder(TRLV_TEST_DATA_DIR));
  EXPECT_EQ(AfxMessageBox(501, MB_OK), IDOK);
  // An id without a string still opens a box, with a placeholder as its text, and is answered like
  // any other.
  EXPECT_EQ(AfxMessageBox(999, MB_OK), IDOK);
  EXPECT_NE(transcriptText().find("[message box (OK): Layer already exists]"), std::string::npos);
  EXPECT_NE(transcriptText().find("[message box (OK): (no string 999)]"), std::string::npos);
}

TEST_F(MessageBoxTest, FileDialogTakesANameInItsFolder) {
  std::string folder = tempFolder().string();
  CFileDialog save(FALSE, "pov", (folder + "/House").c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  // The typed name replaces the suggested "House", and the default extension is appended: "Scene"
  // becomes "Scene.pov" in the same folder.
  script.inBox("file").set(IDC_COMMON_DIALOG_VALUE, "Scene").ok();
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), folder + "/Scene.pov");
  EXPECT_EQ(save.GetFileExt(), "pov");
  EXPECT_EQ(save.GetFileTitle(), "Scene");

  // The temporary stream closes at the end of this statement, so the file exists before the next
  // dialog looks for it.
  std::ofstream(folder + "/Scene.pov") << "exists";
  CFileDialog again(FALSE, "pov", (folder + "/Scene.pov").c_str(), OFN_OVERWRITEPROMPT);
  // Three answers for one dialog: ok accepts the suggested name, no declines the replace question,
  // and cancel closes the dialog that is still open.
  script.ok().no().cancel();
  EXPECT_EQ(again.DoModal(), IDCANCEL) << "refusing to replace keeps the dialog open";

  CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
  open.m_ofn.lpstrInitialDir = folder.c_str();
  // The missing name is turned down by OFN_FILEMUSTEXIST and the dialog stays open for the second
  // name. Both are looked up in the initial directory set above.
  script.set(IDC_COMMON_DIALOG_VALUE, "missing.pov").ok().set(IDC_COMMON_DIALOG_VALUE, "Scene.pov").ok();
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), folder + "/Scene.pov");
  EXPECT_NE(transcriptText().find("missing.pov does not exist"), std::string::npos);
}

TEST_F(MessageBoxTest, ColourDialogs) {
  CColorDialog colour(RGB(1, 2, 3));
  script.set(IDC_COMMON_DIALOG_VALUE, "255,0,16").ok();
  ASSERT_EQ(colour.DoModal(), IDOK);
  EXPECT_EQ(colour.GetColor(), RGB(255, 0, 16));

  int index = 7;
  // The second value is needed because the refused BYLAYER leaves the box open; 12 is what ends up
  // in index.
  script.inBox("aci").set(IDC_COMMON_DIALOG_VALUE, "BYLAYER").ok().set(IDC_COMMON_DIALOG_VALUE, "12").ok();
  EXPECT_TRUE(acedSetColorDialog(index, false, 7)) << "BYLAYER is refused without meta colours";
  EXPECT_EQ(index, 12);
  // The word is taken in lower case too, and with meta colours allowed it is stored as index 256.
  script.set(IDC_COMMON_DIALOG_VALUE, "bylayer").ok();
  EXPECT_TRUE(acedSetColorDialog(index, true, 7));
  EXPECT_EQ(index, 256);
  // Cancel returns false and leaves the caller's index at 256.
  script.cancel();
  EXPECT_FALSE(acedSetColorDialog(index, true, 7));
  EXPECT_EQ(index, 256);
}

TEST_F(MessageBoxTest, TrueColourDialogTakesRedGreenBlue) {
  AcCmColor colour;
  colour.setRGB(1, 2, 3);
  // 300 is above the 0 to 255 range of a component, so the first ok does not close the box and the
  // second triple is used.
  script.inBox("color").set(IDC_COMMON_DIALOG_VALUE, "300,0,0").ok().set(IDC_COMMON_DIALOG_VALUE, "10,20,30").ok();
  ASSERT_TRUE(acedSetColorDialogTrueColor(colour, false, colour, kTrueColorTab)) << "300 is refused";
  EXPECT_EQ(colour.red(), 10);
  EXPECT_EQ(colour.green(), 20);
  EXPECT_EQ(colour.blue(), 30);
  EXPECT_NE(transcriptText().find("true colour dialog"), std::string::npos) << transcriptText();
  script.cancel();
  EXPECT_FALSE(acedSetColorDialogTrueColor(colour, false, colour));
  EXPECT_EQ(colour.blue(), 30);
}

}  // namespace
}  // namespace trlvhost
