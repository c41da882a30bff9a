// The jig's operations of the covering editors on small contours: the edge visibility
// toggle, vertices found, inserted and removed, holes removed, vertices chosen to move and
// the plane tilted about fixed vertices.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "core/geometry/sysvar_helpers.h"
#include "coverings/contours/contour_edge_codes.h"
#include "ed/graphics_log.h"

namespace trlv::test {
namespace {

// A 100 x 100 square on z = 0 with a triangular and a square hole.
ContourList squareWithHoles() {
  // A vertex written without a fourth value gets edge code 1, as the expected texts below show.
  return makeContours({
      {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
      {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}},
      {{50, 50, 0}, {60, 50, 0}, {60, 60, 0}, {50, 60, 0}},
  });
}

TEST_F(ContourTest, TogglingAnEdgeSwapsItsVisibilityAndKeepsTheArcOffsetOfHiddenVerticals) {
  struct Case {
    int stored, toggled;
  };
  // 98 and 99 must stay arc codes: a rebuild clears any negative code to 0.
  const Case cases[] = {{0, 1}, {1, 0}, {98, 99}, {99, 98}, {100, 1}, {101, 0}};
  // Passing -1 reads OSMODE without changing it, which is why the same call can check after each
  // toggle that the variable is as it was before.
  const int osmode = swapIntSysVar("OSMODE", -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    AJIG_COP jig;
    // The code under test sits on the vertex 100,0 and so governs the edge up to 100,100, which
    // the pick at 100,50 hits in the middle.
    jig.contours = makeContours({{{0, 0, 0, 1}, {100, 0, 0, c.stored}, {100, 100, 0, 1}}});
    input << "100,50";
    EXPECT_TRUE(jig.toggleEdgeVisibility());
    // Codes 100 and 101 come out as the plain 1 and 0, whereas 98 and 99 turn into each other.
    EXPECT_EQ(jig.contours->head->next->edgeCode, c.toggled);
    EXPECT_EQ(swapIntSysVar("OSMODE", -1), osmode);
  }
}

TEST_F(ContourTest, TheToggleAsksAgainWhenNoEdgeIsUnderThePointAndCancelChangesNothing) {
  AJIG_COP jig;
  jig.contours = makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}});
  // The point 30,10 is 10 away from the nearest edge and finds none; 50,0 lies on the first edge,
  // whose code is kept by the vertex 0,0.
  input << "30,10" << "50,0";
  EXPECT_TRUE(jig.toggleEdgeVisibility());
  EXPECT_TRUE(shown("\nI have not found any edge!"));
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,0)0 (100,0,0)1 (100,100,0)1\n");
  input << "*cancel*";
  EXPECT_FALSE(jig.toggleEdgeVisibility());
}

TEST_F(ContourTest, RemovingAVertexDropsAHoleLeftWithTwoAndRenumbersTheRest) {
  struct Case {
    const char* name;
    Point3 vertex;
    bool triangleOuter;
    const char* contours;
  };
  // A hole needs three vertices, so the triangle that loses one goes as a whole and the square
  // hole moves from index 2 to 1. The last case removes nothing: the square hole could spare a
  // vertex, but an outer contour of three blocks every removal.
  const Case cases[] = {
      {"a vertex of the triangular hole", {20, 10, 0}, false,
       "0: (0,0,0)1 (100,0,0)1 (100,100,0)1 (0,100,0)1\n"
       "1: (50,50,0)1 (60,50,0)1 (60,60,0)1 (50,60,0)1\n"},
      {"an outer vertex", {100, 100, 0}, false,
       "0: (0,0,0)1 (100,0,0)1 (0,100,0)1\n"
       "1: (10,10,0)1 (20,10,0)1 (20,20,0)1\n"
       "2: (50,50,0)1 (60,50,0)1 (60,60,0)1 (50,60,0)1\n"},
      {"any vertex while the outer contour is a triangle", {60, 50, 0}, true,
       "0: (0,0,0)1 (100,0,0)1 (100,100,0)1\n"
       "1: (50,50,0)1 (60,50,0)1 (60,60,0)1 (50,60,0)1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    jig.contours = c.triangleOuter ? makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}},
                                                   {{50, 50, 0}, {60, 50, 0}, {60, 60, 0}, {50, 60, 0}}})
                                   : squareWithHoles();
    PointNode* vertex = jig.findVertex(c.vertex);
    ASSERT_NE(vertex, nullptr);
    // The pointer leads into the jig's own list and must not be used after this call, since the
    // node may have gone with its contour.
    jig.removeVertex(vertex);
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
}

TEST_F(ContourTest, AVertexIsInsertedOnTheEdgeUnderThePointOnThePlaneOfTheOuterContour) {
  AJIG_COP jig;
  // The plane z = y / 2.
  jig.contours = makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 50}, {0, 100, 50}}});
  PointNode* made = jig.insertVertexOnEdge({100, 40, 0});
  ASSERT_NE(made, nullptr);
  // The height comes from the plane, 40 / 2 = 20, and not from the 0 that was passed in. The new
  // vertex stands between the two ends of the edge it splits.
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,0)1 (100,0,0)1 (100,40,20)1 (100,100,50)1 (0,100,50)1\n");
  // The centre of the square is 50 away from each edge, so there is nothing to split.
  EXPECT_EQ(jig.insertVertexOnEdge({50, 50, 0}), nullptr);
  EXPECT_EQ(jig.findVertex({7, 7, 0}), nullptr);
}

TEST_F(ContourTest, AHoleIsRemovedByOneOfItsVerticesAndAnOuterVertexIsRefused) {
  AJIG_COP jig;
  jig.contours = squareWithHoles();
  // The outer vertex is refused and the question comes again; 20,20 belongs to the triangle, so
  // the square hole takes over index 1.
  input << "100,100" << "20,20";
  EXPECT_TRUE(jig.removeHoleByVertex());
  EXPECT_TRUE(shown("\nThe selected vertex does not belong to any hole"));
  EXPECT_EQ(contoursText(jig.contours.get()),
            "0: (0,0,0)1 (100,0,0)1 (100,100,0)1 (0,100,0)1\n"
            "1: (50,50,0)1 (60,50,0)1 (60,60,0)1 (50,60,0)1\n");
  input << "*cancel*";
  EXPECT_FALSE(jig.removeHoleByVertex());
}

TEST_F(ContourTest, PointsToMoveAreVerticesTakenOnceAndTheirMarksAreErasedAtTheEnd) {
  AJIG_COP jig;
  jig.contours = squareWithHoles();
  // In order: taken, refused as a repeat, refused because no vertex is there, taken, and Enter to
  // finish. Two vertices remain.
  input << "100,0" << "100,0" << "7,7" << "20,20" << "";
  EXPECT_TRUE(jig.selectMovePoints());
  ASSERT_EQ(jig.moveList.size(), 2u);
  // The list holds the contour's own nodes and no copies, so moving an entry moves the contour.
  EXPECT_EQ(jig.moveList[1], jig.findVertex({20, 20, 0}));
  EXPECT_TRUE(shown("\nThe point was already selected"));
  EXPECT_TRUE(shown("\nThe selected point is not a vertex of the slab"));
  EXPECT_TRUE(trlvhost::graphicsLog().vectorsOnScreen().empty());

  AJIG_COP none;
  none.contours = squareWithHoles();
  input << "";
  // Enter with nothing chosen counts as no selection.
  EXPECT_FALSE(none.selectMovePoints());

  // The 5 is a start value that the keyword has to overwrite. Choosing it also drops the vertex
  // already taken, so the move list ends up empty.
  int option = 5;
  input << "100,0" << "Insert";
  EXPECT_TRUE(none.selectMovePointsOrOption(option));
  EXPECT_EQ(option, -2);
  EXPECT_TRUE(none.moveList.empty());
}

TEST_F(ContourTest, TiltingMovesTheLastVertexAndPutsEveryVertexOnTheNewPlane) {
  struct Case {
    const char* name;
    const char* script;
    const char* contours;
  };
  const Case cases[] = {
      // Fixed 0,0 and 100,0; 50,0 lies on their line and is refused; 100,100 rises by 50.
      {"two fixed points", "0,0\n100,0\n50,0\n100,100\n0,0,0\n0,0,50\n",
       "0: (0,0,0)1 (50,0,0)1 (100,0,0)1 (100,100,50)1 (0,100,50)1\n"},
      // One fixed point: 100,0 and 100,100 both rise by 100.
      {"one fixed point", "0,0\n\n100,0\n100,100\n0,0,0\n0,0,100\n",
       "0: (0,0,0)1 (50,0,50)1 (100,0,100)1 (100,100,100)1 (0,100,0)1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    jig.contours = makeContours({{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}});
    input.script(c.script);
    EXPECT_TRUE(jig.tiltPlane());
    // The last two answers of each script are the ends of the displacement. The first case gives
    // the plane z = y / 2, which lifts 0,100 to 50 although it was not picked; the second gives z
    // = x, which lifts 50,0 to 50 and leaves 0,100 at 0.
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
  EXPECT_TRUE(shown("\nThe three points don't define a plane because they are aligned."));
}

TEST_F(ContourTest, ATiltThatStandsThePlaneUpRightIsRefused) {
  AJIG_COP jig;
  jig.contours = makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}});
  // The displacement takes 100,100 onto 0,0, which is on the line of the fixed points, so x and y
  // no longer determine a height.
  input.script("0,0\n100,0\n100,100\n0,0\n-100,-100\n");
  EXPECT_FALSE(jig.tiltPlane());
  EXPECT_TRUE(shown("\nSlab plane cannot be longer defined"));
  // The refusal comes with the contour unchanged, the vertex that was to move included.
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,0)1 (100,0,0)1 (100,100,0)1\n");
}

}  // namespace
}  // namespace trlv::test
