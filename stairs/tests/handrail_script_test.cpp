// HANDRAIL as a user drives it through the shell on a stair made by CREATESTAIR: the band,
// the bar and the position beside the side, the refusals of the dialog and of the pick. The
// saved drawing is read by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

struct HandrailRun {
  std::string transcript;
  std::string drawing;  // what handrail_parts.py printed
};

HandrailRun runHandrailScript(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("handrail.dxf");
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, trlvhost::test::runEzdxfScript("stairs/tests/data/handrail_parts.py", {saved}).output};
}

// A stair of eleven risers, 110 wide, climbing along +y from y 0 to 300 (side A at x 0).
std::string stair() {
  std::string s = "-LAYER\nMake\nSIDES\nColor\n1\nSIDES\n\nLINE\n0,0\n0,300\n\nLINE\n110,0\n110,300\n\n"
                  "-LAYER\nSet\n0\n\n";
  for (int i = 0; i < 11; ++i) s += "LINE\n0," + std::to_string(30 * i) + "\n110," + std::to_string(30 * i) + "\n\n";
  return s + "TRLVCREATESTAIR\n55,0\nALL\n\n> ok\n";
}

void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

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
    HandrailRun run = runHandrailScript(stair() + "TRLVHANDRAIL\n" + c.dialog + "> ok\n2,150\n\n");
    expectContains(run.drawing, c.expected);
  }
}

TEST(HandrailScript, VerticalElementsStandUnderTheBar) {
  HandrailRun run = runHandrailScript(stair() + "TRLVHANDRAIL\n> click 1194\n> ok\n2,150\n\n");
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
    HandrailRun run = runHandrailScript(stair() + "TRLVHANDRAIL\n" + c.actions + "> cancel\n");
    expectContains(run.transcript, c.message);
    EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
  }
}

TEST(HandrailScript, APickOnAnythingElseIsNoStair) {
  HandrailRun run = runHandrailScript(stair() + "LINE\n500,0\n500,100\n\nTRLVHANDRAIL\n> ok\n500,50\n*cancel*\n");
  expectContains(run.transcript, "Selected entity is not a stair\nSelect the stair on the side where to insert the handrail:");
  EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
}

TEST(HandrailScript, AStretchBesideTheSideIsNotFound) {
  HandrailRun run = runHandrailScript(stair() + "TRLVHANDRAIL\n> ok\n2,150\n-50,-50\n2,200\n");
  expectContains(run.transcript, "I cannot find the side of the stair");
  EXPECT_EQ(run.drawing.find("HANDRAIL"), std::string::npos) << run.drawing;
}

}  // namespace
