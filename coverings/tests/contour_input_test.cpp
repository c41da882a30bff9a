// The input loop of the slab commands driven as a user answers it: vertices, Enter where it
// is accepted, Undo, Invisible, holes by points, by a picked contour and by an object.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "edapi.h"

namespace trlv::test {
namespace {

constexpr const char* kRectangle = "0,0\n100,0\n100,50\n0,50\n";
constexpr const char* kRectangleAt275 =
    "0: (0,0,275)1 (100,0,275)1 (100,50,275)1 (0,50,275)1\n";

TEST_F(ContourTest, EnterAtTheFirstHoleVertexEndsWithTheOuterContourAtBaseHeightPlusOffset) {
  struct Case {
    const char* name;
    double zOffset;
    const char* contours;
  };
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

TEST_F(ContourTest, EnterIsRefusedUntilTheContourHasThreeVertices) {
  AJIG_COP jig;
  startOuter(jig, 275.0);
  // Enter at the first, second and third vertex is refused; at the fourth it closes.
  EXPECT_EQ(runSlabInput(jig, "\n0,0\n\n100,0\n\n100,100\n\n\n"), ContourInputEnd::Ended);
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,275)1 (100,0,275)1 (100,100,275)1\n");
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
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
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
  const Case cases[] = {{"once", "Invisible\n", -1}, {"twice", "Invisible\nInvisible\n", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 0.0);
    runSlabInput(jig, std::string("0,0\n") + c.marks + "100,0\n100,100\n\n\n");
    ASSERT_EQ(countNodes(jig.contours->head), 3);
    EXPECT_EQ(jig.contours->head->edgeCode, 1);
    EXPECT_EQ(jig.contours->head->next->edgeCode, c.code);
  }
}

TEST_F(ContourTest, HolesByPointsAreNumberedInOrderAndCancelGivesNothing) {
  AJIG_COP jig;
  startOuter(jig, 275.0);
  EXPECT_EQ(runSlabInput(jig, std::string(kRectangle) + "\n10,10\n20,10\n20,20\n\n60,10\n70,10\n70,20\n\n\n"),
            ContourInputEnd::Ended);
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (10,10,275)1 (20,10,275)1 (20,20,275)1\n" +
                "2: (60,10,275)1 (70,10,275)1 (70,20,275)1\n");

  AJIG_COP cancelled;
  startOuter(cancelled, 275.0);
  EXPECT_EQ(runSlabInput(cancelled, std::string(kRectangle) + "\n10,10\n*cancel*\n"),
            ContourInputEnd::Cancelled);
}

TEST_F(ContourTest, AHoleByContourTakesTheBaseHeightAndTheNextContourNumber) {
  addLoop({{10, 10, 0}, {30, 10, 0}, {30, 30, 0}, {10, 30, 0}});
  AJIG_COP jig;
  startOuter(jig, 275.0);
  runSlabInput(jig, std::string(kRectangle) + "\nContour\n20,10\n60,10\n70,10\n70,20\n\n\n");
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (30,30,275)1 (10,30,275)1 (10,10,275)1 (30,10,275)1\n" +
                "2: (60,10,275)1 (70,10,275)1 (70,20,275)1\n");
  EXPECT_TRUE(shown("\nSelect the closed contour of the slab hole:"));
}

TEST_F(ContourTest, AHoleByObjectTakesItsPolygonAndPutsTheStoredPolygonOnTheHolePlane) {
  ads_name holeEntity = {42, 0};
  double projected[4] = {};
  coveringServices().pickHoleObject = [&](ads_name out) {
    out[0] = holeEntity[0];
    out[1] = holeEntity[1];
    PointNode* polygon = nullptr;
    for (Point3 p : {Point3{10, 10, 0}, Point3{20, 10, 0}, Point3{20, 20, 0}}) {
      appendPoint(&polygon, p, kEdgeStraight, 0, 0);
    }
    return polygon;
  };
  coveringServices().projectHolePolygon = [&](const ads_name entity, const double plane[4]) {
    EXPECT_EQ(entity[0], holeEntity[0]);
    for (int i = 0; i < 4; ++i) projected[i] = plane[i];
  };
  AJIG_COP jig;
  startOuter(jig, 275.0);
  runSlabInput(jig, std::string(kRectangle) + "\nObject\n\n");
  EXPECT_EQ(contoursText(jig.contours.get()),
            std::string(kRectangleAt275) + "1: (10,10,275)1 (20,10,275)1 (20,20,275)1\n");
  // The horizontal plane z = 275, its normal either way up.
  EXPECT_NEAR(projected[3] / projected[2], -275.0, 1e-9);
  EXPECT_NEAR(projected[0], 0.0, 1e-12);
  EXPECT_NEAR(projected[1], 0.0, 1e-12);
}

TEST_F(ContourTest, ObjectWithoutTheHoleServiceSaysSoAndAsksForTheHoleAgain) {
  AJIG_COP jig;
  startOuter(jig, 275.0);
  runSlabInput(jig, std::string(kRectangle) + "\nObject\n\n");
  EXPECT_EQ(contoursText(jig.contours.get()), kRectangleAt275);
  EXPECT_TRUE(shown(std::string(kNoHoleObjects).substr(1)));
}

}  // namespace
}  // namespace trlv::test
