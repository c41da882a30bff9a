// STRETCH of polylines, lines and arcs by a crossing window; EXPLODE of polylines and block
// references.
#include <gtest/gtest.h>

#include <cmath>

#include "testing/cmds_draw_fixture.h"

namespace {

using trlvtest::withEntity;

// Each test adds entities through the fixture, feeds a whole command with its answers to run, and
// then reads the results back from the database by id or by position in entities(). The answers
// form one sequence, so an empty string stands for Enter and a missing or extra one would shift
// all that follow. Expected coordinates are worked out by hand from the window, the displacement
// or the block's placement. Messages are looked up in the transcript.
constexpr double kTol = 1e-9;  // exact inputs, rounding only

class StretchExplode : public trlvtest::CommandFixture {
 protected:
  // Inserting at numVerts() appends, so the vertices keep the order of the list; the stretch test
  // relies on indices 1 and 2 being the right-hand side.
  AcDbObjectId addRectangle() {
    auto* pl = new AcDbPolyline();
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 5), AcGePoint2d(0, 5)}) {
      pl->addVertexAt(pl->numVerts(), p);
    }
    pl->setClosed(true);
    pl->setLayer("0");
    return add(pl);
  }
  // A block "DOOR" of a line and a quarter arc, base point at the origin.
  void addDoorBlock() {
    // The assertions return from this helper alone, so a caller goes on after a failure here. The
    // record joins the table before it receives entities, and both are closed so that later code
    // can open them.
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName("DOOR");
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, block), Acad::eOk);
    table->close();
    AcDbEntity* line = new AcDbLine({0, 0, 0}, {0, 1, 0});
    AcDbEntity* arc = new AcDbArc({0, 0, 0}, 1.0, 0.0, M_PI / 2);
    for (AcDbEntity* e : {line, arc}) {
      ASSERT_EQ(block->appendAcDbEntity(e), Acad::eOk);
      // Once appended, the entity belongs to the database and is closed, not deleted.
      e->close();
    }
    block->close();
  }
};

// The window spans x 8 to 12 and y -1 to 6, so it holds (10,0) and (10,5). Those two move by (5,0)
// to x 15, while the vertices at x 0 stay.
TEST_F(StretchExplode, StretchMovesTheVerticesInTheWindow) {
  const AcDbObjectId id = addRectangle();
  run({"STRETCH", "C", "12,-1", "8,6", "", "0,0", "5,0"});
  withEntity<AcDbPolyline>(id, [](const AcDbPolyline& p) {
    const double xs[] = {0, 15, 15, 0};
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint2d v;
      p.getPointAt(i, v);
      EXPECT_NEAR(v.x, xs[i], kTol);
    }
  });
}

// The corners run right to left, which makes a crossing window without the C option. It spans x 8
// to 14 and y -4 to 3: one end of the long line, the arc's start and the whole short line. Enter
// at the second point takes 2,0 itself as the displacement.
TEST_F(StretchExplode, StretchOfLinesArcsAndWholeEntities) {
  const AcDbObjectId line = addLine({0, 0, 0}, {10, 0, 0});
  const AcDbObjectId arc = add(new AcDbArc({5, 0, 0}, 5.0, 0.0, M_PI));
  const AcDbObjectId inside = addLine({9, 1, 0}, {9, 2, 0});
  run({"_STRETCH", "14,-4", "8,3", "", "2,0", ""});
  withEntity<AcDbLine>(line, [](const AcDbLine& l) {
    EXPECT_NEAR(l.startPoint().x, 0, kTol);
    EXPECT_NEAR(l.endPoint().x, 12, kTol);
  });
  withEntity<AcDbLine>(inside, [](const AcDbLine& l) { EXPECT_NEAR(l.startPoint().x, 11, kTol); });
  // The arc's start moved from (10,0) to (12,0); it keeps its half turn over the new chord.
  withEntity<AcDbArc>(arc, [](const AcDbArc& a) {
    EXPECT_NEAR(a.center().x, 6, kTol);
    EXPECT_NEAR(a.radius(), 6, kTol);
  });
}

// A line picked by a point has no window to tell which ends move, so the displacement of 5,5
// leaves it alone.
TEST_F(StretchExplode, StretchWithoutACrossingWindowChangesNothing) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  run({"STRETCH", "5,0", "", "0,0", "5,5"});
  withEntity<AcDbLine>(id, [](const AcDbLine& l) { EXPECT_NEAR(l.endPoint().x, 10, kTol); });
}

TEST_F(StretchExplode, ExplodePolylineIntoLinesAndArcs) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, {0, 0}, 0.0, 0.5, 0.5);
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle from (10,0) to
  // (10,10), with centre (10,5) and radius 5. The widths on the first vertex are there to draw the
  // message about lost width.
  pl->addVertexAt(1, {10, 0}, 1.0);
  pl->addVertexAt(2, {10, 10});
  pl->setLayer("0");
  pl->setColorIndex(3);
  const AcDbObjectId id = add(pl);
  run({"EXPLODE", "5,0", ""});
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(kinds(), "LINE ARC");
  withEntity<AcDbArc>(entities()[1], [](const AcDbArc& a) {
    EXPECT_NEAR(a.center().x, 10, kTol);
    EXPECT_NEAR(a.center().y, 5, kTol);
    EXPECT_NEAR(a.radius(), 5, kTol);
    EXPECT_EQ(a.colorIndex(), 3);
  });
  EXPECT_NE(trlvtest::transcriptText().find("lost width information"), std::string::npos);
}

TEST_F(StretchExplode, ExplodeInsertPlacesTheBlockEntities) {
  addDoorBlock();
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId block;
  ASSERT_EQ(table->getAt("DOOR", block), Acad::eOk);
  table->close();
  auto* ref = new AcDbBlockReference({10, 0, 0}, block);
  ref->setRotation(M_PI / 2);
  // The arc's radius of 1 becomes 2 under this uniform scale, which lets it stay an arc.
  ref->setScaleFactors(AcGeScale3d(2.0));
  const AcDbObjectId id = add(ref);
  run({"EXPLODE", "10,1", ""});
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(kinds(), "LINE ARC");
  withEntity<AcDbLine>(entities()[0], [](const AcDbLine& l) {
    EXPECT_NEAR(l.endPoint().x, 8, kTol);  // (0,1) turned a quarter and doubled, from (10,0)
    EXPECT_NEAR(l.endPoint().y, 0, kTol);
  });
  withEntity<AcDbArc>(entities()[1], [](const AcDbArc& a) { EXPECT_NEAR(a.radius(), 2, kTol); });
}

TEST_F(StretchExplode, ExplodeRefusesWhatHasNoParts) {
  const AcDbObjectId id = addLine({0, 0, 0}, {10, 0, 0});
  run({"EXPLODE", "5,0", ""});
  EXPECT_FALSE(id.isErased());
  EXPECT_NE(trlvtest::transcriptText().find("1 was not able to be exploded."), std::string::npos);
}

}  // namespace
