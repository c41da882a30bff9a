// The footprint of a girder across a contour and the faces of its block.
#include <cmath>
#include <string>

#include "coverings/girders/girder_block.h"
#include "coverings/girders/girder_footprint.h"
#include "coverings/tests/covering_fixture.h"

namespace trlv::test {
namespace {

constexpr double kCoordinateTolerance = 1e-9;

PointList polygon(const Ring& ring) {
  PointNode* head = nullptr;
  for (const V& v : ring) appendPoint(&head, {v.x, v.y, v.z}, v.code, 0, 0);
  return PointList(head);
}

void expectPoint(const Point3& p, double x, double y) {
  EXPECT_NEAR(p.x, x, kCoordinateTolerance);
  EXPECT_NEAR(p.y, y, kCoordinateTolerance);
}

class GirderGeometryTest : public CoveringTest {};

TEST_F(GirderGeometryTest, SidesEndOnTheContourAndAnEndAcrossAVertexIsSquared) {
  // The far edge steps down from y 101 (left of x 50) to y 100: the left side, which would
  // reach 101, is pulled back opposite the right side's end.
  PointList contour = polygon({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {50, 100, 0}, {0, 110, 0}});
  const Point3 axis[2] = {{50, 0, 0}, {50, 10, 0}};
  Point3 c[4];
  ASSERT_TRUE(girderFootprint(axis, contour.get(), 10.0, c));
  expectPoint(c[0], 55, 0);
  expectPoint(c[1], 55, 100);
  expectPoint(c[2], 45, 0);
  expectPoint(c[3], 45, 100);
}

TEST_F(GirderGeometryTest, AGirderThatDoesNotCrossTheContourProperlyHasNoFootprint) {
  struct Case {
    const char* name;
    Point3 axis[2];
  };
  const Case cases[] = {
      // Its sides meet the lines of the sloping far edges beyond those edges.
      {"under a gable", {{100, 0, 0}, {100, 10, 0}}},
      // Its sides run outside the contour: every crossing lies on no edge.
      {"beside the contour", {{300, 0, 0}, {300, 10, 0}}},
      // Across the outline above the ridge: every crossing lies beyond its edge.
      {"above the ridge", {{0, 500, 0}, {10, 500, 0}}},
  };
  PointList gable = polygon({{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {100, 150, 0}, {0, 100, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 corners[4];
    EXPECT_FALSE(girderFootprint(c.axis, gable.get(), 10.0, corners));
  }
}

TEST_F(GirderGeometryTest, RotatedSidesStandSquareToTheUnderside) {
  // An underside rising 100 % along y, 10 wide: the top lies 20 above it along the normal.
  CFALDA girder;
  girder.layerPrefix = "GIRDER";
  girder.oneFaceLayer = true;
  girder.thickness = 20.0;
  girder.slope = 45.0;
  girder.makeLayerNames();
  girder.contours = contourList({{{0, 0, 0}, {100, 0, 0}, {100, 10, 10}, {0, 10, 10}}}).release();
  for (bool rotate : {false, true}) {
    SCOPED_TRACE(rotate ? "rotated" : "vertical");
    std::string name;
    ResbufPtr data = writeGirderBlock(girder, name, rotate, false);
    ASSERT_NE(data, nullptr);
    const std::vector<BlockEntity> faces = blockEntities(name);
    ASSERT_EQ(faces.size(), 6u);
    const Point3& top = faces[5].corners[0];  // above the underside's first vertex
    const double lift = 20.0 / std::cos(std::atan(1.0));
    if (rotate) {
      expectPoint(top, 0, -20.0 * std::sin(std::atan(1.0)));
      EXPECT_NEAR(top.z, 20.0 * std::cos(std::atan(1.0)), kCoordinateTolerance);
    } else {
      expectPoint(top, 0, 0);
      EXPECT_NEAR(top.z, lift, kCoordinateTolerance);
    }
    for (const BlockEntity& face : faces) EXPECT_EQ(face.flags, 0);
  }
}

TEST_F(GirderGeometryTest, AnUndersideOfOtherThanFourVerticesMakesNoBlock) {
  CFALDA girder;
  girder.layerPrefix = "GIRDER";
  girder.contours = contourList({{{0, 0, 0}, {100, 0, 0}, {100, 10, 0}}}).release();
  std::string name;
  EXPECT_EQ(writeGirderBlock(girder, name, false, false), nullptr);
  EXPECT_TRUE(name.empty());
}

}  // namespace
}  // namespace trlv::test
