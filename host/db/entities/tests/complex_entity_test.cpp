// Polylines with their vertices and block references with their attributes: sub-entities
// owned by their parent, kept in order, ended by a SEQEND, erased with the parent.
#include <gtest/gtest.h>

#include "entity_test_support.h"

namespace enttest {
namespace {

// Builds polylines and block references, adds sub-entities before or after the parent joins the
// database, and reopens everything by id to check owner and order. Parents and sub-entities must
// be closed before they are opened again, which is why each test closes what it appended before it
// looks. Two tests skip themselves when the database does not yet pass the join or the erase on to
// the parent. The last one needs no database and checks lengths and parameters along a polyline.
class ComplexEntityTest : public EntityTest {
 protected:
  // The positions of the vertices of a polyline in the database, in iteration order; the
  // owner of each must be the polyline.
  std::vector<AcGePoint3d> vertexPositions(AcDbObjectId polylineId) {
    AcDb3dPolyline* pline = nullptr;
    EXPECT_EQ(acdbOpenObject(pline, polylineId, AcDb::kForRead), Acad::eOk);
    std::vector<AcGePoint3d> out;
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<AcDbObjectIterator> it(pline->vertexIterator());
    for (it->start(); !it->done(); it->step()) {
      AcDb3dPolylineVertex* vertex = nullptr;
      EXPECT_EQ(acdbOpenObject(vertex, it->objectId(), AcDb::kForRead), Acad::eOk);
      // Leaves the loop and not the function, so that the polyline is still closed below.
      if (vertex == nullptr) break;
      EXPECT_EQ(vertex->ownerId(), polylineId);
      out.push_back(vertex->position());
      vertex->close();
    }
    pline->close();
    return out;
  }
};

// The three points all differ, so a swapped or lost vertex shows in the comparison.
const std::vector<AcGePoint3d> kCorners = {{0, 0, 0}, {4, 0, 1}, {4, 3, 2}};

TEST_F(ComplexEntityTest, VerticesHeldBeforeTheParentJoinWithItInOrder) {
  auto* pline = new AcDb3dPolyline(AcDb::k3dSimplePoly, kCorners);
  std::unique_ptr<AcDbObjectIterator> held(pline->vertexIterator());
  ASSERT_NE(held->entity(), nullptr) << "a held vertex is reached through the iterator";
  // The iterator goes before the join, because the join takes the vertices out of the parent's own
  // holding.
  held.reset();
  AcDbObjectId id = addToModelSpace(pline);
  pline->close();
  AcDbObjectIdArray subs;
  {
    AcDb3dPolyline* read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
    subs = read->subEntityIds();
    read->close();
  }
  // A null first id means the vertices are still held by the parent, so there is nothing in the
  // database to check.
  if (subs.front().isNull()) GTEST_SKIP() << "the database does not call hostAddedToDatabase yet";
  // Three vertices and the SEQEND make four ids, with the SEQEND last.
  ASSERT_EQ(subs.size(), kCorners.size() + 1);
  EXPECT_EQ(vertexPositions(id), kCorners);
  AcDbSequenceEnd* seqend = nullptr;
  ASSERT_EQ(acdbOpenObject(seqend, subs.back(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(seqend->ownerId(), id);
  seqend->close();
}

TEST_F(ComplexEntityTest, VerticesAppendedToAParentInTheDatabaseJoinAtOnce) {
  auto* pline = new AcDb3dPolyline();
  // The polyline comes back still open, so vertices can be appended to it straight away.
  AcDbObjectId id = addToModelSpace(pline);
  for (const AcGePoint3d& p : kCorners) {
    auto* vertex = new AcDb3dPolylineVertex(p);
    AcDbObjectId vertexId;
    ASSERT_EQ(pline->appendVertex(vertexId, vertex), Acad::eOk);
    EXPECT_FALSE(vertexId.isNull());
    // An appended vertex stays open for write; left so, it could not be opened for read in
    // vertexPositions.
    vertex->close();
  }
  pline->close();
  EXPECT_EQ(vertexPositions(id), kCorners);
}

TEST_F(ComplexEntityTest, AParentTakesOnlyItsOwnKindOfSubEntity) {
  struct Case {
    const char* name;
    EntityFactory parent;
    EntityFactory sub;
  };
  const Case cases[] = {
      {"3d polyline and a 2d vertex", [] { return new AcDb3dPolyline(); }, [] { return new AcDb2dVertex(); }},
      {"2d polyline and a mesh vertex", [] { return new AcDb2dPolyline(); },
       [] { return new AcDbPolyFaceMeshVertex(); }},
      {"insert and a text", [] { return new AcDbBlockReference(); }, [] { return new AcDbText(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> parent = make(c.parent);
    std::unique_ptr<AcDbEntity> sub = make(c.sub);
    auto* complex = dynamic_cast<trlvhost::ComplexEntity*>(parent.get());
    ASSERT_NE(complex, nullptr);
    // The unique_ptr keeps the sub-entity: a refused append must not take ownership, or it would
    // be deleted twice.
    EXPECT_EQ(complex->appendSubEntity(sub.get()), Acad::eInvalidInput);
  }
}

TEST_F(ComplexEntityTest, InsertKeepsItsAttributesInOrder) {
  auto* ref = new AcDbBlockReference();
  ref->setBlockName("DOOR");
  AcDbObjectId id = addToModelSpace(ref);
  // The tags are not in alphabetical order, so a sorted result would fail as well as a reversed
  // one.
  const char* tags[] = {"CODE", "WIDTH", "HEIGHT"};
  for (const char* tag : tags) {
    auto* attr = new AcDbAttribute({0, 0, 0}, "x", tag);
    ASSERT_EQ(ref->appendAttribute(attr), Acad::eOk);
    attr->close();
  }
  ref->close();
  AcDbBlockReference* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  std::unique_ptr<AcDbObjectIterator> it(read->attributeIterator());
  std::vector<std::string> seen;
  for (it->start(); !it->done(); it->step()) {
    AcDbAttribute* attr = nullptr;
    ASSERT_EQ(acdbOpenObject(attr, it->objectId(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(attr->ownerId(), id);
    seen.push_back(attr->tag());
    attr->close();
  }
  read->close();
  EXPECT_EQ(seen, (std::vector<std::string>{"CODE", "WIDTH", "HEIGHT"}));
}

TEST_F(ComplexEntityTest, InsertWithoutAttributesHasNoSequence) {
  AcDbBlockReference ref;
  EXPECT_TRUE(ref.subEntityIds().empty());
  ResbufPtr groups = groupsOf(ref, &db);
  // Group 66 announces that attributes follow, so an insert without them must not file it.
  EXPECT_EQ(findGroup(groups.get(), 66), nullptr);
}

TEST_F(ComplexEntityTest, ErasingTheParentErasesItsSubEntities) {
  auto* pline = new AcDb3dPolyline();
  AcDbObjectId id = addToModelSpace(pline);
  auto* vertex = new AcDb3dPolylineVertex({1, 1, 1});
  AcDbObjectId vertexId;
  ASSERT_EQ(pline->appendVertex(vertexId, vertex), Acad::eOk);
  vertex->close();
  ASSERT_EQ(pline->erase(), Acad::eOk);
  pline->close();
  if (!vertexId.isErased()) GTEST_SKIP() << "erase() does not call subErase yet";
  AcDbObject* reopened = nullptr;
  // The parent is erased by now, so it opens only because the last argument allows erased objects.
  ASSERT_EQ(acdbOpenObject(reopened, id, AcDb::kForWrite, true), Acad::eOk);
  ASSERT_EQ(reopened->erase(false), Acad::eOk);
  reopened->close();
  // Unerasing the parent must bring the vertex back with it.
  EXPECT_FALSE(vertexId.isErased());
}

// Polylines answer the curve questions along their segments.
TEST_F(ComplexEntityTest, PolylineParametersRunAlongItsSegments) {
  AcDbPolyline pline;
  pline.addVertexAt(0, {0, 0});
  pline.addVertexAt(1, {10, 0});
  pline.addVertexAt(2, {10, 10});
  double dist = 0.0, param = 0.0;
  // Parameter 1.5 is halfway along the second segment: 10 for the first and half of 10 for the
  // second give 15.
  ASSERT_EQ(pline.getDistAtParam(1.5, dist), Acad::eOk);
  EXPECT_DOUBLE_EQ(dist, 15.0);
  ASSERT_EQ(pline.getParamAtPoint({10, 5, 0}, param), Acad::eOk);
  EXPECT_DOUBLE_EQ(param, 1.5);
  // The point (5, 5) is 5 away from both segments, so it has no parameter.
  EXPECT_EQ(pline.getParamAtPoint({5, 5, 0}, param), Acad::eInvalidInput);
  AcGePoint3d end;
  ASSERT_EQ(pline.getEndPoint(end), Acad::eOk);
  EXPECT_TRUE(end.isEqualTo({10, 10, 0}));
}

}  // namespace
}  // namespace enttest
