// The opening details dialog through the dialog driver: the flag word it stores from the five
// boxes, the interlock of the sill elevation with the dimension text, and the values it
// hands to the rebuilding of selected openings.
#include <gtest/gtest.h>

#include <vector>

#include "core/records/setup_record.h"
#include "objects/records/drawing_values.h"
#include "options/openings/opening_details_dialog.h"
#include "options/tests/options_dialog_fixture.h"

namespace trlv {
namespace {

// Checks how five check boxes are packed into one flag word and back, and what the dialog hands
// over when openings are to be rebuilt. The sill elevation is stored as a set bit, 0x04, while the
// other four boxes are stored the other way round, a set bit meaning cleared. A word of 0
// therefore shows four boxes ticked and the sill cleared. Each test sets the word first, queues
// the script, and only then runs the dialog.
constexpr int kAllBoxes[] = {CopzAper::kDimensionTextCheck, CopzAper::kSillElevationCheck,
                             CopzAper::kMidlineCheck, CopzAper::kCodeTagCheck,
                             CopzAper::kEncumbranceCheck};

class OpeningDetailsDialogTest : public test::OptionsDialogTest {
 protected:
  static int word() { return setupInt(setupvar::kSectionFlags); }
};

TEST_F(OpeningDetailsDialogTest, StoresTheFiveBitsAndKeepsOnlyTheOthersItDoesNotOwn) {
  struct Case {
    const char* name;
    int start;
    std::vector<int> ticked;  // every other box cleared
    // With every box cleared, 0x21 keeps its own two bits and gains 0x02, 0x08, 0x10 and 0x40,
    // which makes 0x7B. With every box ticked it gains only the sill's 0x04, which makes 0x25.
    int stored;
  } cases[] = {
      {"all ticked", 0x21, {kAllBoxes[0], kAllBoxes[1], kAllBoxes[2], kAllBoxes[3], kAllBoxes[4]},
       0x25},
      {"all cleared", 0x21, {}, 0x7B},
      {"bits above 0x40 dropped", 0xA1, {}, 0x7B},
      {"the floors bit kept alone", 0x01, {CopzAper::kDimensionTextCheck}, 0x59},
      {"only the code tag", 0x00, {CopzAper::kCodeTagCheck}, 0x52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(setupvar::kSectionFlags, c.start);
    // Clearing every box first makes the outcome independent of what the starting word had ticked.
    for (int box : kAllBoxes) script.uncheck(box);
    for (int box : c.ticked) script.check(box);
    script.ok();
    CopzAper dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(word(), c.stored);
    EXPECT_FALSE(dialog.applyRequested());
  }
}

TEST_F(OpeningDetailsDialogTest, TheBoxesShowTheWord) {
  // 0x08 is the code tag's bit and means cleared, so box 1140 is the one shown empty; 0x04 ticks
  // the sill.
  setSetupInt(setupvar::kSectionFlags, 0x04 | 0x08);
  script.ok();
  CopzAper dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::string out = transcriptText();
  EXPECT_NE(out.find("1138 check [x]"), std::string::npos) << out;
  EXPECT_NE(out.find("1141 check [x]"), std::string::npos) << out;
  EXPECT_NE(out.find("1140 check [ ]"), std::string::npos) << out;
  EXPECT_NE(out.find("1139 check [x]"), std::string::npos) << out;
  EXPECT_EQ(word(), 0x0C) << "OK with the boxes as shown stores the same word";
}

TEST_F(OpeningDetailsDialogTest, TheSillElevationNeverGoesWithoutTheDimensionText) {
  struct Case {
    const char* name;
    // The order of the actions matters, since each case ends on the click that has to move the
    // other box. Without the interlock both cases would store 0x06, the sill shown with its text
    // cleared.
    std::vector<std::pair<int, bool>> actions;  // box, ticked
    int stored;
  } cases[] = {
      {"ticking the sill ticks the text", {{CopzAper::kDimensionTextCheck, false},
                                           {CopzAper::kSillElevationCheck, true}}, 0x04},
      {"clearing the text clears the sill", {{CopzAper::kSillElevationCheck, true},
                                             {CopzAper::kDimensionTextCheck, false}}, 0x02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(setupvar::kSectionFlags, 0);
    for (const auto& [box, ticked] : c.actions) {
      if (ticked) {
        script.check(box);
      } else {
        script.uncheck(box);
      }
    }
    script.ok();
    CopzAper dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(word(), c.stored);
  }
}

TEST_F(OpeningDetailsDialogTest, ApplyingHandsOverTheValuesAndStoresOnlyWithBoth) {
  struct Case {
    const char* name;
    int button;
    // Applying alone leaves even the foreign bit 0x80 in place, as nothing is written. With both,
    // that bit is dropped and the cleared midline and code tag give 0x40 + 0x08 = 0x48.
    int stored;
  } cases[] = {{"apply only", CopzAper::kApplyButton, 0x80},
               {"both", CopzAper::kBothButton, 0x48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(setupvar::kSectionFlags, 0x80);
    script.uncheck(CopzAper::kCodeTagCheck).uncheck(CopzAper::kMidlineCheck).click(c.button);
    CopzAper dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.applyRequested());
    EXPECT_EQ(word(), c.stored);
    // A ticked box is handed over as 1. The two ones are the dimension text and the encumbrance,
    // since the sill starts cleared and the script clears the midline and the code tag.
    const double expected[5] = {0.0, 0.0, 1.0, 0.0, 1.0};  // parameters 10001 to 10005
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog.states().values[i], expected[i]) << i;
  }
}

TEST_F(OpeningDetailsDialogTest, CancelStoresNothing) {
  setSetupInt(setupvar::kSectionFlags, 0x21);
  // Had this been stored, the word would have become 0x23.
  script.uncheck(CopzAper::kDimensionTextCheck).cancel();
  CopzAper dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(word(), 0x21);
  EXPECT_FALSE(dialog.applyRequested());
}

}  // namespace
}  // namespace trlv
