// The bands of a wall's build-up: layer widths from the expressions at both ends, pieces
// between the wall's ends and around a straight opening, hatch angle and scale, and the
// messages for a missing type, a missing scale and a failing expression.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/records/setup_record.h"
#include "testing/editor_input.h"
#include "walls/model/build_up_bands.h"
#include "walls/model/floor_walls_model.h"
#include "walls/tests/floor_walls_fixture.h"

namespace trlv::test {
namespace {

constexpr double kCoordTol = 1e-6;

class BuildUpBandsTest : public FloorWallsTest {
 protected:
  // A type "Brick" with a build-up at the scale of the given layers (thickness, hatch).
  void addType(DEFMURI& m, const std::vector<std::pair<std::string, std::string>>& layers, int scale = 50) {
    CMuro type;
    type.description = "Brick";
    type.scales = std::make_shared<CListScale>();
    CScala buildUp;
    buildUp.scale = scale;
    for (const auto& [thickness, hatch] : layers) {
      CStrato layer;
      layer.thickness = thickness;
      layer.hatch = hatch;
      layer.hatchScale = 2.0;
      layer.layer = "2DSTRAT";
      buildUp.layers.append(layer);
    }
    type.scales->append(std::move(buildUp));
    m.wallTypes.append(type);
    m.scale = 50;
  }
  // A pair held by the test (not by the model).
  WallPair pairOf(DEFMURI& m, Point3 a, Point3 b, Point3 c, Point3 d) {
    WallPair p;
    p.side = m.newSide();
    p.partner = m.newSide();
    p.side->start = a, p.side->end = b, p.partner->start = c, p.partner->end = d;
    p.side->typeName = p.partner->typeName = "Brick";
    return p;
  }
  static void release(WallPair& p) {
    delete p.side;
    delete p.partner;
  }
};

std::vector<Point3> pointsOf(const PointList& polygon) {
  std::vector<Point3> out;
  for (const PointNode* n = polygon.get(); n != nullptr; n = n->next) out.push_back(n->point);
  return out;
}

void expectPoints(const PointList& polygon, const std::vector<Point3>& expected) {
  const std::vector<Point3> got = pointsOf(polygon);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, expected[i].x, kCoordTol);
    EXPECT_NEAR(got[i].y, expected[i].y, kCoordTol);
  }
}

TEST_F(BuildUpBandsTest, ParallelWallLaysTheLayersFromTheSide) {
  DEFMURI m;
  addType(m, {{"$*0.5", "-ANSI31"}, {"10", "0"}, {"$", "SOLID"}});
  WallPair p = pairOf(m, {0, 0, 0}, {300, 300, 0}, {285, 315, 0}, {-15, 15, 0});  // the partner runs back
  const std::vector<BuildUpBand> bands = ComputeBuildUps(m, p);
  ASSERT_EQ(bands.size(), 3u);
  // The thickness across a 45 degree wall whose faces are 30 apart along y.
  const double t = 30.0 / std::sqrt(2.0);
  const double ux = -std::sqrt(0.5), uy = std::sqrt(0.5);  // across, from the side
  auto at = [&](double along, double across) {
    return Point3{along * std::sqrt(0.5) + across * ux, along * std::sqrt(0.5) + across * uy, 0};
  };
  const double len = 300 * std::sqrt(2.0);
  // The last band (first in the list) reaches the partner, the first starts on the side.
  expectPoints(bands[2].polygons.at(0), {at(0, t / 2), at(0, 0), at(len, 0), at(len, t / 2)});
  expectPoints(bands[1].polygons.at(0), {at(0, t / 2 + 10), at(0, t / 2), at(len, t / 2), at(len, t / 2 + 10)});
  expectPoints(bands[0].polygons.at(0), {at(0, t), at(0, t / 2 + 10), at(len, t / 2 + 10), at(len, t)});
  EXPECT_EQ(bands[2].polygons[0]->next->edgeCode, 0);  // the side itself is no boundary line
  EXPECT_EQ(bands[1].polygons[0]->next->edgeCode, 1);
  EXPECT_EQ(bands[2].pattern, "ANSI31");
  EXPECT_NEAR(bands[2].angle, piValue / 4, 1e-12);
  EXPECT_EQ(bands[1].angle, 0.0);
  EXPECT_DOUBLE_EQ(bands[0].scale, 2.0);
  release(p);
}

TEST_F(BuildUpBandsTest, TaperingWallBandsFollowTheThicknessAtBothEnds) {
  DEFMURI m;
  addType(m, {{"$*0.5", "0"}, {"$", "0"}});
  WallPair p = pairOf(m, {0, 0, 0}, {300, 0, 0}, {0, 30, 0}, {300, 50, 0});
  const std::vector<BuildUpBand> bands = ComputeBuildUps(m, p);
  ASSERT_EQ(bands.size(), 2u);
  const std::vector<Point3> first = pointsOf(bands[1].polygons.at(0));
  const std::vector<Point3> last = pointsOf(bands[0].polygons.at(0));
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(last.size(), 4u);
  // The half-thickness line is laid across the wall's mean direction, so on the square end
  // cuts x = 0 and x = 300 it meets them a little below half of 30 and of 50.
  EXPECT_NEAR(first[0].x, 0.0, kCoordTol);
  EXPECT_NEAR(first[0].y, 15.0, 0.05);
  EXPECT_LT(first[0].y, 15.0);
  EXPECT_NEAR(first[3].x, 300.0, kCoordTol);
  EXPECT_NEAR(first[3].y, 25.0, 0.05);
  EXPECT_LT(first[3].y, 25.0);
  EXPECT_NEAR(last[0].y, 30.0, kCoordTol);
  EXPECT_NEAR(last[3].y, 50.0, kCoordTol);
  release(p);
}

TEST_F(BuildUpBandsTest, StraightOpeningLeavesTwoPiecesPerLayer) {
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({150, 0, 0}, {300, 0, 0});
  wallLine({0, 30, 0}, {100, 30, 0});
  wallLine({150, 30, 0}, {300, 30, 0});
  ads_name o;
  opening(window(100, 150), o);
  DEFMURI m;
  addType(m, {{"10", "0"}, {"$", "0"}});
  CFACCIATE model;
  model.build(true, false, &m);
  m.buildSides(model);
  ASSERT_NE(m.sides, nullptr);
  for (WallSide* s = m.sides; s != nullptr; s = s->next) s->typeName = "Brick";
  m.pairSides(false);
  ASSERT_NE(m.pairs, nullptr);
  const std::vector<BuildUpBand> bands = ComputeBuildUps(m, *m.pairs);
  ASSERT_EQ(bands.size(), 2u);
  for (const BuildUpBand& band : bands) {
    ASSERT_EQ(band.polygons.size(), 2u);
    std::vector<std::pair<long, long>> spans;
    for (const PointList& piece : band.polygons) {
      double lo = 1e9, hi = -1e9;
      for (const Point3& q : pointsOf(piece)) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
      spans.emplace_back(std::lround(lo), std::lround(hi));
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_EQ(spans, (std::vector<std::pair<long, long>>{{0, 100}, {150, 300}}));
  }
}

TEST_F(BuildUpBandsTest, MissingTypeOrScaleAndFailingExpressions) {
  struct Case {
    const char* name;
    const char* typeName;
    int scale;
    std::vector<std::pair<std::string, std::string>> layers;
    std::size_t bands;
    const char* message;  // null: none of the three messages
  };
  const Case cases[] = {
      {"no such type", "Stone", 50, {{"$", "0"}}, 0, "\nI don't find the wall definition: Stone"},
      {"no build-up at the scale", "Brick", 100, {{"$", "0"}}, 0, "\nI don't find the scale factor: 100 for the wall:Brick"},
      {"a failing expression skips its layer", "Brick", 50, {{"5", "0"}, {"x", "0"}, {"$", "0"}}, 2,
       "\nError in the expression of the stratification thickness"},
      {"every layer good", "Brick", 50, {{"5", "0"}, {"$", "0"}}, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = trlvtest::transcriptText().size();
    DEFMURI m;
    addType(m, c.layers);
    m.scale = c.scale;
    WallPair p = pairOf(m, {0, 0, 0}, {300, 0, 0}, {0, 30, 0}, {300, 30, 0});
    p.side->typeName = c.typeName;
    EXPECT_EQ(ComputeBuildUps(m, p).size(), c.bands);
    const std::string text = trlvtest::transcriptText().substr(before);
    // The transcript starts a message's leading newline only when a line is open.
    if (c.message != nullptr) EXPECT_NE(text.find(c.message + 1), std::string::npos) << text;
    else EXPECT_EQ(text.find("\nError"), std::string::npos) << text;
    release(p);
  }
}

}  // namespace
}  // namespace trlv::test

namespace trlv::test {
namespace {

TEST_F(BuildUpBandsTest, RedrawingErasesTheFloorsBuildUpsOnlyAndReportsAFloorWithoutWalls) {
  setSetupReal(0, 3.5);
  ads_name own, lookalike;
  for (auto [layer, name] : {std::pair{"TRLVSTRAT_BLOCK$3.5", &own}, std::pair{"TRLVSTRAT_BLOCK$3-5", &lookalike}}) {
    Groups g;
    g.text(RTDXF0, "LINE").text(8, layer).point(10, {0, 0, 3.5}).point(11, {100, 0, 3.5});
    ASSERT_TRUE(makeEntity(g.take(), *name));
  }
  DEFMURI m;
  ASSERT_EQ(m.buildUpLayer, "TRLVSTRAT_BLOCK$3.5");
  const std::size_t before = trlvtest::transcriptText().size();
  m.drawBuildUps();
  EXPECT_TRUE(erased(own));
  EXPECT_FALSE(erased(lookalike)) << "a '.' of the floor's name is no wildcard";
  EXPECT_NE(trlvtest::transcriptText().find("Cannot recognize walls in the current drawing", before), std::string::npos);
}

}  // namespace
}  // namespace trlv::test
