// The checks of the drawing audit on a small drawing: parametric objects put on their floor,
// and the overlap check of a wall layer whose name holds a wildcard character.
#include <gtest/gtest.h>

#include "core/geometry/entity_access.h"
#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "walls/editing/audit_dialog.h"
#include "walls/editing/drawing_audit.h"

namespace trlv::test {
namespace {

// At the tolerance of a drawing in centimetres, which the overlap check's collinearity needs.
class DrawingAuditTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    m_savedTolerance = drawingTolerance;
    drawingTolerance = 0.001;
  }
  void TearDown() override {
    drawingTolerance = m_savedTolerance;
    ModuleDrawingTest::TearDown();
  }

 private:
  double m_savedTolerance = 0.0;
};

TEST_F(DrawingAuditTest, AParametricObjectMovesToItsFloor) {
  ads_point centre = {5, 5, 10};
  ads_name object, plain;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "TRLV2DOBJECTS$0", 10, centre, 40, 1.0, -3,
                                                 1001, xdata::kParameters, 1000, "door", 0)),
                         object));
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "CIRCLE", 8, "TRLV2DOBJECTS$0", 10, centre, 40, 1.0, 0)), plain));
  AuditCounts counts = runAudit(kAuditObjectElevation);
  EXPECT_EQ(counts.objectElevation, 1);
  ArcData circle;
  ASSERT_TRUE(getCircle(object, circle));
  EXPECT_DOUBLE_EQ(circle.centre.z, 0.0) << "moved down by 10";
  ASSERT_TRUE(getCircle(plain, circle));
  EXPECT_DOUBLE_EQ(circle.centre.z, 10.0) << "not a parametric object";
}

TEST_F(DrawingAuditTest, OnlyTheFloorLayersOfAWallLayerAreMerged) {
  setWallLayers({"2D#"});
  const char* layers[] = {"TRLV2D#$0", "TRLV2D5$0"};  // the wall layer's floor layer, and another
  ads_name made[2][2];
  for (int l = 0; l < 2; ++l) {
    ads_point a = {0, 0, 0}, b = {10, 0, 0}, c = {5, 0, 0}, d = {20, 0, 0};
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layers[l], 10, a, 11, b, 0)), made[l][0]));
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layers[l], 10, c, 11, d, 0)), made[l][1]));
  }
  AuditCounts counts = runAudit(kAuditWallOverlap);
  EXPECT_EQ(counts.wallOverlap, 1);
  Point3 ends[2];
  ASSERT_TRUE(getLinePoints(made[0][0], ends));
  EXPECT_EQ(ends[1].x, 20.0) << "the wall lines became one";
  ASSERT_TRUE(getLinePoints(made[1][0], ends));
  EXPECT_EQ(ends[1].x, 10.0) << "a layer the pattern 2D# would match is left alone";
}

}  // namespace
}  // namespace trlv::test
