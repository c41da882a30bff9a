// The contour jig's state table (keywords, input controls, where each answer leads), its
// sampler, the preview it draws and the planes of a roof slab.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "contour_fixture.h"
#include "ed/drawn_geometry.h"
#include "edapi.h"

namespace trlv::test {
namespace {

// Sets the jig's fields to put it in a state, queues the user's answers in the fixture's input and
// checks what the jig makes of them. sampler and dragState are called for single steps,
// runContourInput and definePlane for whole scripts consumed in order. Contours are compared as
// text: the index, then each vertex with its edge code behind it. This value is put into the input
// controls beforehand, so a state that sets none still shows it.
constexpr int kLeftAlone = AcEdJig::kGovernedByOrthoMode;  // set before: "left as they were"

TEST_F(ContourTest, EachStateSetsItsKeywordsAndInputControlsBeforeTheAcquisition) {
  struct Case {
    const char* name;
    int state, pointCount, mode;
    const char* keywords;
    int controls;
  };
  // The controls are bit sums: 130 is 128, which accepts 3D coordinates, plus 2, which accepts
  // Enter. pointCount numbers the vertex being asked for, so a hole takes no Enter at its third
  // vertex (128) but does at its fourth (130), when three are there to close it.
  const Case cases[] = {
      {"hole, first vertex", 5, 1, 0, "Invisible Contour Object", 130},
      {"hole, second vertex", 5, 2, 0, "Invisible Undo", 128},
      {"hole, third vertex", 5, 3, 4, "Invisible Undo", 128},
      {"hole, fourth vertex", 5, 4, 0, "Invisible Undo", 130},
      {"outer, first vertex", 6, 1, 0, "Invisible", kLeftAlone},
      {"outer, first vertex of a roof slab", 6, 1, 2, "Invisible", 130},
      {"outer, third vertex", 6, 3, 0, "Invisible Undo", 128},
      {"outer, fifth vertex", 6, 5, 0, "Invisible Undo", 130},
      {"vertex, first", 12, 1, 0, "", kLeftAlone},
      {"vertex, third", 12, 3, 0, "Undo", kLeftAlone},
      {"vertex, fourth", 12, 4, 0, "Undo", 2},
      {"pick a vertex", 14, 1, 0, "", 130},
      {"pick an edge", 15, 1, 0, "", 130},
      {"on the plane", 16, 1, 0, "", 128},
      {"move vertices", 17, 1, 0, "", 128},
      {"first definition point", 2, 1, 1, "", kLeftAlone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 0.0);
    jig.state = c.state;
    jig.pointCount = c.pointCount;
    jig.mode = c.mode;
    jig.setUserInputControls(static_cast<AcEdJig::UserInputControls>(kLeftAlone));
    input << "5,5";
    EXPECT_EQ(jig.sampler(), AcEdJig::kNormal);
    EXPECT_STREQ(jig.keywordList(), c.keywords);
    EXPECT_EQ(static_cast<int>(jig.userInputControls()), c.controls);
  }
}

TEST_F(ContourTest, EachAnswerMovesTheStateAsTheTableSays) {
  struct Case {
    const char* name;
    int state, pointCount;
    const char* answer;
    int next;
  };
  // An empty answer is Enter: it leads from the outer contour to 11, but from a hole or a vertex
  // to 0. A single U is enough for Undo.
  const Case cases[] = {
      {"Invisible at the first outer vertex", 6, 1, "Invisible", 7},
      {"Undo at a later outer vertex", 6, 2, "Undo", 8},
      {"Enter after three outer vertices", 6, 4, "", 11},
      {"Contour at the first hole vertex", 5, 1, "Contour", 9},
      {"Object at the first hole vertex", 5, 1, "Object", 10},
      {"Enter at the first hole vertex", 5, 1, "", 0},
      {"Undo at a later hole vertex", 5, 3, "U", 8},
      {"a point keeps the state", 5, 2, "7,7", 5},
      {"cancel", 5, 2, "*cancel*", 1},
      {"Undo of a vertex", 12, 2, "Undo", 8},
      {"Enter at a fourth vertex", 12, 4, "", 0},
      {"Enter when a vertex is picked", 14, 1, "", 0},
      {"cancel of a definition point", 3, 1, "*cancel*", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    startOuter(jig, 0.0);
    jig.state = c.state;
    jig.pointCount = c.pointCount;
    input << c.answer;
    EXPECT_EQ(jig.dragState(), c.next);
    // States 7 to 10 are reached by a keyword and must remember where they came from: Undo in
    // state 12 gives state 8 with previousState 12.
    if (c.next >= 7 && c.next <= 10) {
      EXPECT_EQ(jig.previousState, c.state);
    }
  }
}

TEST_F(ContourTest, APointEqualToTheLastOneIsNoChangeAndAMoveInStateSeventeenCarriesTheMoveList) {
  AJIG_COP jig;
  startOuter(jig, 10.0);
  input << "5,5" << "5,5";
  EXPECT_EQ(jig.sampler(), AcEdJig::kNormal);
  jig.current->point = {1, 1, 1};  // so that a second placement would show
  EXPECT_EQ(jig.sampler(), AcEdJig::kNoChange);
  // The vertex still holds 1,1,1, so the repeated point ended the sampling before any placement.
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (1,1,1)1\n");

  // The plane z = x / 10; the vertex follows the cursor's displacement in plan.
  jig.plane[0] = 0.1, jig.plane[1] = 0.0, jig.plane[2] = -1.0, jig.plane[3] = 0.0;
  jig.moveList.push_back(jig.current);
  jig.state = AJIG_COP::kMoveVertices;
  jig.lastPoint = {0, 0, 0};
  input << "20,30,99";
  EXPECT_EQ(jig.sampler(), AcEdJig::kNormal);
  // The displacement 20,30 from lastPoint takes 1,1 to 21,31, and the plane gives z = 21 / 10 =
  // 2.1; the typed height 99 is ignored.
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (21,31,2.1)1\n");
}

TEST_F(ContourTest, ThePreviewDrawsEveryEdgeNotCodedZeroAndOnlyTheFirstOfAShortContour) {
  ContourList contours = makeContours({
      {{0, 0, 0, 1}, {10, 0, 0, 0}, {10, 10, 0, -1}, {0, 10, 0, 101}},
      {{2, 2, 0, 0}, {4, 2, 0, 1}},
      {{5, 5, 0, -1}, {6, 5, 0, 1}},
  });
  TRLV_COPJ preview;
  preview.setContours(contours.get());
  trlvhost::CollectingWorldDraw draw;
  EXPECT_TRUE(preview.worldDraw(&draw));
  std::string drawn;
  for (const trlvhost::DrawnPrimitive& p : draw.primitives()) {
    ASSERT_EQ(p.points.size(), 2u);
    char line[96];
    std::snprintf(line, sizeof line, "%g,%g-%g,%g c%d\n", p.points[0].x, p.points[0].y, p.points[1].x,
                  p.points[1].y, p.color);
    drawn += line;
  }
  // A vertex's code belongs to the edge that starts there; -1 is drawn in colour 3, 1 and 101 in
  // colour 7. A contour of two vertices gives one line: the second one's first edge is coded 0, so
  // its way back from 4,2 is drawn, while the third one's way back is left out although its code
  // is 1.
  EXPECT_EQ(drawn,
            "0,0-10,0 c7\n"
            "10,10-0,10 c3\n"
            "0,10-0,0 c7\n"
            "4,2-2,2 c7\n"
            "5,5-6,5 c3\n");
}

TEST_F(ContourTest, ARoofSlabWithForceSlopeRisesFromItsGutterBySlopeTimesDistance) {
  struct Case {
    const char* name;
    const char* gutter;  // the answers of the plane prompts
    const char* contours;
  };
  const Case cases[] = {
      {"gutter from the first two vertices", "\n",
       "0: (0,0,0)1 (1000,0,0)1 (1000,400,120)1 (0,400,120)1\n"},
      {"gutter given along the far side", "0,400\n0,400\n1000,400\n",
       "0: (0,0,120)1 (1000,0,120)1 (1000,400,0)1 (0,400,0)1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AJIG_COP jig;
    jig.mode = AJIG_COP::kRoofSlab;
    jig.forceSlope = true;
    // The slope is a percentage: 400 away from the gutter the height is 400 * 30 / 100 = 120.
    jig.slope = 30.0;
    jig.state = AJIG_COP::kOuterVertex;
    jig.startContour({0, 0, 0});
    ContourInputRules rules{kSlabPrompts, PickedHoleZ::Own, false, false};
    // The height 55 typed for the third vertex gives way to the plane's 120. The empty answers at
    // the end finish the outer contour and then the input, with no hole given.
    input.script("0,0\n1000,0\n1000,400,55\n0,400\n\n\n");
    ASSERT_EQ(runContourInput(jig, rules), ContourInputEnd::Ended);
    // The plane of the first three vertices already holds every vertex while they are given.
    EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,0)1 (1000,0,0)1 (1000,400,120)1 (0,400,120)1\n");
    input.script(c.gutter);
    EXPECT_TRUE(jig.definePlane(30.0));
    EXPECT_EQ(contoursText(jig.contours.get()), c.contours);
  }
}

TEST_F(ContourTest, APlaneByThreePointsRefusesRepeatsAndAlertsWhenTheyAreAligned) {
  AJIG_COP jig;
  jig.contours = makeContours({{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}});
  input.script("0,0,10\n0,0,10\n100,0,10\n100,0,10\n0,100,60\n");
  EXPECT_TRUE(jig.definePlane(0.0));
  // The accepted points give the plane z = 10 + y / 2, so 100,100 lands on 60. They need not be
  // vertices: 0,100 is none.
  EXPECT_EQ(contoursText(jig.contours.get()), "0: (0,0,10)1 (100,0,10)1 (100,100,60)1\n");
  EXPECT_TRUE(shown("Second point of the definition plan:0,0,10\nSecond point of the definition plan:100,0,10\n"
                    "Third point of the definition plan:100,0,10\nThird point of the definition plan:0,100,60\n"))
      << transcriptText();

  input.script("0,0\n10,0\n20,0\n");
  // Aligned points return the same false as the cancel below; the message is what tells them
  // apart.
  EXPECT_FALSE(jig.definePlane(0.0));
  EXPECT_TRUE(shown(kAlignedDefinitionPoints));
  input.script("*cancel*\n");
  EXPECT_FALSE(jig.definePlane(0.0));
}

}  // namespace
}  // namespace trlv::test
