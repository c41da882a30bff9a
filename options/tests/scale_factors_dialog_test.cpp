// The plot scale factors dialog through the dialog driver: adding and removing scales on the
// dialog's copy, the values a new scale takes over, the select-all button, and what OK and
// Cancel write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "options/scale/scale_factors_dialog.h"
#include "options/tests/options_dialog_fixture.h"

namespace trlv {
namespace {

// Setup integer that holds the denominator of the current plot scale, so 50 stands for 1:50; OK in
// the dialog writes it.
constexpr int kPlotScaleIndex = 95;
constexpr int kNewScale = CDlgFScala::kNewScaleEdit;
constexpr int kAdd = CDlgFScala::kAddButton;
constexpr int kRemove = CDlgFScala::kRemoveButton;
constexpr int kList = CDlgFScala::kScaleList;
// The offset 5 is also the index into a record's values: what is typed here is looked for in
// values[5] after OK.
constexpr int kSymbolEdit = CDlgFScala::kFirstValueEdit + 5;

// Each test starts from a new drawing whose scale table reads 1:50 and 1:100 with their default
// values, 1:50 being current. Row 0 of the list is therefore 1:50 and row 1 is 1:100.
class ScaleFactorsDialogTest : public test::OptionsDialogTest {
 protected:
  // The base class makes the working drawing, so it has to run before the setup value is written.
  void SetUp() override {
    OptionsDialogTest::SetUp();
    setSetupInt(kPlotScaleIndex, 50);
  }
  // The dialog run to its end: what it returned, with its mask.
  INT_PTR run(int* mask = nullptr) {
    // A new dialog for each run, so ticks and edits do not carry over from an earlier run in the
    // same test; only what OK stored does. The script has to be filled before DoModal, which plays
    // it.
    CDlgFScala dialog;
    const INT_PTR answer = dialog.DoModal();
    if (mask != nullptr) *mask = dialog.getUpdateMask();
    return answer;
  }
  // A missing table fails the test and gives an empty list instead of a null dereference. The
  // records are taken while the table is open, and it is closed again before the next dialog run
  // needs it.
  static PXR_FSCALA storedRecords() {
    TRLV_FSCALA* table = openScaleTable();
    EXPECT_NE(table, nullptr);
    if (table == nullptr) return {};
    PXR_FSCALA records = table->records();
    table->close();
    return records;
  }
  // Denominators in the order of the table, which is not sorted: 20 added to 50 and 100 comes
  // last.
  static std::vector<int> storedScales() {
    std::vector<int> scales;
    for (const PX_FSCALA& record : storedRecords()) scales.push_back(record.scale);
    return scales;
  }
  bool shown(const std::string& text) const {
    return transcriptText().find(text) != std::string::npos;
  }
};

TEST_F(ScaleFactorsDialogTest, AddRefusesWhatNoScaleCanBe) {
  struct Case {
    const char* name;
    const char* typed;
  } cases[] = {{"zero", "0"},
               {"negative", "-20"},
               {"beyond 16 bits", "32768"},
               {"empty", ""}};
  // The cases share one drawing. As each refused value leaves 50 and 100 in place, every case
  // starts from the same table. 32768 is one more than the largest denominator accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.set(kNewScale, c.typed).click(kAdd).ok();
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(storedScales(), (std::vector<int>{50, 100}));
    // These values are refused silently, unlike a scale that exists already, which brings up a
    // message box.
    EXPECT_FALSE(shown("[message box")) << transcriptText();
  }
}

TEST_F(ScaleFactorsDialogTest, AddOfAnExistingScaleSaysSoAndAddsNothing) {
  // The first ok answers the message box, the second closes the dialog.
  script.set(kNewScale, "100").click(kAdd).inBox("msgbox").ok().ok();
  EXPECT_EQ(run(), IDOK);
  EXPECT_TRUE(shown("Scale factor already exists]")) << transcriptText();
  EXPECT_EQ(storedScales(), (std::vector<int>{50, 100}));
}

TEST_F(ScaleFactorsDialogTest, ANewScaleTakesTheValuesBeingEditedAndBecomesCurrent) {
  // The symbol value is typed while 1:50 is selected and no row is changed before the add, so
  // adding has to store the pending edit itself.
  script.set(kSymbolEdit, "55").set(kNewScale, "20").click(kAdd).ok();
  EXPECT_EQ(run(), IDOK);
  const PXR_FSCALA records = storedRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].scale, 20);
  EXPECT_EQ(records[2].values, records[0].values) << "a copy of 1:50 as edited";
  EXPECT_EQ(records[0].values[5], 55.0) << "the edit was stored into 1:50 before the copy";
  EXPECT_EQ(setupInt(kPlotScaleIndex), 20);
  // The largest denominator a record can file is accepted.
  script.set(kNewScale, "32767").click(kAdd).ok();
  // This run starts from the three scales stored by the first one and adds a fourth.
  EXPECT_EQ(run(), IDOK);
  EXPECT_EQ(setupInt(kPlotScaleIndex), 32767);
}

TEST_F(ScaleFactorsDialogTest, SelectingARowStoresTheEditsAndShowsThatScale) {
  // The edit belongs to 1:50 and has to be stored before the row changes. Stored afterwards, 41
  // would land in the 1:100 record, which is compared with its defaults below.
  script.set(kSymbolEdit, "41").select(kList, 1).ok();
  EXPECT_EQ(run(), IDOK);
  const PXR_FSCALA records = storedRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].values[5], 41.0);
  EXPECT_EQ(records[1].values, defaultScaleRecord(100).values);
  EXPECT_EQ(setupInt(kPlotScaleIndex), 100);
}

TEST_F(ScaleFactorsDialogTest, RemoveTakesTheSelectedScaleButNeverTheLast) {
  // The first click removes 1:50 and 1:100 moves up to row 0, still selected. The second click
  // meets a single record and is answered by the message box.
  script.select(kList, 0).click(kRemove).click(kRemove).inBox("msgbox").ok().ok();
  EXPECT_EQ(run(), IDOK);
  EXPECT_TRUE(shown("You cannot remove the last scale factor]")) << transcriptText();
  EXPECT_EQ(storedScales(), (std::vector<int>{100}));
  EXPECT_EQ(setupInt(kPlotScaleIndex), 100) << "the record now at the removed one's index";
  // The edits on screen at the removal were those of 1:50; unchanged defaults show that they were
  // not stored into the record that took its place.
  EXPECT_EQ(storedRecords()[0].values, defaultScaleRecord(100).values);
}

TEST_F(ScaleFactorsDialogTest, RemovingTheLastRowSelectsTheNewLast) {
  // 1:200 is added as row 2 and selected, so the removal leaves index 2 past the end of a two-row
  // list. The selection has to fall back to row 1, which is 1:100.
  script.set(kNewScale, "200").click(kAdd).click(kRemove).ok();
  EXPECT_EQ(run(), IDOK);
  EXPECT_EQ(storedScales(), (std::vector<int>{50, 100}));
  EXPECT_EQ(setupInt(kPlotScaleIndex), 100);
}

TEST_F(ScaleFactorsDialogTest, CancelWritesNothing) {
  // An edit, an added scale and a change of row all touch the dialog's copy before Cancel, so a
  // write made too early by one of them would show in the table or in the setup.
  script.set(kSymbolEdit, "99").set(kNewScale, "20").click(kAdd).select(kList, 1).cancel();
  EXPECT_EQ(run(), IDCANCEL);
  EXPECT_EQ(storedScales(), (std::vector<int>{50, 100}));
  EXPECT_EQ(storedRecords()[0].values, defaultScaleRecord(50).values);
  EXPECT_EQ(setupInt(kPlotScaleIndex), 50);
}

// Bit 256 is the walls step and 512 the objects step. Select all gives 1279, which has neither;
// with walls ticked beforehand the mask is 1535, or 0x7FF without 512.
TEST_F(ScaleFactorsDialogTest, TheMaskHoldsTheTickedSteps) {
  struct Case {
    const char* name;
    std::vector<int> checked;
    bool selectAll;
    int mask;
  } cases[] = {
      {"nothing", {}, false, 0},
      {"select all leaves walls and objects", {}, true, 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 1024},
      {"select all with walls", {CDlgFScala::kWallsCheck}, true, 0x7FF & ~512},
      {"objects and doors", {CDlgFScala::kObjectsCheck, 1048}, false, 512 | 2},
      {"dimensions", {1053}, false, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes are ticked before the button is pressed, so the walls case also shows that select
    // all leaves a ticked walls box ticked.
    for (int control : c.checked) script.check(control);
    if (c.selectAll) script.click(CDlgFScala::kSelectAllButton);
    script.ok();
    // Starts at -1 so that the 0 expected by the first case has to come from the dialog.
    int mask = -1;
    EXPECT_EQ(run(&mask), IDOK);
    EXPECT_EQ(mask, c.mask);
  }
}

TEST_F(ScaleFactorsDialogTest, ShowsTheScalesWithTheCurrentOneSelected) {
  // Replaces the 50 of SetUp, so that the selected row, marked with a star, is not simply the
  // first one.
  setSetupInt(kPlotScaleIndex, 100);
  script.ok();
  EXPECT_EQ(run(), IDOK);
  EXPECT_TRUE(shown("[dialog 136 \"Plot scale factors\"]")) << transcriptText();
  EXPECT_TRUE(shown("1047 list (2 rows)\n      0 \"50\"\n    * 1 \"100\"\n")) << transcriptText();
  EXPECT_TRUE(shown("1065 edit \"80\"")) << transcriptText();
}

}  // namespace
}  // namespace trlv
