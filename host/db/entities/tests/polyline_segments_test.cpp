// The segments of a lightweight polyline: their types, lines, and arcs counter-clockwise
// about their normal (a clockwise bulge reverses it).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "dbapi.h"

namespace enttest {
namespace {

// Coordinates computed through sines and cosines agree to this.
constexpr double kTol = 1e-9;

// Checks a polyline's segments by index, its lines and arcs in world coordinates, and its area.
// The tests build their polylines from Vertex values, where the bulge belongs to the segment that
// starts at that vertex, and compare the results with figures worked out by hand, within kTol for
// coordinates and areas.
struct Vertex {
  double x, y, bulge;
};

// Adds each vertex at the current end, so the list order is the index order. The checks are EXPECT
// because the ASSERT macros need a function that returns void.
std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<Vertex> vertices, bool closed,
                                       const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
  auto p = std::make_unique<AcDbPolyline>();
  for (const Vertex& v : vertices)
    EXPECT_EQ(p->addVertexAt(p->numVerts(), {v.x, v.y}, v.bulge), Acad::eOk);
  EXPECT_EQ(p->setClosed(closed), Acad::eOk);
  EXPECT_EQ(p->setNormal(normal), Acad::eOk);
  return p;
}

void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

TEST(PolylineSegments, TypesByIndex) {
  struct Case {
    const char* name;
    bool closed;
    AcDbPolyline::SegType types[5];
  };
  using P = AcDbPolyline;
  // Vertices 1 and 2 share a place, so segment 1 is coincident in spite of its bulge of 0.5.
  // Segment 3 starts at the last vertex: a lone point when open, the line back to vertex 0 when
  // closed. Index 4 is past the end.
  const Case cases[] = {
      {"open", false, {P::kLine, P::kCoincident, P::kArc, P::kPoint, P::kEmpty}},
      {"closed", true, {P::kLine, P::kCoincident, P::kArc, P::kLine, P::kEmpty}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = polyline({{0, 0, 0}, {10, 0, 0.5}, {10, 0, 1}, {10, 10, 0}}, c.closed);
    for (unsigned int i = 0; i < 5; ++i) EXPECT_EQ(p->segType(i), c.types[i]) << i;
    AcGeLineSeg3d line;
    AcGeCircArc3d arc;
    // A segment of the other type fails just as a bad index does: segment 2 is an arc, segment 0 a
    // line.
    EXPECT_EQ(p->getLineSegAt(2, line), Acad::eInvalidIndex);
    EXPECT_EQ(p->getArcSegAt(0, arc), Acad::eInvalidIndex);
    EXPECT_EQ(p->getLineSegAt(3, line), c.closed ? Acad::eOk : Acad::eInvalidIndex);
  }
  // One vertex has nothing to run to, so closing it still leaves a point.
  EXPECT_EQ(polyline({{1, 1, 0}}, true)->segType(0), AcDbPolyline::kPoint);
  EXPECT_EQ(polyline({}, false)->segType(0), AcDbPolyline::kEmpty);
}

TEST(PolylineSegments, LinesInWorldCoordinates) {
  auto p = polyline({{1, 2, 0}, {4, 6, 0}}, false);
  // The vertices carry only x and y; the z of both ends comes from the elevation.
  ASSERT_EQ(p->setElevation(3.0), Acad::eOk);
  AcGeLineSeg3d line;
  ASSERT_EQ(p->getLineSegAt(0, line), Acad::eOk);
  expectPoint(line.startPoint(), {1, 2, 3});
  expectPoint(line.endPoint(), {4, 6, 3});
}

// Half circles from (0, 0) to (10, 0) in the polyline's OCS.
TEST(PolylineSegments, ArcsRunCounterClockwiseAboutTheirNormal) {
  struct Case {
    const char* name;
    double bulge;
    AcGeVector3d polylineNormal;
    AcGeVector3d arcNormal;
    AcGePoint3d centre, start, end, middle;  // world
  };
  // A bulge is the tangent of a quarter of the arc's angle, so 1 and -1 are half circles, of
  // radius 5 on this chord of 10. Counter-clockwise from (0, 0) to (10, 0) passes below the chord,
  // through (5, -5); clockwise passes above it.
  const Case cases[] = {
      {"counter-clockwise", 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kZAxis,
       {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {5, -5, 0}},
      {"clockwise", -1.0, AcGeVector3d::kZAxis, -AcGeVector3d::kZAxis,
       {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {5, 5, 0}},
      // The OCS X axis of a normal down is world -X.
      {"normal down", 1.0, -AcGeVector3d::kZAxis, -AcGeVector3d::kZAxis,
       {-5, 0, 0}, {0, 0, 0}, {-10, 0, 0}, {-5, -5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = polyline({{0, 0, c.bulge}, {10, 0, 0}}, false, c.polylineNormal);
    AcGeCircArc3d arc;
    ASSERT_EQ(p->getArcSegAt(0, arc), Acad::eOk);
    EXPECT_TRUE(arc.normal().isEqualTo(c.arcNormal));
    EXPECT_NEAR(arc.radius(), 5.0, kTol);
    expectPoint(arc.center(), c.centre);
    expectPoint(arc.startPoint(), c.start);
    expectPoint(arc.endPoint(), c.end);
    // Both half circles share centre, radius and ends; only the point at the middle angle tells
    // them apart.
    expectPoint(arc.evalPoint((arc.startAng() + arc.endAng()) / 2), c.middle);
  }
}

// The enclosed area: arcs exact whichever way the polyline runs, an open polyline closed by
// a straight line, the area never negative.
TEST(PolylineSegments, AreaCountsArcSegmentsExactly) {
  const double pi = std::acos(-1.0);
  struct Case {
    const char* name;
    std::initializer_list<Vertex> vertices;
    bool closed;
    double area;
  };
  // A half circle on a side of 10 adds or takes 25 * pi / 2 = 12.5 * pi. For the quarter bulge the
  // radius squared is 50, so the piece beyond the triangle of 50 is 50 / 2 * (pi / 2 - sin(pi /
  // 2)).
  const Case cases[] = {
      {"square counter-clockwise", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 100.0},
      {"square clockwise", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true, 100.0},
      {"open square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false, 100.0},
      {"half disc outward, counter-clockwise",
       {{0, 0, 0}, {10, 0, 0}, {10, 4, 1}, {0, 4, 0}}, true, 40.0 + 12.5 * pi},
      {"half disc outward, clockwise",
       {{0, 0, 0}, {0, 4, -1}, {10, 4, 0}, {10, 0, 0}}, true, 40.0 + 12.5 * pi},
      {"half disc inward", {{0, 0, 0}, {10, 0, 0}, {10, 4, -1}, {0, 4, 0}}, true, 40.0 - 12.5 * pi},
      {"quarter bulge", {{0, 0, 0}, {10, 0, std::tan(pi / 8)}, {10, 10, 0}}, true,
       50.0 + (pi / 2 - 1.0) * 25.0},
      {"circle of two half circles", {{0, 0, 1}, {10, 0, 1}}, true, 25.0 * pi},
      {"open: the last bulge closes nothing", {{0, 0, 0}, {10, 0, 1}}, false, 0.0},
      {"closed: the last bulge makes a half disc", {{0, 0, 0}, {10, 0, 1}}, true, 12.5 * pi},
      {"one vertex", {{3, 4, 1}}, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No expected area is negative, so a getArea that answers eOk without storing a result fails
    // the check.
    double area = -1.0;
    ASSERT_EQ(polyline(c.vertices, c.closed)->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, kTol);
  }
  double area = -1.0;
  EXPECT_EQ(AcDbLine({0, 0, 0}, {10, 0, 0}).getArea(area), Acad::eNotApplicable);
}

}  // namespace
}  // namespace enttest
