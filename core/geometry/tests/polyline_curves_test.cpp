// The curves of a lightweight polyline (order from the picked segment, arcs turned
// counter-clockwise, missing closing segment) and its closed polygon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/polyline_curves.h"
#include "core/geometry/tests/drawing_geometry_fixture.h"
#include "core/records/setup_record.h"
#include "dbentities.h"
#include "testing/editor_input.h"

namespace trlv {

using namespace geotest;

namespace {

struct Vertex {
  double x, y, bulge;
};

constexpr int kCurrentScaleIndex = 95;  // SFATSCALA

}  // namespace

class PolylineCurves : public test::DrawingGeometryTest {
 protected:
  // An LWPOLYLINE of the vertices in model space, named in the drawing.
  void addPolyline(const std::vector<Vertex>& vertices, bool closed, ads_name& name,
                   const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
    auto* polyline = new AcDbPolyline();
    for (const Vertex& v : vertices)
      ASSERT_EQ(polyline->addVertexAt(polyline->numVerts(), {v.x, v.y}, v.bulge), Acad::eOk);
    ASSERT_EQ(polyline->setClosed(closed), Acad::eOk);
    ASSERT_EQ(polyline->setNormal(normal), Acad::eOk);
    ASSERT_EQ(acdbGetAdsName(name, addToModelSpace(polyline)), Acad::eOk);
  }
};

namespace {

// A 10 x 5 rectangle, counter-clockwise from the origin, its right side bulged as given.
std::vector<Vertex> rectangle(double rightBulge) {
  return {{0, 0, 0}, {10, 0, rightBulge}, {10, 5, 0}, {0, 5, 0}};
}

std::vector<Point3> startsOf(const CurveNode* curves) {
  std::vector<Point3> out;
  for (; curves != nullptr; curves = curves->next) out.push_back(curveStart(*curves));
  return out;
}

}  // namespace

// The picked segment leads; the others follow in reverse vertex order.
TEST_F(PolylineCurves, PickedSegmentComesFirst) {
  struct Case {
    const char* name;
    Point3 pick;
    std::vector<int> order;  // segments by their first vertex
  };
  const Point3 corner[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const Case cases[] = {
      {"middle segment", {5, 10, 0}, {2, 3, 1, 0}},
      {"first segment", {5, 0, 0}, {0, 3, 2, 1}},
      {"last segment, the closing one", {0, 5, 0}, {3, 2, 1, 0}},
      {"shared vertex: the first segment holding it", {10, 0, 0}, {0, 3, 2, 1}},
      {"within tolerance of a side", {5, 10 + kDocTolerance / 2, 0}, {2, 3, 1, 0}},
      {"no segment picked", {5, 5, 0}, {3, 2, 1, 0}},
  };
  ads_name square;
  addPolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, square);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveList curves(polylineCurves(square, c.pick));
    std::vector<Point3> starts = startsOf(curves.get());
    ASSERT_EQ(starts.size(), c.order.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(near(starts[i], corner[c.order[i]]));
    }
    for (const CurveNode* n = curves.get(); n != nullptr; n = n->next)
      EXPECT_EQ(n->kind, kCurveLine);
  }
}

TEST_F(PolylineCurves, OpenPolylineHasNoClosingSegment) {
  struct Case {
    const char* name;
    bool closed;
    int curves;
  };
  const Case cases[] = {{"open", false, 2}, {"closed", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name polyline;
    addPolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, c.closed, polyline);
    CurveList curves(polylineCurves(polyline, {50, 50, 0}));
    EXPECT_EQ(countNodes(curves.get()), c.curves);
  }
}

TEST_F(PolylineCurves, CoincidentVerticesGiveNoCurve) {
  ads_name polyline;
  addPolyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, polyline);
  CurveList curves(polylineCurves(polyline, {50, 50, 0}));
  EXPECT_EQ(countNodes(curves.get()), 2);
}

// Every arc node runs counter-clockwise about a normal with a positive z; a clockwise segment
// (a negative bulge, or a positive one under a normal pointing down) has its ends exchanged.
TEST_F(PolylineCurves, ArcsAreTurnedToAPositiveNormal) {
  struct Case {
    const char* name;
    double bulge;
    AcGeVector3d normal;
    Point3 centre, start, end;  // world coordinates of the node's arc
    double middleY;             // the side of the chord the arc passes
  };
  const Case cases[] = {
      {"counter-clockwise, below the chord", 1.0, AcGeVector3d::kZAxis,
       {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, -5},
      {"clockwise, above the chord", -1.0, AcGeVector3d::kZAxis,
       {5, 0, 0}, {10, 0, 0}, {0, 0, 0}, 5},
      // The OCS of (0, 0, -1) has its X axis along world -X: seen from above, the first arc
      // runs clockwise from (0, 0) to (-10, 0) below the chord.
      {"normal down", 1.0, -AcGeVector3d::kZAxis,
       {-5, 0, 0}, {-10, 0, 0}, {0, 0, 0}, -5},
      {"normal down, clockwise in its own plane", -1.0, -AcGeVector3d::kZAxis,
       {-5, 0, 0}, {0, 0, 0}, {-10, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name polyline;
    addPolyline({{0, 0, c.bulge}, {10, 0, 0}}, false, polyline, c.normal);
    CurveList curves(polylineCurves(polyline, {50, 50, 0}));
    ASSERT_EQ(countNodes(curves.get()), 1);
    const CurveNode& arc = *curves;
    EXPECT_EQ(arc.kind, kCurveArc);
    EXPECT_TRUE(near(arc.normal, {0, 0, 1}));
    EXPECT_TRUE(near(arcCentre(arc), c.centre));
    EXPECT_NEAR(arc.values[3], 5.0, kRoundOff);
    double startAngle = vectorAngle(c.start.y - c.centre.y, c.start.x - c.centre.x);
    double endAngle = vectorAngle(c.end.y - c.centre.y, c.end.x - c.centre.x);
    EXPECT_TRUE(sameAngle(arc.values[4], startAngle)) << arc.values[4];
    EXPECT_TRUE(sameAngle(arc.values[5], endAngle)) << arc.values[5];
    // A quarter turn counter-clockwise from the start is the middle of the half circle.
    EXPECT_NEAR(c.centre.y + 5 * std::sin(arc.values[4] + piValue / 2), c.middleY, kRoundOff);
  }
}

// The radius test: a pick on the chord of an arc is not on the arc.
TEST_F(PolylineCurves, PickOnAnArc) {
  struct Case {
    const char* name;
    Point3 pick;
    int firstKind;
    Point3 firstStart;  // the line's start, or for the arc its centre
  };
  const Case cases[] = {
      {"on the arc", {12.5, 2.5, 0}, kCurveArc, {10, 2.5, 0}},
      {"on the arc within tolerance", {12.5 + kDocTolerance / 2, 2.5, 0}, kCurveArc, {10, 2.5, 0}},
      {"on the chord", {10, 2.5, 0}, kCurveLine, {0, 5, 0}},
  };
  ads_name polyline;
  addPolyline(rectangle(1.0), true, polyline);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurveList curves(polylineCurves(polyline, c.pick));
    ASSERT_EQ(countNodes(curves.get()), 4);
    EXPECT_EQ(curves->kind, c.firstKind);
    Point3 first = c.firstKind == kCurveArc ? arcCentre(*curves) : curveStart(*curves);
    EXPECT_TRUE(near(first, c.firstStart));
  }
}

TEST_F(PolylineCurves, OtherEntitiesGiveNothing) {
  ads_name line;
  ASSERT_EQ(acdbGetAdsName(line, addToModelSpace(new AcDbLine({0, 0, 0}, {10, 0, 0}))), Acad::eOk);
  EXPECT_EQ(polylineCurves(line, {5, 0, 0}), nullptr);
  EXPECT_EQ(polylineToPolygon(line, {5, 0, 0}, 4), nullptr);
  EXPECT_EQ(trlvtest::transcriptText().find("contour"), std::string::npos);
}

class PolylinePolygon : public PolylineCurves {};

// A 10 x 5 rectangle whose right side is a half circle of radius 2.5, out (bulge 1) or in
// (bulge -1): cut into 4 divisions, the polygon has the 4 corners and 3 arc points whatever
// segment the pick starts from.
TEST_F(PolylinePolygon, RectangleWithOneBulgedSide) {
  struct Case {
    const char* name;
    double bulge;
    Point3 pick;
  };
  const Case cases[] = {
      {"out, picked on the bottom", 1.0, {5, 0, 0}},
      {"out, picked on the arc", 1.0, {12.5, 2.5, 0}},
      {"out, picked on the top", 1.0, {5, 5, 0}},
      {"out, nothing picked", 1.0, {50, 50, 0}},
      {"in, picked on the arc", -1.0, {7.5, 2.5, 0}},
      {"in, picked on the left", -1.0, {0, 2.5, 0}},
  };
  const double halfDisc = 4 * 0.5 * 2.5 * 2.5 * std::sin(piValue / 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name polyline;
    addPolyline(rectangle(c.bulge), true, polyline);
    PointList polygon(polylineToPolygon(polyline, c.pick, 4));
    ASSERT_TRUE(polygon);
    std::vector<Point3> points = pointsOf(polygon.get());
    ASSERT_EQ(points.size(), 7u);
    EXPECT_NEAR(std::fabs(signedArea(points)), 50 + c.bulge * halfDisc, 1e-9);
    int onArc = 0;
    for (const Point3& p : points) {
      double r = std::hypot(p.x - 10, p.y - 2.5);
      onArc += std::fabs(r - 2.5) < kRoundOff && p.x != 10;  // exact: the corners' x is 10
    }
    EXPECT_EQ(onArc, 3);
    std::vector<int> codes = codesOf(polygon.get());
    EXPECT_GE(std::count(codes.begin(), codes.end(), kEdgeArc), 3);
  }
}

// Polygons of plain polylines: the open end is closed implicitly, vertices on a straight side
// and repeated vertices go.
TEST_F(PolylinePolygon, PlainOutlines) {
  struct Case {
    const char* name;
    std::vector<Vertex> vertices;
    bool closed;
    int points;
    double area;
  };
  const Case cases[] = {
      {"open square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false, 4, 100},
      {"open square ending on its start",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, false, 4, 100},
      {"vertex in the middle of a side",
       {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 4, 100},
      {"repeated vertex", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true, 3, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name polyline;
    addPolyline(c.vertices, c.closed, polyline);
    PointList polygon(polylineToPolygon(polyline, {5, 0, 0}, 0));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(countNodes(polygon.get()), c.points);
    EXPECT_NEAR(std::fabs(signedArea(pointsOf(polygon.get()))), c.area, 1e-9);
  }
}

// Without divisions arcs take the chord of the current plot scale (15 at 1:50), here cut to
// the radius 2.5: steps of 60 degrees aligned to angle 0, so 300, 0 and 60 degrees about the
// arc's centre. Without a scale record no arc can be approximated.
TEST_F(PolylinePolygon, ArcsFollowThePlotScale) {
  ads_name polyline;
  addPolyline(rectangle(1.0), true, polyline);
  for (const Point3& pick : {Point3{12.5, 2.5, 0}, Point3{5, 0, 0}}) {
    SCOPED_TRACE(pick.x);
    setSetupInt(kCurrentScaleIndex, 50);
    PointList polygon(polylineToPolygon(polyline, pick, 0));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(countNodes(polygon.get()), 7);
    bool sawZero = false;
    for (const Point3& p : pointsOf(polygon.get())) sawZero |= near(p, {12.5, 2.5, 0});
    EXPECT_TRUE(sawZero);
  }
  setSetupInt(kCurrentScaleIndex, 75);  // no record
  EXPECT_EQ(polylineToPolygon(polyline, {12.5, 2.5, 0}, 0), nullptr);
  EXPECT_NE(trlvtest::transcriptText().find(kArcApproximationAlert + 1), std::string::npos);
}

// Outlines that enclose nothing are refused with the contour message.
TEST_F(PolylinePolygon, DegenerateOutlinesFail) {
  struct Case {
    const char* name;
    std::vector<Vertex> vertices;
  };
  const Case cases[] = {
      {"there and back", {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}},
      {"single vertex", {{0, 0, 0}}},
      {"straight", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads_name polyline;
    addPolyline(c.vertices, false, polyline);
    std::size_t before = trlvtest::transcriptText().size();
    EXPECT_EQ(polylineToPolygon(polyline, {5, 0, 0}, 0), nullptr);
    EXPECT_NE(trlvtest::transcriptText().find(kContourNotClosedMessage + 1, before),
              std::string::npos);
  }
}

}  // namespace trlv
