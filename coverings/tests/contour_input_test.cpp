// The input loop of the slab commands driven as a user answers it: vertices, Enter where it
// is accepted, Undo, Invisible, holes by points, by a picked contour and by an object.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "core/geometry/xdata_names.h"
#include "edapi.h"

namespace trlv::test {
namespace {

// Each test starts a jig with startOuter, answers its prompts from a script and compares the
// resulting contours as text. A script has one answer per line, so an empty line is Enter: the
// first one after enough vertices closes the contour, and one at the next hole prompt ends the
// loop. Entities to be picked must be in the drawing before the script runs. Points are typed
// without z, so the heights in the expected text come from the jig.
constexpr const char* kRectangle = "0,0\n100,0\n100,50\n0,50\n";
constexpr const char* kRectangleAt275 =
    "0: (0,0,275)1 (100,0,275)1 (100,50,275)1 (0,50,275)1\n";

TEST_F(ContourTest, EnterAtTheFirstHoleVertexEndsWithTheOuterContourAtBaseHeightPlusOffset) {
  struct Case {
    const char* name;
    double zOffset;
    const char* contours;
  };
  // The offset is added to the base height: 275 + 300 = 575.
  const Case cases[] = {
      {"absolute soffit", 0.0, kRectangleAt275},
      {"floor at 300", 300.0, "0: (0,0,575)1 (100,0,575)1 (100,50,575)1 (0,50,575)1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 275.0, c.zOffset);
    EXPECT_EQ(runSlabInput(jig, std::string(kRectangle) + "\n\n"), ContourInputEnd::Ended);
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
}

// The script holds five Enters: three are refused, the fourth closes the triangle and the fifth
// leaves the hole prompt.
TEST_F(ContourTest, EnterIsRefusedUntilTheContourHasThreeVertices) {
  AJIG_COP jig;
  startOuter(jig, 275.0);
  // Enter at the first, second and third vertex is refused; at the fourth it closes.
  EXPECT_EQ(runSlabInput(jig, "\n0,0\n\n100,0\n\n100,100\n\n\n"), ContourInputEnd::Ended);
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,275)1 (100,0,275)1 (100,100,275)1\n");
  // The line break after the prompt is part of the match: it shows that Enter was the answer given
  // at the fourth vertex.
  EXPECT_TRUE(shown("Specify the vertex number 4 [Invisible/Undo]:\n"));
  EXPECT_TRUE(shown("\nSpecify the first vertex of the hole [Contour/Invisible/Object] or Enter to exit:\n"));
}

TEST_F(ContourTest, UndoGivesBackTheVertexBeforeAndTheRubberBandStartsFromItsPredecessor) {
  struct Case {
    const char* name;
    const char* script;
    const char* contours;
  };
  const Case cases[] = {
      // At the second vertex the first is asked again; Undo is no answer at the first.
      {"at the second vertex", "0,0\nUndo\nUndo\n10,10\n100,10\n100,100\n\n\n",
       "0: (10,10,275)1 (100,10,275)1 (100,100,275)1\n"},
      // LASTPOINT is 100,0 again, so @0,100 is relative to it.
      {"later", "0,0\n100,0\n50,50\nUndo\n@0,100\n\n\n",
       "0: (0,0,275)1 (100,0,275)1 (100,100,275)1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 275.0);
    EXPECT_EQ(runSlabInput(jig, c.script), ContourInputEnd::Ended);
    // In the second case a LASTPOINT left on the undone 50,50 would turn @0,100 into 50,150
    // instead of 100,100.
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
  // Looked up after the loop, so the transcript must still hold the prompts of the first case.
  const std::string first = "Specify the first vertex of the slab or [Invisible]:";
  EXPECT_TRUE(shown("Specify the vertex number 2 [Invisible/Undo]:Undo\n" + first + "Undo\nInvalid point.\n" +
                    first + "10,10\n"))
      << transcriptText();
}

TEST_F(ContourTest, InvisibleMarksTheEdgeStartingAtTheNextVertexAndAgainMakesItVisible) {
  struct Case {
    const char* name;
    const char* marks;
    int code;
  };
  // Invisible is answered at the prompt for the second vertex, so the code is expected on that
  // vertex while the first keeps 1.
  const Case cases[] = {{"once", "Invisible\n", -1}, {"twice", "Invisible\nInvisible\n", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 0.0);
    runSlabInput(jig, std::string("0,0\n") + c.marks + "100,0\n100,100\n\n\n");
    // An ASSERT, because the lines below follow head and next without a test.
    ASSERT_EQ(countNodes(jig.contours->head), 3);
    EXPECT_EQ(jig.contours->head->edgeCode, 1);
    EXPECT_EQ(jig.contours->head->next->edgeCode, c.code);
  }
}

TEST_F(ContourTest, HolesByPointsAreNumberedInOrderAndCancelGivesNothing) {
  AJIG_COP jig;
  startOuter(jig, 275.0);
  // The Enter after 20,20 closes hole 1, and the point after it is already the first vertex of
  // hole 2. Of the last two Enters one closes hole 2 and the other ends the loop.
  EXPECT_EQ(runSlabInput(jig, std::string(kRectangle) + "\n10,10\n20,10\n20,20\n\n60,10\n70,10\n70,20\n\n\n"),
            ContourInputEnd::Ended);
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (10,10,275)1 (20,10,275)1 (20,20,275)1\n" +
                "2: (60,10,275)1 (70,10,275)1 (70,20,275)1\n");

  AJIG_COP cancelled;
  startOuter(cancelled, 275.0);
  // The cancel comes at the second vertex of a hole, with the outer contour already closed, and
  // still ends the whole input as Cancelled.
  EXPECT_EQ(runSlabInput(cancelled, std::string(kRectangle) + "\n10,10\n*cancel*\n"),
            ContourInputEnd::Cancelled);
}

TEST_F(ContourTest, AHoleByContourTakesTheBaseHeightAndTheNextContourNumber) {
  addLoop({{10, 10, 0}, {30, 10, 0}, {30, 30, 0}, {10, 30, 0}});
  AJIG_COP jig;
  startOuter(jig, 275.0);
  // 20,10 picks the loop by its bottom side. The points after it go on as a hole by points, which
  // must get number 2.
  runSlabInput(jig, std::string(kRectangle) + "\nContour\n20,10\n60,10\n70,10\n70,20\n\n\n");
  // The text compares vertex order as well: the picked loop is expected to start at 30,30, not at
  // an end of the picked side.
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (30,30,275)1 (10,30,275)1 (10,10,275)1 (30,10,275)1\n" +
                "2: (60,10,275)1 (70,10,275)1 (70,20,275)1\n");
  EXPECT_TRUE(shown("\nSelect the closed contour of the slab hole:"));
}

TEST_F(ContourTest, AHoleByObjectTakesItsPolygonAndPutsTheStoredPolygonOnTheHolePlane) {
  // A line far off carrying a triangular hole polygon at z 0, and a plain line.
  ads_point a = {10, 10, 0}, b = {20, 10, 0}, c = {20, 20, 0}, p = {500, 500, 0}, q = {600, 500, 0};
  // This data has no notch flag: a 1011 follows the first 1070, so that 1070 is the edge code of
  // the first vertex.
  ResbufPtr list(acutBuildList(RTDXF0, "LINE", 8, "0", 10, p, 11, q, -3, 1001, xdata::kSlabHole, 1070, 1, 1011, a,
                               1070, 1, 1011, b, 1070, 1, 1011, c, 0));
  ads_name object;
  ASSERT_TRUE(makeEntity(list, object));
  addLine({500, 700, 0}, {600, 700, 0});
  AJIG_COP jig;
  startOuter(jig, 275.0);
  // The first pick, 550,700, hits the plain line and is refused with the message checked below;
  // the second, 550,500, hits the line with the hole data.
  runSlabInput(jig, std::string(kRectangle) + "\nObject\n550,700\n550,500\n\n");
  // The stored polygon comes in the reverse of its order.
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (20,20,275)1 (20,10,275)1 (10,10,275)1\n");
  EXPECT_TRUE(shown("The selected object doesn't define a hole for slabs"));
  ResbufPtr apps(acutBuildList(RTSTR, xdata::kSlabHole, 0));
  // Read back from the drawing, as the move to z 275 has to be written to the entity and not just
  // to the jig's contour.
  ResbufPtr stored(acdbEntGetX(object, apps.get()));
  int heights = 0;
  for (const resbuf* g = stored.get(); g != nullptr; g = g->rbnext) {
    if (g->restype != 1011) continue;
    EXPECT_NEAR(g->resval.rpoint[2], 275.0, 1e-9);
    ++heights;
  }
  // Without this count the loop would also pass if the entity had lost its 1011 groups.
  EXPECT_EQ(heights, 3);
}

}  // namespace
}  // namespace trlv::test
