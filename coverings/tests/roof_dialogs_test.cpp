// The hip and gable roof dialogs played through the dialog driver: the variables they store
// and with which input mode, the slopes in degrees, and the half-hip settings of the gable
// roof enabled by their check boxes.
#include "coverings/roofs/roof_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "covering_dialog_fixture.h"

namespace trlv::test {
namespace {

using RoofDialogTest = CoveringDialogTest;

// The rise per 100 of run: 45 degrees gives 100, 30 degrees about 57.7.
double percentOf(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0) * 100.0; }

// One action on a dialog and the value its drawing variable holds after the dialog stored it.
struct Setting {
  // A line of the dialog script; it also names the setting in a failure's trace.
  const char* action;
  int variable;
  enum Type { Real, Int, Text } type;
  // Kept as text for all three types; expectStored converts it to a number for Real and Int.
  std::string stored;
};

// One list serves both as the input and as the expectation: play queues its actions, the test adds
// the closing button and runs the dialog, and expectStored then reads the variables back.
class RoofSettingsTest : public CoveringDialogTest {
 protected:
  // Only queues the lines. The button that closes the dialog is not among them, so the caller must
  // add it before running the dialog.
  void play(const std::vector<Setting>& settings) {
    for (const Setting& s : settings) script.line(s.action);
  }
  // Reals are compared exactly, as the typed text and the stored text name the same number. This
  // holds for slopes only while they are typed in percent.
  void expectStored(const std::vector<Setting>& settings) {
    for (const Setting& s : settings) {
      SCOPED_TRACE(s.action);
      switch (s.type) {
        case Setting::Real:
          EXPECT_EQ(real(s.variable), std::stod(s.stored));
          break;
        case Setting::Int:
          EXPECT_EQ(integer(s.variable), std::stoi(s.stored));
          break;
        case Setting::Text:
          EXPECT_EQ(text(s.variable), s.stored);
          break;
      }
    }
  }
};

// Slope 45 is expected back as 45, so the degrees box 1033 has to be off already when the dialog
// opens; in degrees it would be stored as 100.
const std::vector<Setting> kHipRoofSettings = {
    {"> set 104 45", 44, Setting::Real, "45"},        {"> set 103 25", 41, Setting::Real, "25"},
    {"> set 105 35.5", 46, Setting::Real, "35.5"},    {"> set 107 TILES", 40, Setting::Text, "TILES"},
    {"> set 106 700", 45, Setting::Real, "700"},      {"> check 1027", 47, Setting::Int, "1"},
    {"> uncheck 1025", 38, Setting::Int, "0"},        {"> check 1031", 49, Setting::Int, "1"},
    {"> check 1023", 37, Setting::Int, "1"},          {"> set 102 NET", 39, Setting::Text, "NET"},
    {"> set 101 15", 43, Setting::Real, "15"},        {"> uncheck 1033", 125, Setting::Int, "0"},
};

// The order matters: 1029 enables the half-hip fields, 1030 is switched off to reach the elevation
// in 111, and switched on again at the end to reach the width in 110. That makes 19 actions for 18
// variables.
const std::vector<Setting> kGableRoofSettings = {
    {"> set 104 35", 44, Setting::Real, "35"},        {"> set 103 28", 41, Setting::Real, "28"},
    {"> set 1028 25", 46, Setting::Real, "25"},       {"> set 109 40", 55, Setting::Real, "40"},
    {"> set 107 TILES", 40, Setting::Text, "TILES"},  {"> set 106 690", 45, Setting::Real, "690"},
    {"> check 1027", 47, Setting::Int, "1"},          {"> uncheck 1025", 38, Setting::Int, "0"},
    {"> check 1031", 49, Setting::Int, "1"},          {"> check 1029", 51, Setting::Int, "1"},
    {"> uncheck 1030", 52, Setting::Int, "0"},        {"> set 111 700", 53, Setting::Real, "700"},
    {"> set 112 45", 50, Setting::Real, "45"},        {"> check 1023", 37, Setting::Int, "1"},
    {"> set 102 NET", 39, Setting::Text, "NET"},      {"> set 101 30", 43, Setting::Real, "30"},
    {"> uncheck 1033", 125, Setting::Int, "0"},       {"> check 1030", 52, Setting::Int, "1"},
    {"> set 110 250", 54, Setting::Real, "250"},
};

TEST_F(RoofSettingsTest, HipRoofButtonsStoreTheSettingsWithTheirModeAndEnterDoesNothing) {
  for (const InputButtonCase& c : kInputButtonCases) {
    SCOPED_TRACE(c.name);
    // Both values differ from what the list plays (35.5 and 1), so a button that should store
    // nothing is caught if it does. They are set anew on each pass because an earlier button may
    // have stored the list.
    setSetupReal(46, 20.0);
    setSetupInt(47, 0);
    play(kHipRoofSettings);
    script.line(c.button);
    CDlgTPAD dialog;
    EXPECT_EQ(runOptionsDialog(dialog), c.stored);
    EXPECT_EQ(dialog.mode(), c.mode);
    if (c.stored) {
      expectStored(kHipRoofSettings);
    } else {
      EXPECT_EQ(real(46), 20.0);
      EXPECT_EQ(integer(47), 0);
    }
  }
  EXPECT_TRUE(shown("\"Hip roof\""));
}

// The slopes are shown in degrees while the box is on and always stored in percent; a
// toggle converts what is shown (both slopes of the gable roof).
TEST_F(RoofDialogTest, SlopesShowInDegreesAndAreStoredInPercent) {
  // degrees is the state of the box at opening (variable 125), and shownSlope is the slope field
  // as it looks before any action.
  struct Case {
    const char* name;
    bool gable;
    int degrees;
    std::vector<const char*> actions;
    const char* shownSlope;
    double slope;       // stored
    double frontSlope;  // stored (gable roof)
  };
  // All start from 100 percent, shown as 45 when the box is on. Unchecking it turns 45 back into
  // 100, so that case stores the slope unchanged. The front slope starts at 40 and stays so in the
  // hip cases, whose dialog does not edit it.
  const Case cases[] = {
      {"hip: 16.699 degrees typed", false, 1, {"> set 104 16.699"}, "104 edit \"45\"", percentOf(16.699), 40.0},
      {"hip: percent kept", false, 0, {"> set 104 12.5"}, "104 edit \"100\"", 12.5, 40.0},
      {"hip: switched to degrees, then 30 typed", false, 0, {"> check 1033", "> set 104 30"}, "104 edit \"100\"",
       percentOf(30.0), 40.0},
      {"hip: switched back to percent unchanged", false, 1, {"> uncheck 1033"}, "104 edit \"45\"", 100.0, 40.0},
      {"gable: both slopes in degrees", true, 1, {"> set 112 30"}, "104 edit \"45\"", 100.0, percentOf(30.0)},
      {"gable: both converted by the toggle", true, 0, {"> check 1029", "> check 1033", "> set 112 45"},
       "104 edit \"100\"", 100.0, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupReal(44, 100.0);
    setSetupReal(50, 40.0);
    // The half hips are on from the start so that the front slope field 112 can be edited in the
    // gable cases.
    setSetupInt(51, 1);
    setSetupInt(125, c.degrees);
    for (const char* line : c.actions) script.line(line);
    std::unique_ptr<CDlgCoveringOptions> dialog;
    if (c.gable) {
      script.line("> ok");
      dialog = std::make_unique<CDlgTCAP>();
    } else {
      script.line("> click 4");
      dialog = std::make_unique<CDlgTPAD>();
    }
    EXPECT_TRUE(runOptionsDialog(*dialog));
    EXPECT_TRUE(shown(c.shownSlope)) << transcriptText();
    // Compared with a tolerance, since a slope that went through degrees and back need not return
    // to the last bit.
    EXPECT_NEAR(real(44), c.slope, 1e-9);
    EXPECT_NEAR(real(50), c.frontSlope, 1e-9);
  }
  // Ties the helper to a known figure, as the expected values above are computed with it: 16.699
  // degrees is a 30 percent slope.
  EXPECT_NEAR(percentOf(16.699), 30.0, 0.001);
}

// "Create front slabs" enables the half-hip settings; "Force eaves width" then chooses the
// eave width or the eave elevation. The stored values show that each edit was reachable.
TEST_F(RoofDialogTest, GableRoofHalfHipSettingsFollowTheirCheckBoxes) {
  // halfHips and byWidth are the two check boxes at opening (variables 51 and 52). With byWidth 1
  // the width in 110 can be edited, with 0 the elevation in 111.
  struct Case {
    const char* name;
    int halfHips, byWidth;
    std::vector<const char*> actions;
    std::vector<const char*> shownAtOpening;
    int storedHalfHips, storedByWidth;
    double width, elevation, frontSlope;
  };
  // Each edit comes after the box that enables it. In the third case, unchecking 1030 opens 111
  // for 690 while the width keeps its 300; the last case goes the other way and keeps the
  // elevation 680. An empty list of shown lines checks nothing about the opening.
  const Case cases[] = {
      {"off at opening", 0, 1, {}, {"1030 check [x] \"F&orce eaves width\" (disabled)",
                                    "110 edit \"300\" (disabled)", "111 edit \"680\" (disabled)",
                                    "112 edit \"40\" (disabled)"}, 0, 1, 300, 680, 40},
      {"switched on: the width", 0, 1, {"> check 1029", "> set 110 250", "> set 112 35"}, {}, 1, 1, 250, 680, 35},
      {"by elevation", 1, 1, {"> uncheck 1030", "> set 111 690"}, {"111 edit \"680\" (disabled)"}, 1, 0, 300,
       690, 40},
      {"elevation at opening, then the width", 1, 0, {"> check 1030", "> set 110 200"},
       {"110 edit \"300\" (disabled)"}, 1, 1, 200, 680, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupInt(51, c.halfHips);
    setSetupInt(52, c.byWidth);
    setSetupReal(54, 300.0);
    setSetupReal(53, 680.0);
    setSetupReal(50, 40.0);
    // Only text written after this point is searched. The first case already prints the disabled
    // 111 field that the third one expects, so a search of the whole transcript would pass without
    // the third dialog showing it.
    const std::size_t before = transcriptText().size();
    for (const char* line : c.actions) script.line(line);
    script.line("> ok");
    CDlgTCAP dialog;
    EXPECT_TRUE(runOptionsDialog(dialog));
    const std::string seen = transcriptText().substr(before);
    for (const char* line : c.shownAtOpening) EXPECT_NE(seen.find(line), std::string::npos) << line << "\n" << seen;
    EXPECT_EQ(integer(51), c.storedHalfHips);
    EXPECT_EQ(integer(52), c.storedByWidth);
    EXPECT_EQ(real(54), c.width);
    EXPECT_EQ(real(53), c.elevation);
    EXPECT_EQ(real(50), c.frontSlope);
  }
}

TEST_F(RoofSettingsTest, GableRoofStoresItsEighteenSettings) {
  play(kGableRoofSettings);
  script.line("> ok");
  CDlgTCAP dialog;
  EXPECT_TRUE(runOptionsDialog(dialog));
  EXPECT_TRUE(shown("\"Gable roof\""));
  std::vector<Setting> last(kGableRoofSettings.begin(), kGableRoofSettings.end());
  // The variables are read after the dialog has closed, when 52 holds 1 from the later check of
  // 1030. The earlier uncheck expects 0 and has to leave the list; it was needed only to reach
  // field 111.
  std::erase_if(last, [](const Setting& s) { return std::string(s.action) == "> uncheck 1030"; });
  expectStored(last);
}

TEST_F(RoofDialogTest, AnInvalidLayerNameKeepsEitherRoofDialogOpen) {
  struct Case {
    const char* name;
    std::unique_ptr<CDlgCoveringOptions> dialog;
    const char* close;
  };
  Case cases[] = {
      {"hip roof", std::make_unique<CDlgTPAD>(), "> click 4"},
      {"gable roof", std::make_unique<CDlgTCAP>(), "> ok"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first close meets the bad name and raises the message box; the dialog stays open, takes
    // ROOF2 and ends at the second close. All of it is queued beforehand because one
    // runOptionsDialog call plays both attempts.
    script.line("> set 107 bad?layer");
    script.line(c.close);
    script.inBox("msgbox").ok();
    script.line("> set 107 ROOF2");
    script.line(c.close);
    EXPECT_TRUE(runOptionsDialog(*c.dialog));
    EXPECT_TRUE(shown("[message box (OK): Layer name is not valid]")) << transcriptText();
    EXPECT_EQ(text(40), "ROOF2");
  }
}

}  // namespace
}  // namespace trlv::test
