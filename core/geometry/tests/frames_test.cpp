// Coordinate frames on polygons: vertical frames, edge frames and sloped-plane frames.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/polygon_frames.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

class Frames : public GeometryTest {};

namespace {
Point3 apply(const AcGeMatrix3d& m, Point3 p) {
  AcGePoint3d q = m * AcGePoint3d(p.x, p.y, p.z);
  return {q.x, q.y, q.z};
}
}  // namespace

TEST_F(Frames, VerticalFrameRunsAlongThePlanDirection) {
  double a, b, c, d;
  Matrix4 m, inv;
  ASSERT_TRUE(verticalPlaneFrame({1, 1, 0}, {1, 1, 5}, {4, 5, 0}, a, b, c, d, m, inv));
  EXPECT_NEAR(c, 0, kRoundOff);  // a vertical plane
  Point3 local;
  transformPoint(m, {1, 1, 0}, local);
  Point3 back;
  transformPoint(inv, local, back);
  EXPECT_TRUE(near(back, {1, 1, 0}));
  // Points straight above each other fall back to p2 -> p3.
  ASSERT_TRUE(verticalPlaneFrame({0, 0, 0}, {1, 0, 0}, {0, 0, 3}, a, b, c, d, m, inv));
  EXPECT_NEAR(m[0], -1, kRoundOff);  // x from (1,0) to (0,0)
  EXPECT_FALSE(verticalPlaneFrame({0, 0, 0}, {0, 0, 1}, {0, 0, 3}, a, b, c, d, m, inv));
}

TEST_F(Frames, EdgeFrameOnANode) {
  PointList edge = polygonOf({{1, 1}, {1, 3}});
  AcGeMatrix3d m;
  ASSERT_TRUE(edgeCoordSystem(edge.get(), m, 0, 0, 2));
  EXPECT_TRUE(near(apply(m, {0, 0, 0}), {1, 1, 0}));
  EXPECT_TRUE(near(apply(m, {1, 0, 0}), {1, 2, 0}));   // x toward the successor
  EXPECT_TRUE(near(apply(m, {0, 1, 0}), {0, 1, 0}));   // y = z x x
  PointList single = polygonOf({{1, 1}});
  EXPECT_FALSE(edgeCoordSystem(single.get(), m, 0, 0, 1));
  PointList coincident = polygonOf({{1, 1}, {1, 1}});
  ASSERT_TRUE(edgeCoordSystem(coincident.get(), m, 0, 0, 1));
  EXPECT_TRUE(near(apply(m, {1, 0, 0}), {2, 1, 0}));  // (1, 0, 0) for an edge of no length
}

TEST_F(Frames, SlopeFrameOnTheLowestEdge) {
  // A roof plane rising along y: z = y / 2.
  PointList roof = polygonOf({Point3{0, 4, 2}, Point3{0, 0, 0}, Point3{6, 0, 0}, Point3{6, 4, 2}});
  AcGeMatrix3d m;
  Point3 lowStart, lowEnd, up;
  double shift = 1;
  ASSERT_TRUE(slopeCoordSystem(roof.get(), m, 0, 0.5, -1, 0, 0.25, lowStart, lowEnd, up, &shift));
  EXPECT_TRUE(near(lowStart, {0, 0, 0}));
  EXPECT_TRUE(near(lowEnd, {6, 0, 0}));
  const double s = 1 / std::sqrt(1.25);  // the unit normal (0, -0.5, 1) / |.|
  EXPECT_TRUE(near(up, {0, 6 * s, 6 * 0.5 * s}));
  // Local (1, 0, 0) lies one unit along the low edge from the raised start, less the shift.
  EXPECT_TRUE(near(apply(m, {1, 0, 0}), {0, 0, 0.25}));
  EXPECT_FALSE(slopeCoordSystem(roof.get(), m, 0, 0, 0, 0, 0, lowStart, lowEnd, up, nullptr));
}

}  // namespace trlv
