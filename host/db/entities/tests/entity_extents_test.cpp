// The extents of each entity kind, from what it draws.
#include <gtest/gtest.h>

#include "entity_samples.h"
#include "entity_test_support.h"
#include "testing/test_tolerances.h"

namespace enttest {
namespace {

// Extremes of arcs come through sines and cosines.
AcGeTol tol() {
  AcGeTol t;
  t.setEqualPoint(trlvhost::test::kEntityRoundOff);
  return t;
}

// One row: a factory for the entity and the two corners its extents must have.
struct Case {
  const char* name;
  EntityFactory make;
  AcGePoint3d min;
  AcGePoint3d max;
};

AcDbEntity* bulgedPolyline() {
  auto* p = new AcDbPolyline();
  // A bulge is the tangent of a quarter of the arc's included angle, so 1.0 is a half circle. On a
  // chord of 10 its radius is 5, which puts the lowest point at y = -5.
  p->addVertexAt(0, {0, 0}, 1.0);  // a half circle below the chord, counter-clockwise
  p->addVertexAt(1, {10, 0});
  return p;
}

AcDbEntity* squareHatch() {
  auto* h = new AcDbHatch();
  // The empty bulge list means straight edges, so the box is that of the four corners.
  h->appendLoop(AcDbHatch::kExternal, {{1, 1}, {3, 1}, {3, 4}, {1, 4}}, {});
  return h;
}

// The line's ends are mixed on purpose: each axis has to be sorted by itself. The arc across the x
// axis reaches x = 2 at angle 0, which is neither of its ends, so bounding the end points alone
// would fail. The text box is 4 wide for two characters of height 2, one height per character. The
// 2d polyline takes its z from the elevation of 2.0, not from its vertices.
const Case kCases[] = {
    {"line", [] { return new AcDbLine({4, 2, 6}, {1, 5, 3}); }, {1, 2, 3}, {4, 5, 6}},
    {"circle", [] { return new AcDbCircle({1, 2, 0}, AcGeVector3d::kZAxis, 3.0); }, {-2, -1, 0}, {4, 5, 0}},
    {"quarter arc", [] { return new AcDbArc({1, 0, 0}, 1.0, 0.0, kHalfPi); }, {1, 0, 0}, {2, 1, 0}},
    {"arc across the x axis", [] { return new AcDbArc({0, 0, 0}, 2.0, -kHalfPi, kHalfPi); }, {0, -2, 0}, {2, 2, 0}},
    {"polyline with a bulge", bulgedPolyline, {0, -5, 0}, {10, 0, 0}},
    {"point", [] { return new AcDbPoint({7, 8, 9}); }, {7, 8, 9}, {7, 8, 9}},
    {"3dface", [] { return new AcDbFace({0, 0, 0}, {2, 0, 0}, {2, 3, 1}, {0, 3, 1}); }, {0, 0, 0}, {2, 3, 1}},
    {"solid", [] { return new AcDbSolid({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}); }, {0, 0, 0}, {2, 1, 0}},
    {"text", [] { return new AcDbText({1, 1, 0}, "AB", AcDbObjectId::kNull, 2.0); }, {1, 1, 0}, {5, 3, 0}},
    {"hatch", squareHatch, {1, 1, 0}, {3, 4, 0}},
    {"3d polyline", [] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 0, 0}, {1, 2, 3}, {-1, 0, 1}}); },
     {-1, 0, 0}, {1, 2, 3}},
    {"2d polyline", [] { return new AcDb2dPolyline(AcDb::k2dSimplePoly, {{0, 0, 0}, {4, 1, 0}}, 2.0); },
     {0, 0, 2}, {4, 1, 2}},
    {"viewport",
     [] {
       auto* vp = new AcDbViewport();
       // Width and height are split evenly about the centre: 10 less and plus 2 in x, 10 less and
       // plus 1 in y.
       vp->setCenterPoint({10, 10, 0});
       vp->setWidth(4);
       vp->setHeight(2);
       return vp;
     },
     {8, 9, 0}, {12, 11, 0}},
};

class EntityExtentsTest : public EntityTest {};

TEST_F(EntityExtentsTest, EachKindBoundsWhatItDraws) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> entity = make(c.make);
    AcDbExtents extents;
    // An entity without extents ends the whole test here, while a wrong corner below is reported
    // and the loop goes on.
    ASSERT_EQ(entity->getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(c.min, tol()))
        << extents.minPoint().x << "," << extents.minPoint().y << "," << extents.minPoint().z;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(c.max, tol()))
        << extents.maxPoint().x << "," << extents.maxPoint().y << "," << extents.maxPoint().z;
  }
}

// A block reference is bounded by its block's entities placed by its transform.
TEST_F(EntityExtentsTest, BlockReferenceBoundsItsPlacedBlock) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  ASSERT_EQ(block->setName("WINDOW"), Acad::eOk);
  AcDbObjectId blockId;
  // From here the table's database owns the record, so the pointer is closed and not deleted. The
  // line appended below is handled in the same way.
  ASSERT_EQ(table->add(blockId, block), Acad::eOk);
  table->close();
  auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
  line->close();
  // Line and block are both closed before the extents are asked for, so neither is still open for
  // write when the reference looks into its block.
  block->close();
  AcDbBlockReference ref({5, 5, 0}, blockId);
  ref.setScaleFactors(AcGeScale3d(2.0));
  ref.setRotation(kHalfPi);
  AcDbExtents extents;
  ASSERT_EQ(ref.getGeomExtents(extents), Acad::eOk);
  // The line's far end (1,0) is scaled to (2,0), turned to (0,2) and moved to (5,7); its near end
  // lands on the insertion point.
  EXPECT_TRUE(extents.minPoint().isEqualTo({5, 5, 0}));
  EXPECT_TRUE(extents.maxPoint().isEqualTo({5, 7, 0}));
}

// Entities that draw nothing answer with an error instead of an empty box, so a caller must check
// the status before using the extents.
TEST_F(EntityExtentsTest, MarkersHaveNoExtents) {
  AcDbExtents extents;
  EXPECT_EQ(AcDbSequenceEnd().getGeomExtents(extents), Acad::eNotApplicable);
  EXPECT_EQ(AcDbBlockEnd().getGeomExtents(extents), Acad::eNotApplicable);
}

}  // namespace
}  // namespace enttest
