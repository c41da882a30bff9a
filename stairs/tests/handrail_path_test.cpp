// The handrail along a stair side: the side nearer to the pick, the path along a stepped
// chain with the heights that keep the top continuous, the ramp after a landing, and where the
// vertical elements stand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stair_fixture.h"
#include "stairs/handrail_data.h"

namespace trlv::test {
namespace {

// A stepped chain along +x at y: treads of the runs, each a riser of 17 above the last.
SideChain steppedChain(double y, const std::vector<double>& runs) {
  // Runs of 30, 30, 30 give six points, two per tread: (0, 17) (30, 17), (30, 34) (60, 34), (60,
  // 51) (90, 51) as x and z. The first tread already lies one riser above zero.
  SideChain chain;
  double x = 0, z = 17;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (k > 0) {
      // Closes the tread below before z goes up; the push after it opens the next tread at the
      // same x. The pair forms the upright riser.
      chain.push_back({x, y, z});
      z += 17;
    }
    chain.push_back({x, y, z});
    x += runs[k];
  }
  chain.push_back({x, y, z});
  return chain;
}

std::vector<const PathSegment*> segmentsOf(const CScalaCorriData& data) {
  std::vector<const PathSegment*> out;
  // The pointers are borrowed from data.path and are good only until the path is rebuilt or the
  // data goes.
  for (const PathSegment* s = data.path.get(); s != nullptr; s = s->next) out.push_back(s);
  return out;
}

class HandrailPathTest : public StairTest {
 protected:
  void SetUp() override {
    StairTest::SetUp();
    // Made after the base SetUp because the object takes its settings from the drawing's
    // variables.
    data = std::make_unique<CScalaCorriData>();
  }
  void TearDown() override {
    // Released before the base TearDown, in the reverse order of SetUp.
    data.reset();
    StairTest::TearDown();
  }
  std::unique_ptr<CScalaCorriData> data;
};

TEST_F(HandrailPathTest, TheSettingsComeFromTheDrawingVariables) {
  EXPECT_EQ(data->layerName, "3DSTAIRS_HR");
  EXPECT_EQ(data->railingLayer, "3DSTAIRS_RL");
  EXPECT_EQ(data->stairLayer, "STAIRS");
  EXPECT_EQ(data->sides, 4);
  EXPECT_EQ(data->height, 90);
  EXPECT_EQ(data->maxTread, 60);
  EXPECT_EQ(data->distance, 25);
}

TEST_F(HandrailPathTest, TheSideNearerToThePickIsTaken) {
  data->chainA = steppedChain(0, {30, 30, 30});
  data->chainB = steppedChain(110, {30, 30, 30});
  struct Case {
    const char* name;
    Point3 pick;
    bool found, sideA;
  } cases[] = {
      {"near side A", {50, 10, 0}, true, true},
      {"near side B", {50, 100, 0}, true, false},
      {"midway takes B", {50, 55, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->pickedPoint = c.pick;
    // With true the whole side is taken and no points are needed. The call also sets sideIsA,
    // startPoint and endPoint. A pick at y = 55 is 55 from both sides, and the tie goes to B.
    const SideChain* side = findStairSide(*data, true, nullptr);
    ASSERT_EQ(side != nullptr, c.found);
    EXPECT_EQ(data->sideIsA, c.sideA);
    expectPoint(data->startPoint, 0, c.sideA ? 0 : 110, 17);
    expectPoint(data->endPoint, 90, c.sideA ? 0 : 110, 51);
  }
  data->pickedPoint = {50, 10, 0};
  Point3 beside[2] = {{-50, 0, 0}, {50, 0, 0}};
  EXPECT_EQ(findStairSide(*data, false, beside), nullptr) << "a start point beside every segment";
  // The points lie slightly off the side at y = 3 and y = -2 and are brought onto it: x = 40 falls
  // on the second tread at z 34, x = 70 on the third at 51.
  Point3 within[2] = {{40, 3, 0}, {70, -2, 0}};
  ASSERT_NE(findStairSide(*data, false, within), nullptr);
  expectPoint(data->startPoint, 40, 0, 34);
  expectPoint(data->endPoint, 70, 0, 51);
}

TEST_F(HandrailPathTest, AStraightFlightGivesOneSegmentPerTreadWithAContinuousTop) {
  SideChain chain = steppedChain(0, {30, 30, 30});
  data->startPoint = chain.front();
  data->endPoint = chain.back();
  buildHandrailPath(*data, chain);
  std::vector<const PathSegment*> s = segmentsOf(*data);
  ASSERT_EQ(s.size(), 3u);
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(s[k]->riseAfter, 17, kPointTolerance);
    // For the second tread the next top starts at 51 + 90 = 141, so over its own level of 34 the
    // height must grow from 90 to 107 before the riser.
    EXPECT_NEAR(s[k]->baseEnd + s[k]->heightEnd, s[k + 1]->baseStart + s[k + 1]->heightStart, kPointTolerance)
        << "the top goes on across the riser";
  }
  EXPECT_NEAR(s[0]->heightStart, 90, kPointTolerance);
  EXPECT_NEAR(s[2]->heightStart, 90, kPointTolerance);
  EXPECT_NEAR(s[2]->heightEnd, 90, kPointTolerance) << "level after the last riser";
}

TEST_F(HandrailPathTest, ALandingStaysLevelAndRampsOverTheAverageRun) {
  SideChain chain = steppedChain(0, {30, 100, 30});
  data->startPoint = chain.front();
  data->endPoint = chain.back();
  buildHandrailPath(*data, chain);
  // The run of 100 is above maxTread, 60 by default, so it counts as a landing and the average is
  // taken from the two runs of 30.
  EXPECT_NEAR(data->averageRun, 30, kPointTolerance) << "the landing is no tread";
  std::vector<const PathSegment*> s = segmentsOf(*data);
  ASSERT_EQ(s.size(), 4u) << "the landing split where the ramp begins";
  // The landing spans x 30 to 130. Its last 30, one average run, become the ramp, so the level
  // part ends at 100 and has no riser after it.
  EXPECT_NEAR(s[1]->geometry[0].x, 30, kPointTolerance);
  EXPECT_NEAR(s[1]->geometry[1].x, 100, kPointTolerance);
  EXPECT_NEAR(s[1]->heightStart, 90, kPointTolerance);
  EXPECT_NEAR(s[1]->heightEnd, 90, kPointTolerance);
  EXPECT_NEAR(s[1]->riseAfter, 0, kPointTolerance);
  EXPECT_NEAR(s[2]->heightStart, 90, kPointTolerance);
  EXPECT_NEAR(s[2]->heightEnd, 107, kPointTolerance);
  EXPECT_NEAR(s[2]->riseAfter, 17, kPointTolerance);
  EXPECT_NEAR(s[2]->baseStart, 34, kPointTolerance);
}

TEST_F(HandrailPathTest, AStretchGivenDownwardsIsWalkedUpwards) {
  SideChain chain = steppedChain(0, {30, 30, 30});
  // x = 80 is on the highest tread and x = 10 on the lowest, so the ends must be swapped. The
  // segments are then 10 to 30, 30 to 60 and 60 to 80.
  data->startPoint = {80, 0, 51};
  data->endPoint = {10, 0, 17};
  buildHandrailPath(*data, chain);
  std::vector<const PathSegment*> s = segmentsOf(*data);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s.front()->geometry[0].x, 10, kPointTolerance);
  EXPECT_NEAR(s.back()->geometry[1].x, 80, kPointTolerance);
}

// A path of level lines along +x of the lengths, each followed by a riser of 1 but the last.
void levelPath(CScalaCorriData& data, const std::vector<double>& lengths) {
  PathSegment* tail = nullptr;
  double x = 0;
  for (std::size_t k = 0; k < lengths.size(); ++k) {
    PathSegment* s = initPathSegment(new PathSegment);
    s->geometry[0] = {x, 0, 0};
    x += lengths[k];
    s->geometry[1] = {x, 0, 0};
    // The riser is what ends a run for the placing of the elements, hence a value other than zero
    // between the lengths.
    s->riseAfter = k + 1 < lengths.size() ? 1 : 0;
    s->heightStart = s->heightEnd = 90;
    // Resetting at the first segment frees the path of an earlier case, so the function can be
    // called again on the same data.
    if (tail == nullptr) data.path.reset(s);
    else tail->next = s;
    tail = s;
  }
}

TEST_F(HandrailPathTest, VerticalElementsStandAlongTheRuns) {
  struct Case {
    const char* name;
    std::vector<double> runs;
    std::vector<double> at;  // x of each element's centre
  } cases[] = {
      {"shorter than the distance: one at its middle", {20}, {10}},
      {"too short for an element: counted into the next run", {8, 20}, {14}},
      {"two distances: two elements", {60}, {15, 45}},
  };
  // Radius 5 makes an element 10 wide. A run of 8 is too short for it and joins the next, (8 + 20)
  // / 2 = 14. A run of 60 at distance 25 takes two elements, each in the middle of its 30.
  data->radius = 5;
  data->distance = 25;
  data->sides = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levelPath(*data, c.runs);
    placeVerticalElements(*data);
    ASSERT_EQ(data->elements.size(), c.at.size());
    for (std::size_t k = 0; k < c.at.size(); ++k) {
      double x = 0;
      // The mean of the section's corners gives the centre, provided that no corner is listed
      // twice.
      for (const Point3& p : data->elements[k].section) x += p.x / data->elements[k].section.size();
      EXPECT_NEAR(x, c.at[k], 1e-9);
    }
  }
}

TEST_F(HandrailPathTest, ANotPositiveDistanceGivesNoElements) {
  levelPath(*data, {60});
  data->distance = 0;
  placeVerticalElements(*data);
  EXPECT_TRUE(data->elements.empty());
}

TEST_F(HandrailPathTest, ElementFacesRunFromTheFloorToTheBar) {
  struct Case {
    int sides;
    std::size_t faces;
  } cases[] = {{2, 1}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sides);
    levelPath(*data, {20});
    data->sides = c.sides;
    data->position = kInside;
    placeVerticalElements(*data);
    buildElementFaces(*data);
    // Two sides make a flat element with a single face, four sides a closed one with a face per
    // side.
    ASSERT_EQ(data->elementFaces.size(), c.faces);
    const ExtraFace& f = data->elementFaces.front();
    EXPECT_NEAR(f.corners[0].z, 0, kPointTolerance);
    // The path's height is 90 and the bar's thickness of 4, left at its setting, is taken off: 90
    // - 4 = 86.
    EXPECT_NEAR(f.corners[2].z, 86, kPointTolerance) << "up to the bar's underside";
  }
}

}  // namespace
}  // namespace trlv::test
