// The gable roof's pitch contours: the worked roofs, the exchange of the gutter ends, the
// half-hips that fit and those that do not, and the provisional points of the first drags.
#include "coverings/roofs/gable_pitches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/tests/geometry_support.h"

namespace trlv {
namespace {

using geotest::near;
using Contour = std::vector<Point3>;

// Coordinates of the worked roofs are exact to far below this, in centimetres.
constexpr double kPointTol = 1e-6;

struct Shape {
  std::vector<Contour> points;
  std::vector<std::vector<int>> codes;
};

Shape shapeOf(const ContourNode* contours) {
  Shape s;
  for (; contours != nullptr; contours = contours->next) {
    s.points.emplace_back();
    s.codes.emplace_back();
    for (const PointNode* v = contours->head; v != nullptr; v = v->next) {
      s.points.back().push_back(v->point);
      s.codes.back().push_back(v->edgeCode);
    }
  }
  return s;
}

GableSettings workedSettings() {
  GableSettings s;
  s.overhang = 20.0;
  s.frontalOverhang = 30.0;
  s.slope = 30.0;
  s.gutterElevation = 650.0;
  s.frontalSlope = 40.0;
  s.halfHipEaveLength = 300.0;
  s.halfHipEaveElevation = 680.0;
  return s;
}

void expectContour(const Contour& got, const Contour& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("vertex " + std::to_string(i));
    EXPECT_TRUE(near(got[i], want[i], kPointTol))
        << got[i].x << "," << got[i].y << "," << got[i].z << " wanted " << want[i].x << "," << want[i].y
        << "," << want[i].z;
  }
}

// The normal of the contour's plane from its first three vertices that are not aligned, and
// the largest distance of a vertex from that plane.
double planarityError(const Contour& c) {
  for (std::size_t i = 1; i + 1 < c.size(); ++i) {
    const Point3 u{c[i].x - c[0].x, c[i].y - c[0].y, c[i].z - c[0].z};
    const Point3 v{c[i + 1].x - c[0].x, c[i + 1].y - c[0].y, c[i + 1].z - c[0].z};
    const Point3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len < 1e-3) continue;
    double worst = 0.0;
    for (const Point3& p : c)
      worst = std::max(worst, std::fabs(((p.x - c[0].x) * n.x + (p.y - c[0].y) * n.y + (p.z - c[0].z) * n.z) / len));
    return worst;
  }
  return 0.0;
}

class GablePitchesTest : public geotest::GeometryTest {
 protected:
  // The contours of the shape after one update with the three points.
  Shape roof(const GableSettings& s, Point3 d1, Point3 d2, Point3 d3, int& outcome) {
    contours.reset(gablePreviewContours(s.halfHips));
    const Point3 points[3] = {d1, d2, d3};
    EXPECT_TRUE(updateGableContours(s, points, contours.get(), outcome));
    return shapeOf(contours.get());
  }

  ContourList contours;
};

TEST_F(GablePitchesTest, PreviewContoursStartAtTheOriginWithTheCodesOfTheirShape) {
  struct Case {
    bool halfHips;
    std::vector<std::vector<int>> codes;
  };
  const Case cases[] = {
      {false, {{1, 1, 0, 1}, {1, 1, 1, 1}}},
      {true, {{1, 1, 1}, {1, 1, 0, 1, 0, 1}, {1, 1, 1}, {1, 1, 0, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.halfHips ? "half-hips" : "plain");
    ContourList list(gablePreviewContours(c.halfHips));
    const Shape s = shapeOf(list.get());
    EXPECT_EQ(s.codes, c.codes);
    int contourIndex = 0;
    for (const ContourNode* k = list.get(); k != nullptr; k = k->next, ++contourIndex) {
      EXPECT_EQ(k->count, countNodes(k->head));
      for (const PointNode* v = k->head; v != nullptr; v = v->next) {
        EXPECT_TRUE(near(v->point, Point3{}, 0.0));
        EXPECT_EQ(v->contourIndex, contourIndex);
      }
    }
  }
}

// Whichever side the opposite point lies on, the roof spans the gutter and the opposite side
// with its ridge halfway: eaves at 650 (644 with the elevation at the wall top, one overhang
// at 30 % lower), ridge 96 above them.
TEST_F(GablePitchesTest, PlainGableRoofSpansTheGutterAndTheOppositeSide) {
  struct Case {
    const char* name;
    Point3 d1, d2, d3;
    bool atWall;
    Contour near, far;
  };
  const Case cases[] = {
      {"opposite point to the left",
       {0, 0, 0},
       {1000, 0, 0},
       {500, 600, 0},
       false,
       {{-30, -20, 650}, {1030, -20, 650}, {1030, 300, 746}, {-30, 300, 746}},
       {{1030, 620, 650}, {-30, 620, 650}, {-30, 300, 746}, {1030, 300, 746}}},
      {"opposite point above the first end",
       {0, 0, 0},
       {1000, 0, 0},
       {0, 600, 0},
       false,
       {{-30, -20, 650}, {1030, -20, 650}, {1030, 300, 746}, {-30, 300, 746}},
       {{1030, 620, 650}, {-30, 620, 650}, {-30, 300, 746}, {1030, 300, 746}}},
      {"opposite point to the right: the ends exchanged",
       {0, 0, 0},
       {1000, 0, 0},
       {0, -600, 0},
       false,
       {{1030, 20, 650}, {-30, 20, 650}, {-30, -300, 746}, {1030, -300, 746}},
       {{-30, -620, 650}, {1030, -620, 650}, {1030, -300, 746}, {-30, -300, 746}}},
      {"elevation at the wall top",
       {0, 0, 0},
       {1000, 0, 0},
       {500, 600, 0},
       true,
       {{-30, -20, 644}, {1030, -20, 644}, {1030, 300, 740}, {-30, 300, 740}},
       {{1030, 620, 644}, {-30, 620, 644}, {-30, 300, 740}, {1030, 300, 740}}},
      {"points given above the plan: only their plan counts",
       {0, 0, 90},
       {1000, 0, -40},
       {500, 600, 7},
       false,
       {{-30, -20, 650}, {1030, -20, 650}, {1030, 300, 746}, {-30, 300, 746}},
       {{1030, 620, 650}, {-30, 620, 650}, {-30, 300, 746}, {1030, 300, 746}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GableSettings s = workedSettings();
    s.gutterAtWall = c.atWall;
    int outcome = -1;
    const Shape shape = roof(s, c.d1, c.d2, c.d3, outcome);
    EXPECT_EQ(outcome, kGableFits);
    ASSERT_EQ(shape.points.size(), 2u);
    expectContour(shape.points[0], c.near);
    expectContour(shape.points[1], c.far);
    EXPECT_EQ(shape.codes, (std::vector<std::vector<int>>{{1, 1, 0, 1}, {1, 1, 1, 1}}));
  }
}

// A half-hip of eave length 300 on the roof 640 wide lies 96 x 300 / 640 = 45 below the ridge
// and 45 / 40 % = 112.5 deep; its eave meets the main pitches 170 inside the long eaves. By
// elevation 680 it lies 66 below the ridge, 165 deep, 100 inside.
TEST_F(GablePitchesTest, HalfHipsCutBothGableEndsBelowTheShortenedRidge) {
  struct Case {
    const char* name;
    bool byWidth;
    double drop, depth, inside;
  };
  const Case cases[] = {{"by width", true, 45.0, 112.5, 170.0}, {"by elevation", false, 66.0, 165.0, 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GableSettings s = workedSettings();
    s.halfHips = true;
    s.halfHipByWidth = c.byWidth;
    int outcome = -1;
    const Shape shape = roof(s, {0, 0, 0}, {1000, 0, 0}, {500, 600, 0}, outcome);
    EXPECT_EQ(outcome, kGableFits);
    ASSERT_EQ(shape.points.size(), 4u);
    const double eave = 746.0 - c.drop;
    const Point3 a{-30 + c.depth, 300, 746}, b{1030 - c.depth, 300, 746};
    const Point3 e0{-30, -20 + c.inside, eave}, e1{1030, -20 + c.inside, eave};
    const Point3 e0far{-30, 620 - c.inside, eave}, e1far{1030, 620 - c.inside, eave};
    expectContour(shape.points[0], {e0, a, e0far});
    expectContour(shape.points[1], {{-30, -20, 650}, {1030, -20, 650}, e1, b, a, e0});
    expectContour(shape.points[2], {e1far, b, e1});
    expectContour(shape.points[3], {{1030, 620, 650}, {-30, 620, 650}, e0far, a, b, e1far});
    EXPECT_EQ(shape.codes,
              (std::vector<std::vector<int>>{{1, 1, 1}, {1, 1, 0, 1, 0, 1}, {1, 1, 1}, {1, 1, 0, 0, 0, 1}}));
  }
}

// Every pitch is flat and the pitches cover the eave rectangle once, for any direction of the
// gutter and either side of the opposite point.
TEST_F(GablePitchesTest, PitchesArePlanarAndCoverTheEaveRectangleInAnyPosition) {
  const double angles[] = {0.0, 0.5, 1.9, 3.3, 5.0};
  for (bool halfHips : {false, true})
    for (double turn : angles)
      for (double side : {1.0, -1.0}) {
        SCOPED_TRACE((halfHips ? "half-hips, turn " : "plain, turn ") + std::to_string(turn) + " side " +
                     std::to_string(side));
        GableSettings s = workedSettings();
        s.halfHips = halfHips;
        const double c = std::cos(turn), n = std::sin(turn);
        auto placed = [&](double x, double y) { return Point3{100 + x * c - y * n, -50 + x * n + y * c, 0}; };
        int outcome = -1;
        const Shape shape = roof(s, placed(0, 0), placed(1000, 0), placed(400, 600 * side), outcome);
        EXPECT_EQ(outcome, kGableFits);
        double area = 0.0;
        for (const Contour& k : shape.points) {
          EXPECT_LT(planarityError(k), kPointTol);
          const double a = geotest::signedArea(k);
          EXPECT_GT(a, 0.0) << "every pitch turns counter-clockwise";
          area += a;
        }
        EXPECT_NEAR(area, 1060.0 * 640.0, 1e-3);
      }
}

// Half-hips that do not fit: the outcome names why, both half-hips get code 0, and both main
// pitches collapse from their eave onto the roof's centre (500, 300) at the eave elevation.
TEST_F(GablePitchesTest, HalfHipsThatDoNotFitCollapseThePreview) {
  struct Case {
    const char* name;
    bool byWidth;
    double length, elevation;
    Point3 d2;
    int outcome;
  };
  const Case cases[] = {
      {"eave longer than the roof is wide", true, 700.0, 0.0, {1000, 0, 0}, kHalfHipTooWide},
      {"eave below the long eaves", false, 0.0, 600.0, {1000, 0, 0}, kHalfHipTooLow},
      {"eave above the ridge", false, 0.0, 800.0, {1000, 0, 0}, kHalfHipTooLow},
      {"two half-hips deeper than the gutter is long", true, 300.0, 0.0, {1000, 0, 0}, kHalfHipTooDeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GableSettings s = workedSettings();
    s.halfHips = true;
    s.halfHipByWidth = c.byWidth;
    s.halfHipEaveLength = c.length;
    s.halfHipEaveElevation = c.elevation;
    if (c.outcome == kHalfHipTooDeep) s.frontalSlope = 4.0;  // 45 / 4 % = 1125 deep each
    int outcome = -1;
    const Shape shape = roof(s, {0, 0, 0}, c.d2, {500, 600, 0}, outcome);
    EXPECT_EQ(outcome, c.outcome);
    const Point3 m{500, 300, 650};
    expectContour(shape.points[1], {{-30, -20, 650}, {1030, -20, 650}, m, m, m, m});
    expectContour(shape.points[3], {{1030, 620, 650}, {-30, 620, 650}, m, m, m, m});
    EXPECT_EQ(shape.codes[0], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(shape.codes[2], (std::vector<int>{0, 0, 0}));
  }
}

// A roof with nothing to rise (slope 0) or half-hips with no frontal slope has no half-hip
// that fits: numbers that are not finite never reach the contours.
TEST_F(GablePitchesTest, DegenerateHalfHipSettingsDoNotFit) {
  struct Case {
    const char* name;
    double slope, frontalSlope, length;
    int outcome;
  };
  const Case cases[] = {
      {"flat roof", 0.0, 40.0, 300.0, kHalfHipTooWide},
      {"no frontal slope", 30.0, 0.0, 300.0, kHalfHipTooDeep},
      {"no frontal slope, no half-hip height", 30.0, 0.0, 0.0, kHalfHipTooDeep},
      {"frontal slope falling", 30.0, -40.0, 300.0, kHalfHipTooDeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GableSettings s = workedSettings();
    s.halfHips = true;
    s.slope = c.slope;
    s.frontalSlope = c.frontalSlope;
    s.halfHipEaveLength = c.length;
    int outcome = -1;
    const Shape shape = roof(s, {0, 0, 0}, {1000, 0, 0}, {500, 600, 0}, outcome);
    EXPECT_EQ(outcome, c.outcome);
    for (const Contour& k : shape.points)
      for (const Point3& p : k) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

TEST_F(GablePitchesTest, CoincidentGutterEndsChangeNothing) {
  const GableSettings s = workedSettings();
  contours.reset(gablePreviewContours(false));
  const Point3 first[3] = {{0, 0, 0}, {1000, 0, 0}, {500, 600, 0}};
  int outcome = 7;
  ASSERT_TRUE(updateGableContours(s, first, contours.get(), outcome));
  const Shape before = shapeOf(contours.get());
  outcome = 7;
  const Point3 together[3] = {{5, 5, 0}, {5, 5, 0}, {500, 600, 0}};
  EXPECT_FALSE(updateGableContours(s, together, contours.get(), outcome));
  EXPECT_EQ(outcome, 7);
  const Shape after = shapeOf(contours.get());
  for (std::size_t k = 0; k < before.points.size(); ++k) expectContour(after.points[k], before.points[k]);
}

// While the gutter's first end is given, its second end lies 200 units along x; while either
// end is given, the opposite point lies 100 units to the left of the second end.
TEST_F(GablePitchesTest, ProvisionalPointsFollowTheGutterWhileItIsGiven) {
  struct Case {
    const char* name;
    int given;
    double unit;
    Point3 in[3], out[3];
  };
  const Case cases[] = {
      {"first end", 0, 1.0, {{10, 5, 3}, {0, 0, 0}, {0, 0, 0}}, {{10, 5, 3}, {210, 5, 3}, {210, 105, 3}}},
      {"first end in metres", 0, 0.01, {{10, 5, 0}, {0, 0, 0}, {0, 0, 0}}, {{10, 5, 0}, {12, 5, 0}, {12, 6, 0}}},
      {"second end", 1, 1.0, {{0, 0, 0}, {0, 50, 0}, {9, 9, 9}}, {{0, 0, 0}, {0, 50, 0}, {-100, 50, 0}}},
      {"opposite point", 2, 1.0, {{0, 0, 0}, {0, 50, 0}, {9, 9, 9}}, {{0, 0, 0}, {0, 50, 0}, {9, 9, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 points[3] = {c.in[0], c.in[1], c.in[2]};
    provisionalGablePoints(c.given, c.unit, points);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(points[i], c.out[i], kPointTol)) << "point " << i;
  }
}

}  // namespace
}  // namespace trlv
