// Arcs approximated by points: chord rules, step angles, shared vertices and the area left
// between the arc and its polyline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geometry/angles.h"
#include "core/geometry/arc_bound.h"
#include "core/geometry/arc_points.h"
#include "core/geometry/points.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

class ArcPoints : public GeometryTest {};

namespace {
std::vector<double> anglesOf(const PointNode* head, const Point3& centre) {
  std::vector<double> out;
  for (const Point3& p : pointsOf(head)) {
    double a = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / std::acos(-1.0);
    out.push_back(a < -1e-9 ? a + 360.0 : a);
  }
  return out;
}

// The area between an arc and the polyline through its points: the sector minus the fan.
double leftoverArea(const PointNode* head, const Point3& centre, double radius, double sweep) {
  std::vector<Point3> p = pointsOf(head);
  double fan = 0.0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    fan += ((p[i - 1].x - centre.x) * (p[i].y - centre.y) -
            (p[i].x - centre.x) * (p[i - 1].y - centre.y)) / 2.0;
  }
  return radius * radius * sweep / 2.0 - fan;
}
}  // namespace

TEST_F(ArcPoints, StepAnglesFromTheChordRule) {
  const double step46 = 46.24509747530164;  // 2 asin(7.853981633974483 / 20)
  struct Case {
    const char* name;
    double maxChord, start, end;
    bool fromStart;
    std::vector<double> degreesAt;
  } cases[] = {
      {"quarter circle: half the arc length", 100, 0, 90, true, {0, step46, 90}},
      {"half circle: the radius", 100, 0, 180, true, {0, 60, 120, 180}},
      {"max chord 10 = radius on a full turn", 10, 0, 360, true, {0, 60, 120, 180, 240, 300, 360}},
      // The chord of four equal divisions: multiples of a step recomputed from it must not
      // leave a second point beside the end.
      {"four divisions of a half circle", 20 * std::sin(degrees(22.5)), 0, 180, true, {0, 45, 90, 135, 180}},
      {"aligned to multiples of the step", 10, 50, 170, false, {50, 60, 120, 170}},
      {"aligned start on a multiple skips it", 10, 60, 190, false, {60, 120, 180, 190}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points(arcToPoints(c.maxChord, {0, 0, 0}, 10, degrees(c.start), degrees(c.end),
                                 nullptr, c.fromStart, nullptr));
    ASSERT_TRUE(points);
    std::vector<double> got = anglesOf(points.get(), {0, 0, 0});
    if (c.end == 360) got.back() = 360;  // atan2 reads the end of a full turn as 0
    ASSERT_EQ(got.size(), c.degreesAt.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.degreesAt[i], 1e-9);
    for (const PointNode* n = points.get(); n != nullptr; n = n->next) EXPECT_EQ(n->edgeCode, 0);
  }
}

TEST_F(ArcPoints, AreaIsWhatThePolylineCutsOff) {
  struct Case {
    const char* name;
    double chord, start, end;
    bool fromStart;
  } cases[] = {
      {"quarter", 3, 0, 90, true},
      {"aligned, partial first and last steps", 3, 17, 200, false},
      {"full circle", 1, 0, 360, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double area = -1;
    Point3 centre{4, -2, 0};
    PointList points(arcToPoints(c.chord, centre, 10, degrees(c.start), degrees(c.end), &area,
                                 c.fromStart, nullptr));
    ASSERT_TRUE(points);
    EXPECT_NEAR(area, leftoverArea(points.get(), centre, 10, degrees(c.end - c.start)), 1e-9);
    EXPECT_GT(area, 0);
  }
}

TEST_F(ArcPoints, ArcInAPlaneOfItsNormal) {
  Point3 down{0, 0, -1};
  PointList points(arcToPoints(100, {1, 2, 3}, 2, 0, piValue / 2, nullptr, true, &down));
  ASSERT_TRUE(points);
  // The plane of -z has its x axis along -x and its y axis along y (arbitrary-axis rule).
  EXPECT_TRUE(near(points->point, {-1, 2, 3}));
  EXPECT_TRUE(near(lastNode(points.get())->point, {1, 4, 3}));
  for (const Point3& p : pointsOf(points.get())) EXPECT_NEAR(distance3d(p, {1, 2, 3}), 2, kRoundOff);
}

TEST_F(ArcPoints, FailuresGiveNull) {
  Point3 zero{0, 0, 0};
  EXPECT_EQ(arcToPoints(1, {0, 0, 0}, EPS / 2, 0, 1, nullptr, true, nullptr), nullptr);
  EXPECT_EQ(arcToPoints(0, {0, 0, 0}, 10, 0, 1, nullptr, true, nullptr), nullptr);
  EXPECT_EQ(arcToPoints(-1, {0, 0, 0}, 10, 0, 1, nullptr, true, nullptr), nullptr);
  EXPECT_EQ(arcToPoints(1, {0, 0, 0}, 10, 1, 1, nullptr, true, nullptr), nullptr);  // no sweep
  EXPECT_EQ(arcToPoints(1, {0, 0, 0}, 10, 0, 1, nullptr, true, &zero), nullptr);
  const double inf = std::numeric_limits<double>::infinity();
  for (double angle : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(angle);
    EXPECT_EQ(arcToPoints(1, {0, 0, 0}, 10, angle, 1, nullptr, false, nullptr), nullptr);
    EXPECT_EQ(arcToPoints(1, {0, 0, 0}, 10, 0, angle, nullptr, false, nullptr), nullptr);
  }
}

// Every approximation keeps to one bound, whatever chord a drawing stores: a chord below the
// drawing tolerance is refused (unless the arc itself is that short), and so is an arc that
// would take more than kMaxArcChords chords.
TEST_F(ArcPoints, TheChordAndTheCountOfPointsAreBounded) {
  const double turn = 2.0 * std::acos(-1.0);
  struct Case {
    const char* name;
    double chord, radius, sweep;
    bool made;
  } cases[] = {
      {"the plot scale's chord on a wall of 5 m", 15, 500, turn, true},
      {"a chord of one drawing tolerance on a short arc", kDocTolerance, 0.1, 1, true},
      {"a tiny stored chord", 0.00003, 500, turn, false},
      {"a zero stored chord", 0, 500, turn, false},
      {"a negative stored chord", -15, 500, turn, false},
      {"an arc shorter than the chord takes its half length", 0.00003, 0.0001, 0.5, true},
      {"a chord below the tolerance on an arc longer than it", 0.00003, 0.0001, 1, false},
      {"the plot scale's chord on a quarter turn of 1 km", 15, 1e5, turn / 4, true},
      {"the plot scale's chord on a radius of 1000 km", 15, 1e8, turn, false},
      {"a chord that is not a number", std::nan(""), 500, turn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(arcChordsWithinBound(c.chord, c.radius, c.sweep), c.made);
    PointList points(arcToPoints(c.chord, {0, 0, 0}, c.radius, 0, c.sweep, nullptr, true, nullptr));
    EXPECT_EQ(points != nullptr, c.made);
    EXPECT_LE(static_cast<double>(pointsOf(points.get()).size()), kMaxArcChords + 1);
  }
}

// Angles far beyond one turn (where adding a step no longer changes a real) give the arc they
// stand for, modulo a turn, in a bounded number of points.
TEST_F(ArcPoints, HugeAnglesAreTakenModuloATurn) {
  struct Case {
    const char* name;
    double start, end;
  } cases[] = {
      {"start beyond 2^52", 4.6e15, 4.6e15 + 1.0},
      {"both far negative", -4.6e15, -4.6e15 + 1.0},
      {"start huge, end small", 1e300, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList points(arcToPoints(1, {0, 0, 0}, 10, c.start, c.end, nullptr, false, nullptr));
    ASSERT_TRUE(points);
    std::vector<Point3> p = pointsOf(points.get());
    EXPECT_LE(p.size(), 80u);
    double turn = 2.0 * std::acos(-1.0);
    auto at = [](double a) { return Point3{10 * std::cos(a), 10 * std::sin(a), 0}; };
    EXPECT_TRUE(near(p.front(), at(std::fmod(c.start, turn)), 1e-6));
    EXPECT_TRUE(near(p.back(), at(std::fmod(c.end, turn)), 1e-6));
    for (const Point3& q : p) EXPECT_NEAR(distance2d(q, {0, 0, 0}), 10, kRoundOff);
  }
}

}  // namespace trlv
