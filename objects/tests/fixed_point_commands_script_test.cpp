// FIXEDPON, FIXEDPOFF and FIXEDPCH through the shell: the marker lines read back from the
// objects' blocks by ezdxf, the stored fixed point from their parameters.
#include <gtest/gtest.h>

#include <string>

#include "object_script_fixture.h"

namespace {

using trlvtest::count;
using trlvtest::expectContains;
using trlvtest::freeLineObject;
using trlvtest::runObjects;
using trlvtest::ScriptRun;

// A free object with two fixed points of one group, the second at (5, 0).
std::string withFixedPoints(const char* points) {
  // The points must end with a line break, since END_FIXP is joined directly behind them.
  return freeLineObject(std::string("FIXP\n") + points + "END_FIXP\n");
}
const std::string kTwoPoints = withFixedPoints("(0 0 0 0)\n(5 0 0 0)\n");
const std::string kOnePoint = withFixedPoints("(0 0 0 0)\n");

// A marker is six such lines, four sides and two diagonals, and an object carries one marker, at
// its stored fixed point. The counts below are therefore multiples of 6.
const char* const kMarker = "  LINE TRLV_FIXEDP_X";
// The boxes stand at (10,20) and (100,20), the points by which later scripts pick them. The empty
// line after each point ends that insertion.
const char* const kTwoBoxes = "TRLVOBJECT\nBOX\n10,20\n\nTRLVOBJECT\nBOX\n100,20\n\n";
const char* const kShownVar = "(trlvgetvar \"SET_PFISSOATTIVO\")\n";

TEST(FixedPointCommandsScript, OffOnADrawingWithoutObjectsChangesNothing) {
  ScriptRun run = runObjects({}, std::string("TRLVFIXEDPOFF\n") + kShownVar);
  // The next prompt follows the command at once, so no regeneration was announced. The variable
  // then still reads its default 10, not 0.
  expectContains(run.transcript, "Command: TRLVFIXEDPOFF\nCommand: (trlvgetvar");
  expectContains(run.transcript, "\n10\n");
}

TEST(FixedPointCommandsScript, OffErasesEveryMarkerAndOnDrawsThemAgainEachTime) {
  // The objects are generated with their markers (the variable's default 10 shows them).
  ScriptRun off = runObjects({{"BOX", kTwoPoints}},
                             std::string(kTwoBoxes) + "TRLVFIXEDPOFF\n" + kShownVar);
  EXPECT_EQ(count(off.drawing, kMarker), 0) << off.drawing;
  // The object's own line must survive in both blocks: only the lines on the marker layer are
  // erased.
  EXPECT_EQ(count(off.drawing, "  LINE 2DCONTOUR"), 2) << off.drawing;
  expectContains(off.transcript, "Command: TRLVFIXEDPOFF\nRegenerating model.\n");
  expectContains(off.transcript, "\n0\n");

  ScriptRun twice = runObjects({{"BOX", kTwoPoints}}, std::string(kTwoBoxes) +
                                                          "TRLVFIXEDPOFF\nTRLVFIXEDPON\n"
                                                          "TRLVFIXEDPON\n" + kShownVar);
  // Two objects with six lines each make 12 for one run of TRLVFIXEDPON. The second run adds
  // another 12 on top and does not replace the first, hence 24.
  EXPECT_EQ(count(twice.drawing, kMarker), 24) << twice.drawing;
  // Switching on stores 1, not the default 10 that a new drawing starts with.
  expectContains(twice.transcript, "\n1\n");
}

TEST(FixedPointCommandsScript, TheMarkerIsASquareOfTheSetSideAboutTheStoredPoint) {
  // The object is placed by its second point, so that its stored fixed point is (5, 0).
  ScriptRun run = runObjects({{"BOX", kTwoPoints}},
                             "(trlvsetvar \"SET_DIMQPFISSO\" 20)\nTRLVOBJECT\nBOX\nChange\n"
                             "10,20\n\nTRLVFIXEDPOFF\nTRLVFIXEDPON\n");
  expectContains(run.drawing, "parameters BOX Last insert parameters 10 2 (5,0,0)");
  // The coordinates are those of the block, so the insertion at (10,20) does not enter. A side of
  // 20 about (5,0) reaches 10 each way: x from -5 to 15 and y from -10 to 10. The last two lines
  // are the diagonals.
  expectContains(run.drawing,
                 "  LINE TRLV_FIXEDP_X (-5,-10,0) (15,-10,0)\n"
                 "  LINE TRLV_FIXEDP_X (15,-10,0) (15,10,0)\n"
                 "  LINE TRLV_FIXEDP_X (15,10,0) (-5,10,0)\n"
                 "  LINE TRLV_FIXEDP_X (-5,10,0) (-5,-10,0)\n"
                 "  LINE TRLV_FIXEDP_X (-5,-10,0) (15,10,0)\n"
                 "  LINE TRLV_FIXEDP_X (15,-10,0) (-5,10,0)\n");
}

// Each FIXEDPCH run on the first of two objects, and what it leaves.
struct ChangeCase {
  const char* name;
  std::string definition;
  const char* before;  // script before the command
  const char* answers;
  const char* stored;  // the first object's stored index and point
  int markers;         // marker lines left in the drawing
  const char* shown;   // SET_PFISSOATTIVO at the end
};

TEST(FixedPointCommandsScript, ChangeStoresTheChosenPointAndRedrawsTheMarkersItHid) {
  // In the answers the first line picks the object, Next steps to its following fixed point, one
  // Enter accepts it and the second Enter ends the selection of further objects. The 12 markers
  // belong to both boxes, since hiding and redrawing affect the whole drawing and not just the
  // picked object. Cancelling keeps point 1 but must still bring the markers back.
  const ChangeCase cases[] = {
      {"Next and save with the markers shown", kTwoPoints, "", "10,20\nNext\n\n\n",
       "10 2 (5,0,0)", 12, "\n1\n"},
      {"cancelled at the drag prompt: hidden and drawn again once", kTwoPoints, "",
       "10,20\nNext\n*cancel*\n", "10 1 (0,0,0)", 12, "\n1\n"},
      {"Next with one fixed point stays on it", kOnePoint, "", "10,20\nNext\n\n\n",
       "10 1 (0,0,0)", 12, "\n1\n"},
      {"markers off: none drawn and the variable stays 0", kTwoPoints, "TRLVFIXEDPOFF\n",
       "10,20\nNext\n\n\n", "10 2 (5,0,0)", 0, "\n0\n"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The variable is read after the command has finished, so the expected value is the state the
    // command leaves behind.
    ScriptRun run = runObjects({{"BOX", c.definition}}, std::string(kTwoBoxes) + c.before +
                                                            "TRLVFIXEDPCH\n" + c.answers +
                                                            kShownVar);
    // The insertion point stays at (10,20) although another fixed point is now stored.
    expectContains(run.drawing, std::string("INSERT 2DCONTOUR (10,20,0)"));
    expectContains(run.drawing, std::string("parameters BOX Last insert parameters ") + c.stored);
    EXPECT_EQ(count(run.drawing, kMarker), c.markers) << run.drawing;
    expectContains(run.transcript, c.shown);
    // The block is not rebuilt: the object's line stays where it was.
    EXPECT_EQ(count(run.drawing, "  LINE 2DCONTOUR (0,0,0) (30,0,0)"), 2) << run.drawing;
  }
}

TEST(FixedPointCommandsScript, ChangeGivesThePointToObjectsOfTheDefinitionAndCountsTheOthers) {
  ScriptRun run = runObjects(
      {{"BOX", kTwoPoints}, {"OTHER", kTwoPoints}},
      std::string(kTwoBoxes) +
          "TRLVOBJECT\nOTHER\n200,20\n\nTRLVFIXEDPCH\n10,20\nNext\n\n100,20\n200,20\n\n");
  // The count of 2 covers the box picked first and the one at (100,20) selected afterwards. OTHER
  // at (200,20) is refused and keeps index 1, although its definition has the same two points.
  EXPECT_EQ(count(run.drawing, "parameters BOX Last insert parameters 10 2 (5,0,0)"), 2)
      << run.drawing;
  expectContains(run.drawing, "parameters OTHER Last insert parameters 10 1 (0,0,0)");
  expectContains(run.transcript,
                 "\n1 objects hadn't been of the same type of the first one selected  (BOX).");
}

TEST(FixedPointCommandsScript, ChangeRunsInsideAnotherCommandAndRegeneratesThere) {
  // The apostrophe starts the command transparently while LINE waits for its first point. The two
  // points at the end belong to the resumed LINE.
  ScriptRun run = runObjects({{"BOX", kTwoPoints}},
                             "TRLVOBJECT\nBOX\n10,20\n\nLINE\n'TRLVFIXEDPCH\n10,20\nNext\n\n\n"
                             "0,-50\n40,-50\n\n");
  expectContains(run.transcript, ">>Select objects: \nRegenerating model.\nResuming LINE command.\n");
  expectContains(run.drawing, "parameters BOX Last insert parameters 10 2 (5,0,0)");
  // There is one object here, so its single marker of six lines is what remains.
  EXPECT_EQ(count(run.drawing, kMarker), 6) << run.drawing;
}

TEST(FixedPointCommandsScript, ChangeAsksAgainAfterWhatIsNoObject) {
  // The plain line from (0,-50) to (40,-50) is there to be picked by mistake: (20,-50) lies on it
  // and away from both boxes.
  ScriptRun run = runObjects({{"BOX", kTwoPoints}},
                             "LINE\n0,-50\n40,-50\n\n" + std::string(kTwoBoxes) +
                                 "TRLVFIXEDPCH\n20,-50\n*cancel*\n");
  expectContains(run.transcript,
                 "Select the object which you want change the fixed point:20,-50\n"
                 "The selected entity is not a parametric object\n"
                 "Select the object which you want change the fixed point:*Cancel*");
}

}  // namespace
