// The walls subsystem's services reach the object engine and the stairs through their tables
// once the module has installed them: the engine's fitting finds the real face of a wall line
// that openings interrupt, and its picker picks a real wall line.
#include <gtest/gtest.h>

#include "objects/placement/host_fitting_services.h"
#include "objects/plan_polygon_services.h"
#include "stairs/stair_services.h"
#include "testing/editor_input.h"
#include "walls/tests/floor_walls_fixture.h"
#include "wiring/service_wiring.h"

namespace trlv::test {
namespace {

class ServiceWiring : public FloorWallsTest {
 protected:
  void SetUp() override {
    FloorWallsTest::SetUp();
    hostFittingServices() = HostFittingServices{};
    stairServices() = StairServices{};
    planPolygonServices() = PlanPolygonServices{};
    installSubsystemServices();
  }
};

TEST_F(ServiceWiring, TheEngineFindsTheFaceOfAWallLineAcrossItsOpenings) {
  ads_name middle;
  wallLine({0, 0, 0}, {100, 0, 0});
  wallLine({150, 0, 0}, {300, 0, 0}, middle);
  wallLine({350, 0, 0}, {500, 0, 0});
  for (const TagSpec& t : {window(100, 150), window(300, 350)}) {
    ads_name o;
    opening(t, o);
  }
  Point3 ends[2];
  ASSERT_TRUE(hostFittingServices().lineFace);
  ASSERT_TRUE(hostFittingServices().lineFace(0.0, middle, ends));
  EXPECT_DOUBLE_EQ(std::min(ends[0].x, ends[1].x), 0.0);
  EXPECT_DOUBLE_EQ(std::max(ends[0].x, ends[1].x), 500.0);
  EXPECT_TRUE(stairServices().drawContour);
}

TEST_F(ServiceWiring, TheEnginesPickerPicksARealWallLine) {
  ads_name line;
  wallLine({0, 0, 0}, {100, 0, 0}, line);
  trlvtest::EditorInput input;
  input << "50,0.5";
  ads_name picked = {0, 0};
  double elevation = 0.0;
  Point3 at;
  ASSERT_EQ(hostFittingServices().pickWallEntity("LINE", "\nSelect the wall: ", picked, elevation, false,
                                                 "Modify Replace", at),
            1);
  EXPECT_EQ(picked[0], line[0]);
  EXPECT_DOUBLE_EQ(at.x, 50.0);
}

// The openings' plan tests are the views' own: a polygon inside another, contact allowed, and
// points within the given tolerance in plan.
TEST_F(ServiceWiring, TheOpeningsComparePolygonsWithTheViewsTests) {
  const PlanPolygonServices& polygons = planPolygonServices();
  ASSERT_TRUE(polygons.samePointXY);
  ASSERT_TRUE(polygons.isPolygonInside);
  EXPECT_TRUE(polygons.samePointXY({0, 0, 0}, {0.1, -0.1, 5}, 0.1));
  EXPECT_FALSE(polygons.samePointXY({0, 0, 0}, {0.2, 0, 0}, 0.1));
  auto square = [](double x0, double y0, double x1, double y1) {
    PointNode* head = nullptr;
    for (const Point3& p : {Point3{x0, y0, 0}, Point3{x1, y0, 0}, Point3{x1, y1, 0}, Point3{x0, y1, 0}})
      appendPoint(&head, p, 0, 0, 0);
    return PointList(head);
  };
  PointList outer = square(0, 0, 10, 10), inner = square(0, 2, 5, 8), beside = square(10, 0, 20, 10);
  EXPECT_EQ(polygons.isPolygonInside(inner.get(), outer.get()), 1);
  EXPECT_EQ(polygons.isPolygonInside(outer.get(), inner.get()), 0);
  EXPECT_EQ(polygons.isPolygonInside(beside.get(), outer.get()), 0);
}

}  // namespace
}  // namespace trlv::test
