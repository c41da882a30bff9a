// The contour pickers on small drawings: a circle cut into equal parts, a closed and an open
// chain of lines, entities of other kinds, and the wall perimeter of a floor.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "walls/model/contour_pickers.h"

namespace trlv::test {
namespace {

// Draws a few entities, queues picks as points and checks the vertex list that a picker returns.
// The list belongs to the caller, hence the PointList around each result that is kept. A null
// result has two meanings, which the ok flag separates: 1 for a contour that was refused, 0 for a
// cancel.
constexpr const char* kPrompt = "\nSelect the closed contour:";

TEST_F(ContourTest, ACircleCutIntoTwiceItsSegmentsGivesAPolygonOfArcPoints) {
  addCircle({0, 0, 0}, 100.0);
  input << "100,0";
  int ok = -1;
  // Four segments give 2 * 4 = 8 vertices, 45 degrees apart, and each one starts an arc edge.
  PointList polygon(selectContourEntities(ok, kPrompt, 4, false));
  EXPECT_EQ(ok, 1);
  ASSERT_EQ(countNodes(polygon.get()), 8);
  for (const PointNode* v = polygon.get(); v != nullptr; v = v->next) {
    EXPECT_EQ(v->edgeCode, kEdgeArc);
    EXPECT_NEAR(std::hypot(v->point.x, v->point.y), 100.0, 1e-9);
  }
}

TEST_F(ContourTest, OtherEntitiesAndMissedPicksAskAgainUntilAContourIsPicked) {
  addText({500, 500, 0}, "Room");
  addLoop({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  // The first pick hits the text, the second hits nothing and the third lies on the bottom line,
  // so one call uses up all three.
  input << "501,501" << "300,300" << "50,0";
  int ok = -1;
  PointList polygon(selectContourEntities(ok, kPrompt, 0, false));
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(countNodes(polygon.get()), 4);
  EXPECT_TRUE(shown(std::string(kOnlyCurvesMessage).substr(1)));
}

TEST_F(ContourTest, AnOpenChainIsRefusedUnlessAcceptedAndCancelSaysSo) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({100, 0, 0}, {100, 100, 0});
  addLine({100, 100, 0}, {0, 100, 0});
  int ok = -1;
  input << "50,0";
  EXPECT_EQ(selectContourEntities(ok, kPrompt, 0, false), nullptr);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(shown("I cannot define the polygon because the contour isn't closed"));

  input << "50,0";
  PointList accepted(selectContourEntities(ok, kPrompt, 0, true));
  // An accepted open chain keeps both of its ends: three lines give four vertices.
  EXPECT_EQ(countNodes(accepted.get()), 4);

  input << "*cancel*";
  EXPECT_EQ(selectContourEntities(ok, kPrompt, 0, false), nullptr);
  EXPECT_EQ(ok, 0);
}

TEST_F(ContourTest, TheCurvesOfASelectionPutThePickedOneFirstAndSkipOtherEntities) {
  addLine({0, 0, 0}, {10, 0, 0});
  addCircle({50, 50, 0}, 5.0);
  addLine({10, 0, 0}, {10, 10, 0});
  ads_name all, picked;
  ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, all), RTNORM);
  // Index 2 is the line added last, so putting it first really changes the order; the circle
  // between the two lines is dropped.
  ASSERT_EQ(acedSSName(all, 2, picked), RTNORM);
  CurveList curves(curvesFromSelection(picked, all));
  acedSSFree(all);
  ASSERT_EQ(countNodes(curves.get()), 2);
  EXPECT_EQ(curves->values[4], 10.0);  // the picked line's end y
  // Values 3 and 4 are the end's x and y: 10,0 identifies the line drawn first.
  EXPECT_EQ(curves->next->values[3], 10.0);
  EXPECT_EQ(curves->next->values[4], 0.0);
}

TEST_F(ContourTest, TheFloorPerimeterIsTracedFromAWallLineOnlyAndMustClose) {
  setWallLayers({"2DWALLS"});
  constexpr const char* kWalls = "TRLV2DWALLS$0";
  addLine({0, -50, 0}, {100, -50, 0});  // no wall line
  addLine({0, 0, 0}, {600, 0, 0}, kWalls);
  addLine({600, 0, 0}, {600, 400, 0}, kWalls);
  addLine({600, 400, 0}, {0, 400, 0}, kWalls);
  input << "50,-50" << "300,0";
  ads_name wall = {0, 0};
  Point3 at;
  {
    SCOPED_TRACE("an open chain of three walls");
    EXPECT_EQ(selectFloorPerimeter(1, -1.0, wall, &at), nullptr);
    EXPECT_TRUE(shown(std::string(kNotAWallMessage).substr(1)));
    EXPECT_TRUE(shown("The selected contour is not closed"));
    // The pick and the wall's name are handed back even though the open chain yields no perimeter.
    EXPECT_NEAR(at.x, 300.0, 1e-9);
    EXPECT_NE(wall[0], 0);
  }
  addLine({0, 400, 0}, {0, 0, 0}, kWalls);
  input << "300,0";
  // Both output arguments may be null when the caller has no use for them.
  PointList perimeter(selectFloorPerimeter(1, -1.0, nullptr, nullptr));
  ASSERT_EQ(countNodes(perimeter.get()), 4);
  for (const PointNode* v = perimeter.get(); v != nullptr; v = v->next) EXPECT_EQ(v->edgeCode, kEdgeStraight);
  input << "*cancel*";
  EXPECT_EQ(selectFloorPerimeter(1, -1.0, nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace trlv::test
