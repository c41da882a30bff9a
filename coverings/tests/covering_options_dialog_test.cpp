// The options dialogs of the covering commands played through the dialog driver: what they
// show from the drawing variables, which buttons store them and with which input mode, the
// hatch group, the roof slope in degrees and the layer name check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "covering_dialog_fixture.h"
#include "coverings/editing/covering_options_dialog.h"

namespace trlv::test {
namespace {

using CoveringOptionsDialogTest = CoveringDialogTest;

// Each case types 30.5 and ticks 1027 before pressing its button, so one pair of edits shows both
// outcomes: a storing button leaves 30.5 and 1 in the drawing variables, any other leaves 25 and
// 0. The result of runOptionsDialog must agree with that, and the mode is checked in both cases.
TEST_F(CoveringOptionsDialogTest, FloorSlabButtonsStoreTheValuesWithTheirModeAndEnterDoesNothing) {
  for (const InputButtonCase& c : kInputButtonCases) {
    SCOPED_TRACE(c.name);
    setSetupReal(32, 25.0);
    script.line("> set 103 30.5");
    script.line("> check 1027");
    script.line(c.button);
    CDlgSolaio dialog;
    EXPECT_EQ(runOptionsDialog(dialog), c.stored);
    EXPECT_EQ(dialog.mode(), c.mode);
    EXPECT_EQ(real(32), c.stored ? 30.5 : 25.0);
    EXPECT_EQ(integer(48), c.stored ? 1 : 0);
    // A storing button leaves 1 here, which the next case would take for its own result; variable
    // 32 is set again at the top of the loop.
    setSetupInt(48, 0);
  }
  EXPECT_TRUE(shown("\"Floor slab options\""));
}

TEST_F(CoveringOptionsDialogTest, TheHatchGroupIsEnabledOnlyWithCreateHatch) {
  // The tick comes first because it enables the hatch fields that the next two lines fill in. The
  // disabled ANGLE edit expected below is the state before the tick.
  script.line("> check 1023");
  script.line("> set 102 NET");
  script.line("> set 101 45");
  script.line("> click 4");
  CDlgSolaio dialog;
  EXPECT_TRUE(runOptionsDialog(dialog));
  EXPECT_TRUE(shown("edit \"ANGLE\" (disabled)")) << transcriptText();
  EXPECT_EQ(integer(37), 1);
  EXPECT_EQ(text(34), "NET");
  EXPECT_EQ(real(35), 45.0);
}

TEST_F(CoveringOptionsDialogTest, AnInvalidLayerNameKeepsTheDialogOpenWithItsMessage) {
  struct Case {
    const char* name;
    std::unique_ptr<CDlgCoveringOptions> dialog;
    const char* close;
    int variable;
  };
  // The three dialogs share edit 107 for the layer name, but each stores it in a variable of its
  // own, and the roof slab closes with OK instead of button 4.
  Case cases[] = {
      {"floor slab", std::make_unique<CDlgSolaio>(), "> click 4", 31},
      {"roof slab", std::make_unique<CDlgT3D>(), "> ok", 40},
      {"Z-profile", std::make_unique<CDlgSimilSolaio>(), "> click 4", 300},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.line("> set 107 bad?layer");
    script.line(c.close);
    // The first close is refused and raises the message box, so its answer must stand between the
    // two closes; the dialog is then still open to take the second name.
    script.inBox("msgbox").ok();
    script.line("> set 107 SLAB2");
    script.line(c.close);
    EXPECT_TRUE(runOptionsDialog(*c.dialog));
    EXPECT_TRUE(shown("[message box (OK): Layer name is not valid]")) << transcriptText();
    EXPECT_EQ(text(c.variable), "SLAB2");
  }
}

TEST_F(CoveringOptionsDialogTest, TheRoofSlopeShowsInDegreesAndIsStoredInPercent) {
  struct Case {
    const char* name;
    int degreesVariable;
    const char* actions;
    const char* shownSlope;
    double stored;
  };
  // Slope in percent is 100 times the tangent of the angle: 45 degrees give 100, 30 degrees about
  // 57.735.
  const double tan30 = std::tan(std::numbers::pi / 6.0) * 100.0;
  // The shown text is the slope before the actions run, so it stays 45 or 100 whatever is typed
  // afterwards. In the third case 1028 is ticked before typing, so 30 is read as degrees.
  const Case cases[] = {
      {"100 percent shows 45 degrees", 1, "", "edit \"45\"", 100.0},
      {"30 degrees typed", 1, "> set 104 30\n", "edit \"45\"", tan30},
      {"switched to degrees, then 30 typed", 0, "> check 1028\n> set 104 30\n", "edit \"100\"", tan30},
      {"percent kept", 0, "> set 104 12.5\n", "edit \"100\"", 12.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setSetupReal(44, 100.0);
    setSetupInt(125, c.degreesVariable);
    std::string actions = c.actions;
    // Every action must end in a newline: without one, find returns npos, end + 1 wraps to 0 and
    // the loop starts over. An empty string adds no line.
    for (std::size_t at = 0; at < actions.size();) {
      std::size_t end = actions.find('\n', at);
      script.line(actions.substr(at, end - at));
      at = end + 1;
    }
    script.line("> ok");
    CDlgT3D dialog;
    EXPECT_TRUE(runOptionsDialog(dialog));
    EXPECT_TRUE(shown(c.shownSlope)) << transcriptText();
    EXPECT_NEAR(real(44), c.stored, 1e-9);
  }
}

TEST_F(CoveringOptionsDialogTest, TheSlopeIsEditableOnlyWhileItIsForced) {
  setSetupInt(42, 0);
  // Ticking 1027 enables the slope edit, so it precedes the typed value; it is also what turns
  // variable 42 from 0 to 1.
  script.line("> check 1027");
  script.line("> set 104 20");
  script.line("> ok");
  CDlgT3D dialog;
  EXPECT_TRUE(runOptionsDialog(dialog));
  EXPECT_TRUE(shown("edit \"30\" (disabled)")) << transcriptText();
  EXPECT_EQ(real(44), 20.0);
  EXPECT_EQ(integer(42), 1);
}

TEST_F(CoveringOptionsDialogTest, ZProfileOptionsStartInTheModeThatDoesNothing) {
  script.line("> set 106 12");
  script.line("> set 107 3DDECK");
  script.line("> click 1022");
  CDlgSimilSolaio dialog;
  EXPECT_TRUE(runOptionsDialog(dialog));
  EXPECT_EQ(dialog.mode(), 1);
  EXPECT_EQ(real(299), 12.0);
  EXPECT_EQ(text(300), "3DDECK");

  // A new dialog does not take over mode 1 from the run before: a plain OK leaves it in mode 2 and
  // returns false.
  script.line("> ok");
  CDlgSimilSolaio idle;
  EXPECT_FALSE(runOptionsDialog(idle));
  EXPECT_EQ(idle.mode(), 2);
}

}  // namespace
}  // namespace trlv::test
