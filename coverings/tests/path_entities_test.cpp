// The sweep path picked in the drawing: a chain of lines from the picked one, an arc walked
// from the end nearer to the pick, a polyline, the refusals that ask again, and the
// orientation of a floor perimeter by the picked wall line.
#include "coverings/profiles/path_entities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/entity_access.h"
#include "coverings/profiles/cornice_sweep.h"
#include "edapi.h"
#include "profile_fixture.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr double kTol = 1e-6;

class PathEntitiesTest : public ProfileCommandTest {
 protected:
  void arc(Point3 centre, double radius, double startDegrees, double endDegrees) {
    const ads_point c = {centre.x, centre.y, centre.z};
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ARC", 8, "0", 10, c, 40, radius, 50,
                                                  startDegrees * piValue / 180, 51,
                                                  endDegrees * piValue / 180, 0))
                              .get()),
              RTNORM);
  }
  // The path picked with the answers, and its curves.
  int pick(const std::string& answers, PointList& path, CurveList& curves) {
    input.script(answers);
    return selectPathEntities(5.0, path, &curves);
  }
};

void expectPath(const PointList& path, const std::vector<Point3>& expected) {
  const std::vector<Point3> points = pointsOf(path.get());
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(points[i].x, expected[i].x, kTol);
    EXPECT_NEAR(points[i].y, expected[i].y, kTol);
  }
}

TEST_F(PathEntitiesTest, AChainOfLinesStartsAtTheEndNearerToThePick) {
  addLine({0, 0, 0}, {100, 0, 0});
  addLine({100, 50, 0}, {100, 0, 0});
  addLine({100, 50, 0}, {0, 50, 0});
  addLine({300, 0, 0}, {400, 0, 0});  // touches nothing: not chained
  PointList path;
  CurveList curves;
  ASSERT_EQ(pick("5,0\n", path, curves), RTNORM);
  expectPath(path, {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}});
  // Every curve turned along the path: the second line was drawn against it.
  std::vector<Point3> starts;
  for (const CurveNode* c = curves.get(); c != nullptr; c = c->next)
    starts.push_back(curveStart(*c));
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1].x, 100, kTol);
  EXPECT_NEAR(starts[1].y, 0, kTol);
}

TEST_F(PathEntitiesTest, AnArcPickedNearItsEndIsWalkedBackAndMarkedSo) {
  arc({0, 0, 0}, 100, 0, 90);
  PointList path;
  CurveList curves;
  ASSERT_EQ(pick("10,99.5\n", path, curves), RTNORM);
  const std::vector<Point3> points = pointsOf(path.get());
  ASSERT_GE(points.size(), 3u);
  EXPECT_NEAR(points.front().x, 0, kTol);
  EXPECT_NEAR(points.front().y, 100, kTol);
  EXPECT_NEAR(points.back().x, 100, kTol);
  ASSERT_TRUE(curves);
  EXPECT_EQ(curves->kind, kCurveArcReversed);
}

TEST_F(PathEntitiesTest, APolylineChainsItsSegmentsFromThePickedOne) {
  const ads_point a = {0, 0, 0}, b = {100, 0, 0}, c = {100, 50, 0};
  ResbufPtr polyline(
      acutBuildList(RTDXF0, "LWPOLYLINE", 8, "0", 90, 3, 70, 0, 10, a, 10, b, 10, c, 0));
  ASSERT_EQ(acdbEntMake(polyline.get()), RTNORM);
  PointList path;
  CurveList curves;
  ASSERT_EQ(pick("100,45\n", path, curves), RTNORM);
  expectPath(path, {{100, 50, 0}, {100, 0, 0}, {0, 0, 0}});
}

TEST_F(PathEntitiesTest, AnotherKindOfEntityOrAMissAsksAgainAndCancelEnds) {
  const ads_point centre = {500, 0, 0};
  ASSERT_EQ(acdbEntMake(
                ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, centre, 40, 10.0, 0)).get()),
            RTNORM);
  PointList path;
  CurveList curves;
  EXPECT_EQ(pick("510,0\n-999,-999\n*cancel*\n", path, curves), RTCAN);
  EXPECT_FALSE(path);
  const std::string& text = trlvhost::transcript().text();
  EXPECT_NE(text.find("The definition curve can be made only of lines, arcs and polilines"),
            std::string::npos);
  std::size_t prompts = 0;
  for (std::size_t at = text.find(kPathPickPrompt + 1); at != std::string::npos;
       at = text.find(kPathPickPrompt + 1, at + 1)) {
    ++prompts;
  }
  EXPECT_EQ(prompts, 3u);
}

// A floor perimeter is turned to run away from the end of the picked wall line or arc that
// the pick was nearer to.
TEST_F(PathEntitiesTest, APerimeterRunsFromThePickedWallsNearerEnd) {
  addLine({0, 0, 0}, {100, 0, 0});
  arc({0, 0, 0}, 50, 0, 90);
  struct Case {
    const char* name;
    Point3 picked;
    bool reversed;
  } cases[] = {
      {"line picked near its start", {10, 0, 0}, false},
      {"line picked near its end", {90, 0, 0}, true},
      {"arc picked near its start", {49.2, 8.7, 0}, false},
      {"arc picked near its end", {8.7, 49.2, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name picked;
    ads_point pickedAt;
    input.script(std::to_string(c.picked.x) + "," + std::to_string(c.picked.y) + "\n");
    ASSERT_EQ(acedEntSel("\nwall:", picked, pickedAt), RTNORM);
    CPROFILI cornice;
    cornice.path = pointList({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    cornice.orientPerimeterPath(picked, c.picked);
    EXPECT_NEAR(cornice.path->point.x, c.reversed ? 100 : 0, kTol);
    EXPECT_NEAR(cornice.path->point.y, c.reversed ? 100 : 0, kTol);
  }
}

}  // namespace
}  // namespace trlv::test
