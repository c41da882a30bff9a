// The three-point arc of the world geometry, drawn in the centre form.
#include <gtest/gtest.h>

#include <numbers>

#include "ed/drawn_geometry.h"

namespace trlvhost {
namespace {

// Feeds three points to circularArc() and inspects the single primitive collected: an arc in
// centre form, or a three-point polyline when the points are collinear.
TEST(ThreePointArcTest, DrawsTheArcThroughThePointsOrTheirLine) {
  struct Case {
    const char* name;
    AcGePoint3d start, point, end;
    bool arc;
    double normalZ;  // the turn start -> point -> end is anticlockwise about the normal
  };
  const Case cases[] = {
      {"anticlockwise half", {100, 0, 5}, {0, 100, 5}, {-100, 0, 5}, true, 1},
      {"clockwise half", {-100, 0, 5}, {0, 100, 5}, {100, 0, 5}, true, -1},
      {"on one line", {0, 0, 5}, {10, 10, 5}, {20, 20, 5}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectingWorldDraw draw;
    draw.geometry().circularArc(c.start, c.point, c.end);
    ASSERT_EQ(draw.primitives().size(), 1u);
    const DrawnPrimitive& p = draw.primitives()[0];
    if (!c.arc) {
      // Collinear points define no circle, so the centre, radius and sweep checks are skipped.
      EXPECT_EQ(p.kind, DrawnPrimitive::Kind::Polyline);
      EXPECT_EQ(p.points.size(), 3u);
      continue;
    }
    ASSERT_EQ(p.kind, DrawnPrimitive::Kind::Arc);
    // Both arc cases lie on the circle of radius 100 about (0, 0, 5).
    EXPECT_NEAR(p.center.distanceTo(AcGePoint3d(0, 0, 5)), 0, 1e-9);
    EXPECT_NEAR(p.radius, 100, 1e-9);
    // The sweep is +pi for both directions, so only the sign of the normal tells a clockwise arc
    // apart.
    EXPECT_NEAR(p.normal.z, c.normalZ, 1e-9);
    EXPECT_NEAR(p.sweep, std::numbers::pi, 1e-9);
    EXPECT_NEAR((p.startVector.normal() - (c.start - p.center).normal()).length(), 0, 1e-9)
        << "begins at the first point";
  }
}

}  // namespace
}  // namespace trlvhost
