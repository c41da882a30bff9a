// HANDRAIL as a user drives it through the shell on a stair made by CREATESTAIR: the band,
// the bar and the position beside the side, the refusals of the dialog and of the pick. The
// saved drawing is read by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "stair_shell.h"

namespace trlv::test {
namespace {

ShellDrawing runHandrailScript(const std::string& commands) {
  return runStairShell(commands, "stairs/tests/data/handrail_parts.py");
}

// The stair of the flight definition.
std::string stair() { return flightDefinition() + "TRLVCREATESTAIR\n55,0\nALL\n\n> ok\n"; }

TEST(HandrailScript, HandrailsAlongTheWholeSide) {
  struct Case {
    const char* name;
    const char* dialog;  // the actions before OK
    const char* expected;
  } cases[] = {
      {"a solid band from the treads to the height, outside the stair", "",
       "HANDRAIL TRLVSTAIRS$0 (0,0,0) layers 3DSTAIRS_HR faces 89\n"
       "x -6 0\nz 27.2727 362.7273\ntop near y 15: 144.5455\ntop near y 285: 362.7273\n"},
      // The inside position moves the path 5 off the side; the body lies on its other side.
      {"a band inside", "> click 1189\n", "x -5 1\n"},
      // The bar's underside lies its thickness below the top, which climbs as the band's.
      {"only the handrail", "> click 1193\n> set 1030 4\n",
       "z 113.2727 362.7273\ntop near y 15: 144.5455\ntop near y 285: 362.7273\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellDrawing run = runHandrailScript(stair() + "TRLVHANDRAIL\n" + c.dialog + "> ok\n2,150\n\n");
    expectContains(run.drawing, c.expected);
  }
}

TEST(HandrailScript, VerticalElementsStandUnderTheBar) {
  ShellDrawing run = runHandrailScript(stair() + "TRLVHANDRAIL\n> click 1194\n> ok\n2,150\n\n");
  expectContains(run.drawing, "layers 3DSTAIRS_HR 3DSTAIRS_RL");
}

TEST(HandrailScript, TheDialogRefusesTooFewSidesAndANotPositiveDistance) {
  struct Case {
    const char* name;
    const char* actions;
    const char* message;
  } cases[] = {
      {"one side, even for a solid handrail", "> click 1194\n> set 1036 1\n> click 1192\n> ok\n> ok\n",
       "The number of the vertical elements must be greater than one"},
      {"no distance with vertical elements", "> click 1194\n> set 1037 0\n> ok\n> ok\n",
       "Specified value is invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellDrawing run = runHandrailScript(stair() + "TRLVHANDRAIL\n" + c.actions + "> cancel\n");
    expectContains(run.transcript, c.message);
    EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
  }
}

TEST(HandrailScript, APickOnAnythingElseIsNoStair) {
  ShellDrawing run = runHandrailScript(stair() + "LINE\n500,0\n500,100\n\nTRLVHANDRAIL\n> ok\n500,50\n*cancel*\n");
  expectContains(run.transcript, "Selected entity is not a stair\nSelect the stair on the side where to insert the handrail:");
  EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
}

TEST(HandrailScript, AStretchBesideTheSideIsNotFound) {
  ShellDrawing run = runHandrailScript(stair() + "TRLVHANDRAIL\n> ok\n2,150\n-50,-50\n2,200\n");
  expectContains(run.transcript, "I cannot find the side of the stair");
  EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
}

}  // namespace
}  // namespace trlv::test
