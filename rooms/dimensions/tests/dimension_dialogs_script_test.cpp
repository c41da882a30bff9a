// The settings dialogs of the dimensioning commands through the shell: the style list and the
// style it selects (a style that is gone gives the current one), Cancel changing nothing, a
// picture choosing its option while what was typed stays, a distance that is no number
// keeping the dialog open. Variables are read back with TRLVSETVAR.
#include <gtest/gtest.h>

#include <string>

#include "dimension_script_run.h"

namespace trlv::test {
namespace {

// Two dimension styles, ARCH and Standard, Standard current.
constexpr const char* kTwoStyles = "-DIMSTYLE\nSave\nARCH\n-DIMSTYLE\nRestore\nStandard\n";

// Each line of a script answers one prompt, so the name and the value go on lines of their own
// after the command.
std::string setVariable(const char* name, const char* value) {
  return std::string("TRLVSETVAR\n") + name + "\n" + value + "\n";
}
// The empty line answers the value prompt with Enter, which keeps the value; the prompt has by
// then printed the current one, and shownValue looks for that.
std::string showVariable(const char* name) { return std::string("TRLVSETVAR\n") + name + "\n\n"; }
// The closing ">:" makes the match exact: a wanted "1" is not found in "<12>:".
std::string shownValue(const char* name, const char* value) {
  return std::string("New value for variable ") + name + " <" + value + ">:";
}

TEST(DimensionDialogs, TheStyleListSelectsTheStyleOrTheCurrentOne) {
  struct Case {
    const char* name;
    std::string script;
    // The star marks the selected row. The text spans line breaks, so it also fixes the number of
    // rows and their order.
    const char* selected;  // the list's rows as the transcript shows them
  };
  // With the rows ARCH and Standard, "GONE" begins neither, so the current Standard is selected,
  // while "AR" begins ARCH and selects row 0.
  const Case cases[] = {
      {"plan: a style that is gone gives the current one", setVariable("SETCURSTILEQE", "GONE") + "TRLVDPLAN\n> cancel\n",
       "1457 combo \"Standard\" (2 rows)\n      0 \"ARCH\"\n    * 1 \"Standard\"\n"},
      {"room: the style of the variable", setVariable("SETCURSTILEQP", "ARCH") + "TRLVDPROOM\n> cancel\n",
       "1457 combo \"ARCH\" (2 rows)\n    * 0 \"ARCH\"\n      1 \"Standard\"\n"},
      {"vertex: the first style beginning with the variable", setVariable("SETCURSTILEQE", "AR") + "TRLVDV\nOptions\n> ok\n*cancel*\n",
       "1457 combo \"ARCH\" (2 rows)\n    * 0 \"ARCH\"\n      1 \"Standard\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DimensionRun run = runDimensionScript(kTwoStyles + c.script);
    EXPECT_TRUE(run.shows(c.selected)) << transcriptOf(run);
  }
}

TEST(DimensionDialogs, AStyleThatIsGoneIsReplacedByTheCurrentOneOnOk) {
  // The dialog is confirmed and the command then cancelled at its next prompt, so the stored style
  // comes from the dialog alone.
  const DimensionRun run = runDimensionScript(std::string(kTwoStyles) + setVariable("SETCURSTILEQE", "GONE") +
                                              "TRLVDPLAN\n> click 3\n*cancel*\n" + showVariable("SETCURSTILEQE"));
  EXPECT_TRUE(run.shows(shownValue("SETCURSTILEQE", "Standard"))) << transcriptOf(run);
}

TEST(DimensionDialogs, CancelLeavesEveryVariable) {
  struct Case {
    const char* name;
    const char* actions;
    const char* variables[2];
    // Paired by index with variables: the values expected when nothing was stored, such as 30 for
    // CDISTQUOTE although 99 was typed.
    const char* values[2];
  };
  const Case cases[] = {
      {"plan", "TRLVDPLAN\n> set 1143 OTHER\n> click 1004\n> click 1010\n> cancel\n", {"LAYER_2DQUOTE", "SQEORIENT"},
       {"2DDIM_P", "1"}},
      {"room", "TRLVDPROOM\n> set 1143 OTHER\n> click 1002\n> click 1010\n> cancel\n", {"LAYER_2DQUOTEP", "SQPTIPOQ"},
       {"2DDIM_R", "1"}},
      {"room labels", "TRLVDROOM\n> set 1003 99\n> click 1014\n> cancel\n", {"CDISTQUOTE", "CQUOTETIPO"}, {"30", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A cancelled dialog ends its command, so the next script line is already a new command and no
    // *cancel* is needed. The values are read in the same session that ran the dialog.
    const DimensionRun run = runDimensionScript(c.actions + showVariable(c.variables[0]) + showVariable(c.variables[1]));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(run.shows(shownValue(c.variables[i], c.values[i]))) << transcriptOf(run);
  }
}

TEST(DimensionDialogs, APictureChoosesItsOptionAndWhatWasTypedStays) {
  // The text is typed before the pictures are clicked, so a click that reloaded the fields would
  // lose it. The *cancel* after each confirmed dialog answers the command's first prompt.
  // CQUOTETIPO, 1 when untouched, becomes 3 through the click on 1013.
  const DimensionRun run = runDimensionScript(
      "TRLVDPLAN\n> set 1143 TYPED\n> click 1015\n> click 1017\n> click 4\n*cancel*\n"
      "TRLVDROOM\n> set 1003 12.5\n> click 1013\n> ok\n*cancel*\n" +
      showVariable("SQEORIENT") + showVariable("SQETIPOQ") + showVariable("LAYER_2DQUOTE") +
      showVariable("CQUOTETIPO") + showVariable("CDISTQUOTE"));
  for (const auto& [name, value] : {std::pair{"SQEORIENT", "2"}, std::pair{"SQETIPOQ", "1"},
                                    std::pair{"LAYER_2DQUOTE", "TYPED"}, std::pair{"CQUOTETIPO", "3"},
                                    std::pair{"CDISTQUOTE", "12.5"}}) {
    EXPECT_TRUE(run.shows(shownValue(name, value))) << name << "\n" << transcriptOf(run);
  }
}

TEST(DimensionDialogs, ADistanceThatIsNoNumberKeepsTheRoomLabelDialogOpen) {
  // The message box has to be answered before the dialog takes actions again. The second set needs
  // the same dialog still open.
  const DimensionRun run = runDimensionScript(
      "TRLVDROOM\n> set 1003 abc\n> ok\n> msgbox ok\n> set 1003 40\n> ok\n*cancel*\n" + showVariable("CDISTQUOTE"));
  EXPECT_TRUE(run.shows("[message box (OK): Please enter a number.]")) << transcriptOf(run);
  EXPECT_TRUE(run.shows("[dialog 127 ended: OK]"));
  // The value 40 can only come from the second OK, since the first one had no number to store.
  EXPECT_TRUE(run.shows(shownValue("CDISTQUOTE", "40")));
}

}  // namespace
}  // namespace trlv::test
