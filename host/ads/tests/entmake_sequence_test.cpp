// The entmake sequences: block definitions and the anonymous block name, block references
// with attributes, old-style polylines, and entities out of sequence.
#include <optional>
#include <string>

#include "ads/open_guard.h"
#include "ads/pending_input.h"
#include "drawing_fixture.h"

namespace {

// Sends entmake several lists in a row, where the status of each depends on those before it: a
// BLOCK stays open until ENDBLK, and an INSERT with attributes or a POLYLINE until SEQEND. The
// results are then checked through entlast, entnext and the block table. An anonymous block's name
// arrives as a pending input answer, which can be taken once. Teardown takes one that a test left
// over, before the drawing is closed.
class EntMakeSequences : public DrawingTest {
 protected:
  void TearDown() override {
    trlvhost::takePendingInputAnswer();
    DrawingTest::TearDown();
  }
  // Takes ownership of the list and frees it whether or not entmake accepts it, so a test can pass
  // a freshly built list directly.
  static int make(resbuf* list) {
    ResbufPtr owned(list);
    return acdbEntMake(owned.get());
  }
  // The name "*U" asks for a generated one, so a caller cannot know the real name before it has
  // sent ENDBLK.
  static int beginAnonymousBlock() {
    ads_point origin = {0, 0, 0};
    return make(acutBuildList(RTDXF0, "BLOCK", 2, "*U", 8, "0", 70, 1, 10, origin, 0));
  }
  static int line(double x) {
    ads_point a = {x, 0, 0}, b = {x, 1, 0};
    return make(acutBuildList(RTDXF0, "LINE", 8, "0", 62, 256, 10, a, 11, b, 39, 0.0, 0));
  }
  // Answers -1 when the table has no such name, which keeps a missing block apart from an empty
  // one with 0. The table is closed on both paths before the record is opened.
  int blockEntityCount(const std::string& name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    Acad::ErrorStatus es = table->getAt(name.c_str(), id);
    table->close();
    if (es != Acad::eOk) return -1;
    trlvhost::OpenGuard<AcDbBlockTableRecord> block;
    EXPECT_EQ(block.open(id, AcDb::kForRead), Acad::eOk);
    return static_cast<int>(block->entityIds().size());
  }
};

TEST_F(EntMakeSequences, AnonymousBlockNameIsTheNextInputAnswer) {
  ASSERT_EQ(beginAnonymousBlock(), RTNORM);
  ASSERT_EQ(line(0), RTNORM);
  ASSERT_EQ(line(1), RTNORM);
  EXPECT_EQ(trlvhost::takePendingInputAnswer(), std::nullopt);  // not before ENDBLK
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  std::optional<std::string> name = trlvhost::takePendingInputAnswer();
  ASSERT_TRUE(name.has_value());
  // A search from the back that may only match at position 0 is a test for the prefix. The size
  // check below then requires something after "*U".
  EXPECT_EQ(name->rfind("*U", 0), 0u);
  EXPECT_GT(name->size(), 2u);
  EXPECT_EQ(blockEntityCount(*name), 2);
  EXPECT_EQ(trlvhost::takePendingInputAnswer(), std::nullopt);  // answered once
}

TEST_F(EntMakeSequences, TwoAnonymousBlocksGetTwoNames) {
  std::string names[2];
  for (std::string& n : names) {
    ASSERT_EQ(beginAnonymousBlock(), RTNORM);
    ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
    // With no answer both names would be empty and equal, so the comparison below fails in that
    // case too.
    n = trlvhost::takePendingInputAnswer().value_or("");
  }
  EXPECT_NE(names[0], names[1]);
}

TEST_F(EntMakeSequences, EntitiesOfAnUnfinishedBlockAreNotTheLastEntity) {
  ads_name before, last;
  makeLine(before, 5, 5, 6, 6);
  ASSERT_EQ(beginAnonymousBlock(), RTNORM);
  ASSERT_EQ(line(0), RTNORM);
  // The line just made belongs to the open block, so the last entity is still the one made before
  // BLOCK.
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  EXPECT_TRUE(sameName(last, before));
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  EXPECT_TRUE(sameName(last, before));  // block contents are no main entities
}

TEST_F(EntMakeSequences, NoListCancelsTheBlockUnderWayAndItsEntities) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  // Counted before the block begins, so the check after the cancel also catches a record left
  // behind under another name.
  const std::size_t blocksBefore = table->recordIds().size();
  table->close();
  ads_point origin = {0, 0, 0};
  ASSERT_EQ(make(acutBuildList(RTDXF0, "BLOCK", 2, "DROPPED", 10, origin, 0)), RTNORM);
  ASSERT_EQ(line(0), RTNORM);
  EXPECT_EQ(acdbEntMake(nullptr), RTNORM);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTREJ);  // nothing left to end
  EXPECT_EQ(blockEntityCount("DROPPED"), -1);
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->recordIds().size(), blocksBefore);
  table->close();
  ASSERT_EQ(line(0), RTNORM);  // the next entity goes to model space again
  ads_name last;
  EXPECT_EQ(acdbEntLast(last), RTNORM);
}

TEST_F(EntMakeSequences, ABlockMadeThroughEntMakeOpensByNameInTheObjectApi) {
  ASSERT_EQ(beginAnonymousBlock(), RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  std::string name = trlvhost::takePendingInputAnswer().value_or("");
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* block = nullptr;
  ASSERT_EQ(table->getAt(name.c_str(), block, AcDb::kForWrite), Acad::eOk);
  table->close();
  // Once appended, the circle belongs to the database, so it is closed and not deleted.
  auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
  EXPECT_EQ(block->appendAcDbEntity(circle), Acad::eOk);
  circle->close();
  // Closed before the count, which opens the same record for reading.
  block->close();
  EXPECT_EQ(blockEntityCount(name), 1);
}

TEST_F(EntMakeSequences, NamedBlocksAndInsertWithAttributes) {
  ads_point origin = {0, 0, 0};
  ASSERT_EQ(make(acutBuildList(RTDXF0, "BLOCK", 2, "DOOR", 70, 0, 10, origin, 0)), RTNORM);
  ASSERT_EQ(line(0), RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  EXPECT_EQ(trlvhost::takePendingInputAnswer(), std::nullopt);  // a named block is not answered
  ads_point at = {10, 0, 0};
  // Group 66 = 1 announces attributes, which keeps the INSERT pending. The only line made so far
  // went into DOOR, so entlast finds nothing yet.
  ASSERT_EQ(make(acutBuildList(RTDXF0, "INSERT", 2, "DOOR", 8, "0", 10, at, 66, 1, 0)), RTNORM);
  ads_name none;
  EXPECT_EQ(acdbEntLast(none), RTERROR);  // the INSERT joins the drawing with its SEQEND
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ATTRIB", 8, "0", 10, at, 40, 2.0, 1, "D1", 2, "CODE", 70, 0, 0)),
            RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "SEQEND", 0)), RTNORM);
  ads_name insert, attrib, seqend, after;
  ASSERT_EQ(acdbEntLast(insert), RTNORM);
  ResbufPtr list(acdbEntGet(insert));
  EXPECT_EQ(text(list.get(), 0), "INSERT");
  EXPECT_EQ(group(list.get(), 66)->resval.rint, 1);
  // Stepping on from the INSERT goes through its parts: the ATTRIB, then the SEQEND, then RTERROR
  // as no further entity exists.
  ASSERT_EQ(acdbEntNext(insert, attrib), RTNORM);
  ResbufPtr attribList(acdbEntGet(attrib));
  EXPECT_EQ(text(attribList.get(), 0), "ATTRIB");
  EXPECT_EQ(text(attribList.get(), 1), "D1");
  ASSERT_EQ(acdbEntNext(attrib, seqend), RTNORM);
  EXPECT_EQ(text(ResbufPtr(acdbEntGet(seqend)).get(), 0), "SEQEND");
  EXPECT_EQ(acdbEntNext(seqend, after), RTERROR);
  EXPECT_EQ(acdbEntDel(attrib), RTREJ);  // it goes with its INSERT
}

TEST_F(EntMakeSequences, InsertWithTheFlagButNoAttributesStillEndsWithSeqend) {
  ads_point origin = {0, 0, 0};
  ASSERT_EQ(make(acutBuildList(RTDXF0, "BLOCK", 2, "EMPTY", 70, 0, 10, origin, 0)), RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  // The flag alone opens the sequence, so SEQEND is accepted even though no ATTRIB came between.
  ASSERT_EQ(make(acutBuildList(RTDXF0, "INSERT", 2, "EMPTY", 10, origin, 66, 1, 0)), RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "SEQEND", 0)), RTNORM);
  ads_name insert;
  EXPECT_EQ(acdbEntLast(insert), RTNORM);
}

TEST_F(EntMakeSequences, PolylineWithVertices) {
  ads_point base = {0, 0, 0}, v1 = {0, 0, 0}, v2 = {10, 0, 0};
  ASSERT_EQ(make(acutBuildList(RTDXF0, "POLYLINE", 8, "0", 10, base, 62, 256, 39, 0.0, 66, 1, 70, 1, 0)),
            RTNORM);
  // The loop runs over pointers to the two arrays, each handed on as the point of group 10.
  for (const double* v : {v1, v2}) {
    ASSERT_EQ(make(acutBuildList(RTDXF0, "VERTEX", 10, v, 40, 0.0, 41, 0.0, 42, 0.0, 70, 0, 0)), RTNORM);
  }
  ASSERT_EQ(make(acutBuildList(RTDXF0, "SEQEND", 0)), RTNORM);
  ads_name poly, vertex;
  ASSERT_EQ(acdbEntLast(poly), RTNORM);
  EXPECT_EQ(text(ResbufPtr(acdbEntGet(poly)).get(), 0), "POLYLINE");
  ASSERT_EQ(acdbEntNext(poly, vertex), RTNORM);
  ResbufPtr first(acdbEntGet(vertex));
  EXPECT_EQ(text(first.get(), 0), "VERTEX");
  // Steps from the first vertex to the second using one array for both names; x = 10 shows that
  // the vertices kept their order.
  ASSERT_EQ(acdbEntNext(vertex, vertex), RTNORM);
  EXPECT_EQ(group(ResbufPtr(acdbEntGet(vertex)).get(), 10)->resval.rpoint[0], 10.0);
}

TEST_F(EntMakeSequences, EntitiesOutOfSequenceAreRefused) {
  ads_point at = {0, 0, 0};
  // No INSERT, POLYLINE or BLOCK is under way, so the parts and end markers have nothing to belong
  // to. The last three lists fail for their own content: an unknown block, an unknown type and no
  // type at all.
  EXPECT_EQ(make(acutBuildList(RTDXF0, "ATTRIB", 10, at, 40, 1.0, 1, "x", 2, "T", 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "VERTEX", 10, at, 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "SEQEND", 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "INSERT", 2, "NO_SUCH_BLOCK", 10, at, 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(RTDXF0, "NOT_A_TYPE", 0)), RTREJ);
  EXPECT_EQ(make(acutBuildList(8, "0", 0)), RTREJ);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "POLYLINE", 10, at, 66, 1, 0)), RTNORM);
  EXPECT_EQ(line(0), RTREJ);  // a main entity before the SEQEND drops the polyline
  // The refused line has already dropped the polyline, so there is no sequence left to end and
  // nothing reached the drawing.
  EXPECT_EQ(make(acutBuildList(RTDXF0, "SEQEND", 0)), RTREJ);
  ads_name none;
  EXPECT_EQ(acdbEntLast(none), RTERROR);
}

TEST_F(EntMakeSequences, ANamedBlockThatExistsIsNotRedefined) {
  ads_point origin = {0, 0, 0};
  ASSERT_EQ(make(acutBuildList(RTDXF0, "BLOCK", 2, "TWICE", 10, origin, 0)), RTNORM);
  ASSERT_EQ(make(acutBuildList(RTDXF0, "ENDBLK", 0)), RTNORM);
  // Block names match without regard to case, and the refusal comes at BLOCK rather than at
  // ENDBLK.
  EXPECT_EQ(make(acutBuildList(RTDXF0, "BLOCK", 2, "twice", 10, origin, 0)), RTREJ);
}

}  // namespace
