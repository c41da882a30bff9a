// The hatch pattern picker on its template: the list of names, the pages of pictures and
// their buttons, the preset and the choice.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "dbapi.h"
#include "platform/bitmaps.h"
#include "platform/support_path.h"
#include "testing/temp_folder.h"
#include "testing/ui_dialog_script.h"
#include "utilities/hatch/hatch_dialog.h"
#include "utilities/hatch/pattern_list.h"

namespace trlv {
namespace {

// Runs the picker through DoModal on scripted input, then checks the transcript text, the bitmaps
// in the cells and the name that getPattern returns. The fixture decides which names the dialog
// offers by writing acadiso.pat into a temporary folder on the support path. The steps of a script
// are queued before the dialog runs, and the transcript keeps growing through a test, so a page is
// read from its last header on. Two tests at the end need no dialog: they call buildPatternList
// and patternLineName directly.
constexpr int kList = CDlgHatch::kPatternList;
constexpr int kNext = CDlgHatch::kNextButton;
constexpr int kPrevious = CDlgHatch::kPreviousButton;

// Two folders of the test: the host's patterns (acadiso.pat) and the program data folder
// (VXD.LST and the pattern files of the program); the tree's support/ lends the pictures.
class HatchDialogTest : public trlvhost::ResourcesUiTest {
 protected:
  void SetUp() override {
    ResourcesUiTest::SetUp();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    // Nothing stands between the first line and END, so this list adds no name: the names the
    // tests expect all come from .pat files.
    m_data.write("VXD.LST", "V2D\nEND\n");
    trlvhost::addSupportFolder(m_host.path());
    trlvhost::addSupportFolder(m_data.path());
  }
  // The working database is unset before m_db is destroyed, because the host services were handed
  // the raw pointer. The added folders are dropped so that the next test starts without them.
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    ResourcesUiTest::TearDown();
  }
  // acadiso.pat with LINE and ANSI31 (which have pictures), then P02, P03 ... up to count.
  void hostPatterns(int count) {
    std::string text = ";; test patterns\n";
    // The number in a name is its zero-based place in the list: a count of 46 ends with P45. A
    // count of 0 still writes the file, with its comment line alone.
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "P%02d", i);
      text += std::string("*") + (i == 0 ? "LINE" : i == 1 ? "ANSI31" : name) + ", pattern\n0, 0,0, 0,1\n";
    }
    m_host.write("acadiso.pat", text);
  }
  const trlvhost::test::TempFolder& data() const { return m_data; }
  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }
  // The dialog's last appearance in the transcript: the text from its last header on.
  std::string lastSnapshot() const {
    // Without any dialog header rfind gives npos, and substr then throws std::out_of_range.
    const std::string text = transcriptText();
    return text.substr(text.rfind("[dialog 102 \""));
  }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
  trlvhost::test::TempFolder m_host;
  trlvhost::test::TempFolder m_data;
};

// The picker as it stands when OK is pressed: the picture of each cell and the page buttons.
class RecordingPicker : public CDlgHatch {
 public:
  std::vector<std::string> cells;
  bool next = false;
  bool previous = false;

 protected:
  // The controls are read before the base handler ends the dialog. Once DoModal has returned their
  // windows are gone, and the test sees only the copies kept here.
  void OnOK() override {
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
      // Cell ids run on from kFirstCell without gaps: 1394 is cell 0 and 1413 is cell 19.
      auto* picture = static_cast<CStatic*>(GetDlgItem(kFirstCell + cell));
      cells.push_back(trlvhost::bitmapName(picture->GetBitmap()));
    }
    next = GetDlgItem(kNextButton)->IsWindowEnabled() != FALSE;
    previous = GetDlgItem(kPreviousButton)->IsWindowEnabled() != FALSE;
    CDlgHatch::OnOK();
  }
};

// The caller queues the script first. The name is read back whichever way the dialog was closed.
std::string runPicker(const std::string& preset, INT_PTR expected) {
  CDlgHatch dialog;
  dialog.setPattern(preset);
  EXPECT_EQ(dialog.DoModal(), expected);
  std::string chosen;
  dialog.getPattern(chosen);
  return chosen;
}

TEST_F(HatchDialogTest, PagesAndButtonsFollowTheNumberOfNames) {
  struct Case {
    const char* name;
    int count;
    bool next;
    const char* lastCell;  // what cell 19 of the first page shows
    const char* chosen;
  };
  // A page has 20 cells, so 20 and 21 are the counts on either side of a second page. With 20
  // names cell 19 holds P19, which has no picture of its own; with none the cell is empty.
  const Case cases[] = {
      {"no names: nothing to choose", 0, false, "IDB___VUOTO", ""},
      {"20 names: one page", 20, false, "IDB___NONDISPO", "LINE"},
      {"21 names: a second page", 21, true, "IDB___NONDISPO", "LINE"},
      {"46 names", 46, true, "IDB___NONDISPO", "LINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hostPatterns(c.count);
    script.ok();
    EXPECT_EQ(runPicker("", IDOK), c.chosen);
    const std::string page = lastSnapshot();
    EXPECT_NE(page.find("1413 picture bitmap " + std::string(c.lastCell)), std::string::npos) << page;
    // Finding no "(disabled)" text means that Next is enabled, so the comparison as a whole is
    // held against c.next.
    EXPECT_EQ(page.find("4 button \"&Next\" (disabled)") == std::string::npos, c.next) << page;
    EXPECT_NE(page.find("3 button \"&Previous\" (disabled)"), std::string::npos) << page;
    // The double underscore marks the picture of the selected cell; a pattern that is not selected
    // shows the single one, as in IDB_LINE.
    const char* first = c.count == 0 ? "IDB___VUOTO" : "IDB__LINE";
    EXPECT_NE(page.find("1394 picture bitmap " + std::string(first)), std::string::npos) << page;
  }
}

TEST_F(HatchDialogTest, SecondPageOfTwentyOneShowsOnePatternAndEmptyCells) {
  hostPatterns(21);
  script.click(kNext).ok();
  RecordingPicker picker;
  ASSERT_EQ(picker.DoModal(), IDOK);
  std::string chosen;
  picker.getPattern(chosen);
  EXPECT_EQ(chosen, "LINE") << "paging does not change the choice";
  ASSERT_EQ(picker.cells.size(), 20u);
  EXPECT_EQ(picker.cells[0], "IDB___NONDISPO") << "P20, without picture";
  for (int cell = 1; cell < 20; ++cell) EXPECT_EQ(picker.cells[cell], "IDB___VUOTO") << cell;
  EXPECT_FALSE(picker.next);
  EXPECT_TRUE(picker.previous);
}

TEST_F(HatchDialogTest, ListEntry45ShowsPage40WithCell5Selected) {
  hostPatterns(46);
  // Entry 45 is 2 * 20 + 5: the page that starts at entry 40, cell 5.
  script.select(kList, 45).ok();
  RecordingPicker picker;
  picker.setPattern("ANSI31");
  ASSERT_EQ(picker.DoModal(), IDOK);
  // The transcript shows the page before the script moved on, while picker.cells holds the page as
  // it stood at OK.
  EXPECT_NE(lastSnapshot().find("1395 picture bitmap IDB__ANSI31"), std::string::npos)
      << "the preset's cell as the dialog opens";
  std::string chosen;
  picker.getPattern(chosen);
  EXPECT_EQ(chosen, "P45");
  ASSERT_EQ(picker.cells.size(), 20u);
  EXPECT_EQ(picker.cells[5], "IDB___NONDISPO") << "P45 has no picture of its own";
  EXPECT_EQ(picker.cells[6], "IDB___VUOTO") << "page 40 ends after entry 45";
  EXPECT_FALSE(picker.next);
  EXPECT_TRUE(picker.previous);
}

TEST_F(HatchDialogTest, ClickedCellBecomesTheChoiceAndThePreviousOneTurnsNormal) {
  hostPatterns(46);
  // Cell 1 means ANSI31 only on the first page; without the step back the same click would land on
  // entry 21.
  script.click(kNext).click(kPrevious).click(1394 + 1).ok();
  RecordingPicker picker;
  picker.setPattern("LINE");
  ASSERT_EQ(picker.DoModal(), IDOK);
  std::string chosen;
  picker.getPattern(chosen);
  EXPECT_EQ(chosen, "ANSI31");
  EXPECT_EQ(picker.cells[0], "IDB_LINE");
  EXPECT_EQ(picker.cells[1], "IDB__ANSI31");
  EXPECT_TRUE(picker.next);
  EXPECT_FALSE(picker.previous);
}

TEST_F(HatchDialogTest, PresetIsFoundInAnyCaseAndAMissingOneSelectsTheFirst) {
  hostPatterns(3);
  script.ok();
  // The choice comes back in the spelling of the pattern file, not in that of the preset.
  EXPECT_EQ(runPicker("ansi31", IDOK), "ANSI31");
  script.ok();
  EXPECT_EQ(runPicker("NOSUCH", IDOK), "LINE");
  script.cancel();
  runPicker("LINE", IDCANCEL);
}

TEST_F(HatchDialogTest, PatternListKeepsFileOrderAndDuplicates) {
  hostPatterns(2);
  // Repeats a name that acadiso.pat already has; both entries must stay in the list.
  data().write("LINE.pat", "*LINE, own\n0, 0,0, 0,5\n");
  std::filesystem::create_directory(std::filesystem::path(data().path()) / "pat");
  data().write("pat/SUB.pat", "*SUB, sub\n0, 0,0, 0,5\n");
  StringArray names;
  buildPatternList(names);
  EXPECT_EQ(names, (StringArray{"LINE", "ANSI31", "LINE", "SUB"}));

  std::filesystem::remove(data().file("LINE.pat"));
  // names still holds the four entries of the first call, so this also checks that the list is
  // replaced and not added to.
  buildPatternList(names);
  EXPECT_EQ(names, (StringArray{"LINE", "ANSI31"})) << "pat\\ only when the data folder has one";
}

TEST(PatternLine, NameUpToTheCommaWithoutTrailingBlanks) {
  struct Case {
    const char* line;
    bool defines;
    const char* name;
  };
  // A line defines a pattern only if its very first character is the asterisk. A lone asterisk
  // counts too, with an empty name.
  const Case cases[] = {
      {"*ANSI31, ANSI iron", true, "ANSI31"},
      {"*NET3 \t, grid", true, "NET3"},
      {"*BARE  ", true, "BARE"},
      {"*", true, ""},
      {";*COMMENT", false, ""},
      {" *INDENTED,", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string name;
    EXPECT_EQ(patternLineName(c.line, name), c.defines);
    // What name holds after a line that defines nothing is left open.
    if (c.defines) {
      EXPECT_EQ(name, c.name);
    }
  }
}

}  // namespace
}  // namespace trlv
