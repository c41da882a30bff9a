// Polygons: orientation, area, plane, containment, clean-up and simplicity, checked on a
// notched polygon in both directions and against the shoelace area as an oracle.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/angles.h"

#include "core/geometry/host_points.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/polygon_crossings.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Runs the polygon functions on small outlines and compares the results with values worked out by
// hand or with a slower calculation of the same answer. polygonOf turns points into a linked list
// owned by a PointList, and pointsOf and codesOf read it back. Functions that only look at the
// polygon get the pointer from get(); those that rebuild it get release(), and their result goes
// into a PointList again, because the head may be another node afterwards.
class Polygons : public GeometryTest {};

namespace {

// The notched polygon of area 3, clockwise: a square of 2 with a triangular notch in its top.
std::vector<Point3> notched() { return {{0, 0, 0}, {0, 2, 0}, {1, 1, 0}, {2, 2, 0}, {2, 0, 0}}; }

std::vector<Point3> reversed(std::vector<Point3> p) {
  std::reverse(p.begin(), p.end());
  return p;
}

std::vector<Point3> moved(std::vector<Point3> p, Point3 by) {
  for (Point3& q : p) q = {q.x + by.x, q.y + by.y, q.z + by.z};
  return p;
}

// A star of n points around (cx, cy), radii alternating, starting at the given angle.
std::vector<Point3> star(int n, double outer, double inner, double cx, double cy) {
  std::vector<Point3> p;
  for (int i = 0; i < 2 * n; ++i) {
    // The n tips take 2n vertices, each half a turn divided by n after the last, so the path runs
    // once round counter-clockwise. The product is already a double when it is divided by n, so no
    // fraction is lost.
    double a = std::acos(-1.0) * i / n + 0.1;
    double r = i % 2 == 0 ? outer : inner;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0});
  }
  return p;
}

}  // namespace

TEST_F(Polygons, OrientationOfTheNotchedPolygonBothWays) {
  PointList cw = polygonOf(notched());
  PointList ccw = polygonOf(reversed(notched()));
  EXPECT_TRUE(isClockwise(cw.get()));
  EXPECT_FALSE(isClockwise(ccw.get()));
  // An empty polygon counts as clockwise, which is also what the >= of the angle sums gives for no
  // vertices.
  EXPECT_TRUE(isClockwise(nullptr));
}

namespace {

// The orientation rule itself, summed angle by angle: the oracle of the faster test.
bool clockwiseByAngleSums(const std::vector<Point3>& p) {
  // At each vertex sumA takes the angle from the next neighbour round to the previous one, and
  // sumB the rest of the turn. A counter-clockwise square has 90 and 270 degrees at each corner,
  // 360 against 1080, so it is not clockwise.
  double sumA = 0.0, sumB = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping: vertex 0 of 5
    // gets 4 as its previous one.
    const Point3& prev = p[(i + p.size() - 1) % p.size()];
    const Point3& next = p[(i + 1) % p.size()];
    sumA += angleBetween(p[i], next, p[i], prev);
    sumB += angleBetween(p[i], prev, p[i], next);
  }
  // A tie counts as clockwise. In exact arithmetic the figure of eight is one: two corners of 45
  // and two of 315 degrees make 720 in both sums.
  return sumA >= sumB;
}

// The regular polygon of n vertices walked round the given number of times (negative:
// clockwise), for paths that turn more than once.
std::vector<Point3> wound(int n, int times) {
  std::vector<Point3> p;
  // wound(7, 2) steps 2/7 of a turn, so its 7 vertices go round twice before the path closes; a
  // negative count makes the step negative.
  const double step = 2.0 * std::acos(-1.0) * times / n;
  for (int i = 0; i < n; ++i) p.push_back({10 * std::cos(step * i), 10 * std::sin(step * i), 0});
  return p;
}

}  // namespace

TEST_F(Polygons, OrientationFollowsTheAngleSumsOnPathsThatTurnAnyNumberOfTimes) {
  const std::vector<std::vector<Point3>> cases = {
      notched(), reversed(notched()), star(7, 10, 3, 1, 2), reversed(star(7, 10, 3, 1, 2)),
      wound(7, 2), wound(7, -2), wound(11, 3),
      {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}},                    // a figure of eight
      {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 4, 0}, {2, 1, 0}, {2, 4, 0}, {0, 4, 0}},  // a spike
      {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},         // a straight vertex
      {{0, 0, 0}, {1, 0, 0}, {2, 1e-12, 0}, {2, 2, 0}},                // nearly straight
      {{0, 0, 0}, {5, 0, 0}, {0, 0, 0}},                               // there and back
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_EQ(isClockwise(polygonOf(cases[i]).get()), clockwiseByAngleSums(cases[i]));
  }
  // The fixed seed repeats the same paths from run to run, so a failing one can be found again by
  // its number in the trace.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
  std::uniform_int_distribution<int> size(3, 12);
  int clockwise = 0;
  for (int seed = 0; seed < 500; ++seed) {
    std::vector<Point3> path(size(rng));
    for (Point3& q : path) q = {coordinate(rng), coordinate(rng), 0};
    SCOPED_TRACE("random path " + std::to_string(seed));
    bool expected = clockwiseByAngleSums(path);
    EXPECT_EQ(isClockwise(polygonOf(path).get()), expected);
    clockwise += expected;
  }
  EXPECT_GT(clockwise, 100) << "both answers must occur for the comparison to mean much";
  EXPECT_LT(clockwise, 400);
}

TEST_F(Polygons, OrientKeepsTheFirstVertexAndMovesCodesWithTheirEdges) {
  PointList square = polygonOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // clockwise
  int code = 10;
  for (PointNode* n = square.get(); n != nullptr; n = n->next) n->edgeCode = code++;
  // Edge codes name the edge from a vertex to the next: 0->1 is 10, 1->2 11, 2->3 12, 3->0 13.
  int wasReversed = -1;
  square.reset(orientPolygon(kOrientCounterClockwise, square.release(), &wasReversed));
  EXPECT_EQ(wasReversed, 1);
  EXPECT_FALSE(isClockwise(square.get()));
  std::vector<Point3> p = pointsOf(square.get());
  ASSERT_EQ(p.size(), 4u);
  // The head stays and the others change places. Codes cannot simply travel with their nodes: the
  // order 0, 3, 2, 1 would then read 10, 13, 12, 11, and the edge from 0 to 3 would carry the code
  // of 0 to 1.
  EXPECT_TRUE(near(p[0], {0, 0, 0}));
  EXPECT_TRUE(near(p[1], {1, 0, 0}));
  // Now 0->3 (old 3->0, 13), 3->2 (12), 2->1 (11), 1->0 (10).
  EXPECT_EQ(codesOf(square.get()), (std::vector<int>{13, 12, 11, 10}));

  square.reset(orientPolygon(kOrientCounterClockwise, square.release(), &wasReversed));
  EXPECT_EQ(wasReversed, 0);
  square.reset(orientPolygon(7, square.release(), &wasReversed));  // any other mode leaves it
  EXPECT_EQ(wasReversed, 0);
  EXPECT_FALSE(isClockwise(square.get()));
}

TEST_F(Polygons, AreaOfTheNotchedPolygonInvariantUnderDirectionAndPlace) {
  struct Case {
    const char* name;
    std::vector<Point3> points;
    // Unsigned, so both directions expect the same number. The square of 4 less the notch triangle
    // of 1 gives 3; the stars expect the absolute shoelace area.
    double area;
  } cases[] = {
      {"notched, clockwise", notched(), 3},
      {"notched, counter-clockwise", reversed(notched()), 3},
      {"notched, moved", moved(notched(), {1000, -500, 0}), 3},
      {"notched, lifted", moved(notched(), {0, 0, 7}), 3},
      {"triangle", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, 6},
      {"star", star(7, 10, 4, 3, 3), std::fabs(signedArea(star(7, 10, 4, 3, 3)))},
      {"star reversed", reversed(star(7, 10, 4, 3, 3)), std::fabs(signedArea(star(7, 10, 4, 3, 3)))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList polygon = polygonOf(c.points);
    EXPECT_NEAR(polygonArea(polygon.get()), c.area, 1e-9);
    EXPECT_EQ(countNodes(polygon.get()), static_cast<int>(c.points.size()));  // left as it came
  }
  PointList two = polygonOf({{0, 0}, {1, 1}});
  EXPECT_EQ(polygonArea(two.get()), kAreaTooFewPoints);
}

TEST_F(Polygons, PlaneOfTheLargestCorner) {
  PointList sloped = polygonOf({Point3{0, 0, 0}, Point3{4, 0, 0}, Point3{4, 4, 4}, Point3{0, 4, 4}});
  double a, b, c, d;
  ASSERT_TRUE(polygonPlane(sloped.get(), a, b, c, d));
  EXPECT_NEAR(a, 0, kRoundOff);
  // The four corners lie in the plane z = y, whose unit normal is (0, -1, 1) / sqrt(2) or its
  // opposite; fabs accepts either.
  EXPECT_NEAR(std::fabs(b), std::sqrt(0.5), kRoundOff);
  EXPECT_NEAR(std::fabs(c), std::sqrt(0.5), kRoundOff);
  PointList line = polygonOf({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_FALSE(polygonPlane(line.get(), a, b, c, d));
}

TEST_F(Polygons, PointInPolygonInItsThreeBoundaryModes) {
  PointList polygon = polygonOf(notched());
  // band / 10 puts a point 10 tolerances inside the edge x = 2: the ray test still calls it
  // inside, 1, while kBoundaryOnIsTwo counts it as on the edge, 2.
  const double band = 100 * kDocTolerance;
  // At height 1.5 the notch is open from x = 0.5 to 1.5, so (1, 1.5) is outside. The points level
  // with a vertex check that a corner at the same height does not upset the count.
  struct Case {
    const char* name;
    Point3 p;
    int mode, result;
  } cases[] = {
      {"on an edge, mode 1", {2, 1, 0}, kBoundaryOnIsTwo, 2},
      {"on an edge, mode 2", {2, 1, 0}, kBoundaryOnIsOut, 0},
      {"just inside an edge, mode 0 ray test", {2 - band / 10, 1, 0}, kBoundaryRayTest, 1},
      {"within the band, mode 1", {2 - band / 10, 1, 0}, kBoundaryOnIsTwo, 2},
      {"inside", {0.5, 0.5, 0}, kBoundaryOnIsTwo, 1},
      {"in the notch", {1, 1.5, 0}, kBoundaryOnIsTwo, 0},
      {"outside", {3, 1, 0}, kBoundaryRayTest, 0},
      {"level with a vertex, inside", {1.5, 1, 0}, kBoundaryRayTest, 1},
      {"level with a vertex, outside", {-1, 2, 0}, kBoundaryRayTest, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pointInPolygon(c.p, polygon.get(), c.mode), c.result);
  }
}

TEST_F(Polygons, PointInPolygonAreaLeavesThePolygonAsItCame) {
  PointList polygon = polygonOf(notched());
  struct Case {
    const char* name;
    Point3 p;
    int result;
  } cases[] = {
      {"inside", {0.5, 0.5, 0}, 1},
      {"in the notch", {1, 1.5, 0}, 0},
      {"outside nearby", {2.5, 1, 0}, 0},
      {"far away", {50, 50, 0}, 0},
      {"on an edge gives the on-edge value", {1, 0, 0}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pointInPolygonArea(c.p, polygon.get(), 7), c.result);
    EXPECT_EQ(countNodes(polygon.get()), 5);
    // One polygon serves all the cases, so a mark left behind by one call would still be there for
    // the next.
    for (const PointNode* n = polygon.get(); n != nullptr; n = n->next) EXPECT_EQ(n->mark, 0);
  }
}

TEST_F(Polygons, SimpleAndSelfCrossing) {
  struct Case {
    const char* name;
    std::vector<Point3> points;
    // Touching is not crossing: vertex (1, 0) on the edge from (0, 0) to (2, 0) leaves the polygon
    // simple, while two edges of the bow tie meet at (0.5, 0.5), inside both.
    bool simple;
  } cases[] = {
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true},
      {"notched", notched(), true},
      {"bow tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, false},
      {"vertex touching an edge", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 0, 0}, {0, 2, 0}}, true},
      {"star crossing itself", {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}, {-1, 2, 0}, {5, 2, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList polygon = polygonOf(c.points);
    EXPECT_EQ(isSimplePolygon(polygon.get()), c.simple);
  }
}

// The crossing tests on a segment u-w and a polygon edge: a proper crossing is found however
// flat its angle and wherever it lies; a meeting that the host finds (its tolerance reaches
// beyond both ends) is kept.
TEST_F(Polygons, CrossingsAtFlatAnglesAndTheHostsOwnMeetings) {
  // The first edge rises 0.13962 over a length of 80, about 0.1 degree, and passes y = 0 near x =
  // 15.7. An edge that ends 0.0005 short of the segment still counts as crossing it.
  struct Case {
    const char* name;
    Point3 u, w, p, q;
    bool crossing;  // expected regardless of the host; unused when hostDecides
    bool hostDecides;
  } cases[] = {
      {"0.1 degree crossing", {0, 0, 0}, {100, 0, 0}, {10, -0.01, 0}, {90, 0.12962, 0}, true,
       false},
      {"flat crossing near 1e6", {5757988.8, -345078.8, 0}, {5758002.5, -345077.6, 0},
       {5757990.0, -345078.7, 0}, {5758001.0, -345077.72, 0}, true, false},
      {"end of the edge on the segment", {0, 0, 0}, {10, 0, 0}, {5, 0.0005, 0}, {5, 3, 0},
       true, false},
      {"parallel, apart", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, false, false},
      {"lines meet within tol beyond both ends", {0, 0, 0}, {1, 0, 0}, {1.0011, 0.0005, 0},
       {2.0011, 1.0005, 0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList edge = polygonOf({{c.p.x, c.p.y}, {c.q.x, c.q.y}});
    PointList diagonal = polygonOf({{c.u.x, c.u.y}, {c.w.x, c.w.y}});
    // The contour takes the nodes of the edge over, hence release(); the diagonal stays with its
    // PointList and is only lent to the test.
    ContourList contours(newContour(edge.release()));
    bool expected = c.crossing;
    Point3 at;
    // The edge from (1.0011, 0.0005) rises at 45 degrees, so its line reaches y = 0 at x = 1.0006,
    // beyond the ends of both segments. Whether that is a meeting depends on the host's tolerance,
    // so the host supplies the expected answer.
    if (c.hostDecides) expected = intersectHostLines(c.u, c.w, c.p, c.q, true, at);
    EXPECT_EQ(segmentCrossesContours(diagonal.get(), diagonal->next, contours.get()), expected);
  }
}

TEST_F(Polygons, CleanUpRemovesSpikesStraightAndFoldedVertices) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this pointer, which gives clean-up functions with
    // different extra arguments one signature.
    PointNode* (*clean)(PointNode*);
    std::vector<Point3> in;
    // Each clean-up does its own work only: removing the tip (4, 9) leaves (4, 4), although it is
    // then a straight vertex. The head (2, 0) stays on the open polyline, where no edge joins the
    // last point (0, 0) to it; on the closed polygon it lies between (0, 0) and (4, 0) and goes.
    std::vector<Point3> out;
  } cases[] = {
      {"spike tip going out and back",
       [](PointNode* p) { return removeSpikes(p, kDocTolerance); },
       {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 9, 0}, {4, 4.5, 0}, {0, 4, 0}},
       {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4.5, 0}, {0, 4, 0}}},
      {"straight vertex on a closed polygon",
       [](PointNode* p) { return removeStraightVertices(p, true); },
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
       {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}},
      {"straight head kept on an open polyline",
       [](PointNode* p) { return removeStraightVertices(p, false); },
       {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}},
       {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}}},
      {"straight head removed on a closed polygon",
       [](PointNode* p) { return removeStraightVertices(p, true); },
       {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}},
       {{4, 0, 0}, {4, 4, 0}, {0, 0, 0}}},
      {"collinear vertex",
       [](PointNode* p) { return removeCollinearVertices(p, false); },
       {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}},
       {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}},
      {"fold back",
       [](PointNode* p) { return removeFoldBacks(p); },
       {{0, 0, 0}, {6, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}},
       {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList polygon(c.clean(polygonOf(c.in).release()));
    std::vector<Point3> got = pointsOf(polygon.get());
    ASSERT_EQ(got.size(), c.out.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(near(got[i], c.out[i]));
  }
}

TEST_F(Polygons, CollinearRemovalCanKeepCodeChanges) {
  PointList polygon = polygonOf({{0, 0}, {2, 0}, {4, 0}, {4, 4}});
  polygon->next->edgeCode = 101;  // the middle vertex starts an edge of another kind
  // With true the straight vertex (2, 0) stays, because removing it would lose the change to code
  // 101. With false the same list then loses it and 3 nodes are left.
  polygon.reset(removeCollinearVertices(polygon.release(), true));
  EXPECT_EQ(countNodes(polygon.get()), 4);
  polygon.reset(removeCollinearVertices(polygon.release(), false));
  EXPECT_EQ(countNodes(polygon.get()), 3);
}

}  // namespace trlv
