// PARAMAPPLY through the shell: the values ticked on a source object reach the objects of
// other definitions whose parameters are described alike, read back by ezdxf from the objects
// placed again.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::Definition;
using trlvtest::expectContains;
using trlvtest::expectLacks;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A free object of one line from the origin to (width, depth) at the height given.
std::string sizedLine(const std::string& width, const std::string& depth, const char* finish,
                      const char* height = "0") {
  return "VAR\n$3 = 10\n$1 =\"Thickness:\"D3\n$40 =" + width + "\n$41 =" + depth +
         "\n$42 =\"Finish:\"S\"" + finish + "\"\nEND_VAR\nDRAW\n2DCONTOUR\nLINE\n2DCONTOUR\n"
         "(0 0 0) ($40 $41 " + height + ")\nEND\n";
}

// Its line ends at height 1, so that its block is told from the targets'.
const Definition kSource{"SRC", sizedLine("\"Width:\"D50", "\"Depth:\"D5", "walnut", "1")};
// Described in capitals and without the colon.
const Definition kTarget{"TGT", sizedLine("\"WIDTH\"D30", "\"Depth\"D7", "oak")};

const char* const kPlaced =
    "TRLVOBJECT\nSRC\n0,0\n\nTRLVOBJECT\nTGT\n0,100\n\nTRLVOBJECT\nTGT\n0,200\n\n";
const char* const kApply = "TRLVPARAMAPPLY\n10,1\n";
const char* const kBothTargets = "20,100.2\n20,200.2\n\n";

// The dialog lists the bare descriptions in sorted order: Depth, Finish, Width.
TEST(ParameterApplyScript, TickedValuesReachTargetsDescribedAlike) {
  struct Case {
    const char* what;
    const char* dialog;
    const char* targetLine;  // the block line of each target after
  } cases[] = {
      {"width", "> 263 select 1232 2\n> 263 ok\n", "(0,0,0) (50,7,0)"},
      {"width and depth", "> 263 select 1232 0 2\n> 263 ok\n", "(0,0,0) (50,5,0)"},
      {"nothing ticked", "> 263 ok\n", "(0,0,0) (30,7,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptRun run = runObjects({kSource, kTarget}, std::string(kPlaced) + kApply + c.dialog +
                                                       kBothTargets);
    expectContains(run.transcript, "Parameter selection");
    EXPECT_EQ(trlvtest::count(run.drawing, std::string("  LINE 2DCONTOUR ") + c.targetLine), 2)
        << run.drawing;
    // The source keeps its own values.
    expectContains(run.drawing, "  LINE 2DCONTOUR (0,0,0) (50,5,1)");
  }
}

TEST(ParameterApplyScript, TheWallThicknessIsNeverOfferedAndTextsAreCarried) {
  ScriptRun run = runObjects({kSource, kTarget},
                             std::string(kPlaced) + kApply + "> 263 select 1232 1\n> 263 ok\n" +
                                 kBothTargets);
  expectLacks(run.transcript, "Thickness");
  expectContains(run.transcript, "\"Finish\"");
  EXPECT_EQ(trlvtest::count(run.drawing, "TGT Last insert parameters 10 1 (0,0,0) 2 (0,0,0) "
                                         "(0,0,0) 42 walnut 41 7 40 30 1 3\n"),
            2)
      << run.drawing;
}

TEST(ParameterApplyScript, CancelOrNoSelectionChangesNothing) {
  for (const char* end : {"> 263 cancel\n", "> 263 select 1232 2\n> 263 ok\n\n"}) {
    SCOPED_TRACE(end);
    ScriptRun run = runObjects({kSource, kTarget}, std::string(kPlaced) + kApply + end);
    EXPECT_EQ(trlvtest::count(run.drawing, "  LINE 2DCONTOUR (0,0,0) (30,7,0)"), 2);
  }
}

// The drawing opened again where one object's definition is gone.
TEST(ParameterApplyScript, ASourceThatCannotGiveValuesIsAskedAgain) {
  const ScriptRun placed = runObjects(
      {kSource, kTarget, {"GONE", sizedLine("\"Width:\"D60", "\"Depth:\"D6", "ash")}},
      std::string(kPlaced) + "TRLVOBJECT\nGONE\n0,300\n\nLINE\n0,400\n40,400\n\n");
  ScriptRun run = runObjects(
      {kSource, kTarget},
      "TRLVPARAMAPPLY\n20,400\n10,301\n500,500\n10,1\n> 263 select 1232 2\n> 263 ok\n"
      // The line among the targets is left alone.
      "20,100.2\n20,400\n\n",
      false, placed.saved);
  expectContains(run.transcript,
                 "from which copy the parameter values:20,400\nEntity is not a parametric object\n");
  expectContains(run.transcript, "GONE(.txt) !I cannot find the object definition file\n");
  expectContains(run.drawing, "INSERT 2DCONTOUR (0,100,0) rotation 0\n  LINE 2DCONTOUR (0,0,0) (50,7,0)");
}

}  // namespace
