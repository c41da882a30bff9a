// The open protocol: conflicting opens, upgrades, notify opens and protocol errors.
#include <gtest/gtest.h>

#include "db_test_support.h"

namespace {

// Tries which opens of one object can exist side by side and which status a refused one gets. The
// fixture puts a marker into a new database and keeps its id, and the tests reach the object
// through acdbOpenObject(). An open that succeeds needs its own close(), or later opens of the
// same id would be refused. Misuse that ends the process is tested with EXPECT_DEATH, which runs
// the call in a child process.
class OpenProtocol : public ::testing::Test {
 protected:
  AcDbDatabase db;
  // Must stay below db: members are initialized in the order of their declaration, and this one
  // uses the database.
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(1, 2, 0));
};

TEST_F(OpenProtocol, SecondOpenAgainstFirstGivesThePlatformStatus) {
  struct Case {
    const char* name;
    AcDb::OpenMode first;
    AcDb::OpenMode second;
    Acad::ErrorStatus expected;
  };
  // The status names how the object is already open, not what was asked for. Notify and write
  // depend on the order: notify may join a writer, but a writer may not join a notify open.
  const Case cases[] = {
      {"write after write", AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
      {"write after read", AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
      {"read after write", AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
      {"read after read", AcDb::kForRead, AcDb::kForRead, Acad::eOk},
      {"write after notify", AcDb::kForNotify, AcDb::kForWrite, Acad::eWasOpenForNotify},
      {"notify after write", AcDb::kForWrite, AcDb::kForNotify, Acad::eOk},
      {"read after notify", AcDb::kForNotify, AcDb::kForRead, Acad::eOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbObject* first = nullptr;
    ASSERT_EQ(acdbOpenObject(first, id, c.first), Acad::eOk);
    AcDbObject* second = nullptr;
    EXPECT_EQ(acdbOpenObject(second, id, c.second), c.expected);
    if (c.expected == Acad::eOk) {
      // Both opens give the same object, and each of them has to be closed.
      EXPECT_EQ(second, first);
      second->close();
    } else {
      EXPECT_EQ(second, nullptr);
    }
    first->close();
    AcDbObject* after = nullptr;
    // Write is the strictest mode to ask for: a reader, writer or notify open left over would
    // refuse it.
    EXPECT_EQ(acdbOpenObject(after, id, AcDb::kForWrite), Acad::eOk) << "all closed again";
    after->close();
  }
}

TEST_F(OpenProtocol, ErasedObjectsOpenOnlyWhenAskedAndKeepTheirData) {
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(entity->erase(), Acad::eOk);
  EXPECT_EQ(entity->erase(), Acad::eWasErased);
  entity->close();
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eWasErased);
  // The last argument lets an erased object be opened; without it the open above fails with
  // eWasErased.
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(entity->upgradeOpen(), Acad::eWasOpenForWrite);
  EXPECT_EQ(entity->erase(false), Acad::eOk);
  EXPECT_EQ(entity->erase(false), Acad::eWasNotErased);
  entity->close();
  EXPECT_FALSE(id.isErased());
}

TEST_F(OpenProtocol, UpgradeIsRefusedWhileAnotherReaderHoldsTheObject) {
  AcDbObject* a = nullptr;
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForRead);
  b->close();
  // The refused upgrade left the object open for read, so the same pointer can try again once the
  // other reader has gone.
  EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  // Downgrading gives up writing but not the open itself, so a single close() still ends it.
  EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(a->isWriteEnabled());
  EXPECT_TRUE(a->isReadEnabled());
  a->close();
  EXPECT_FALSE(a->isReadEnabled());
}

TEST_F(OpenProtocol, NullAndUnknownIdsAreRefused) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId(), AcDb::kForRead), Acad::eNullObjectId);
  AcDbObjectId forward;
  // With true, an id is made for a handle that has no object yet: it is not null, but opening it
  // finds nothing.
  ASSERT_EQ(db.getAcDbObjectId(forward, true, AcDbHandle(0xFFFF)), Acad::eOk);
  EXPECT_EQ(acdbOpenObject(obj, forward, AcDb::kForRead), Acad::eKeyNotFound);
  AcDbObjectId missing;
  // Uses another handle, since 0xFFFF has just been given an id.
  EXPECT_EQ(db.getAcDbObjectId(missing, false, AcDbHandle(0xFFFE)), Acad::eKeyNotFound);
}

using OpenProtocolDeath = OpenProtocol;

TEST_F(OpenProtocolDeath, ClosingAClosedObjectNamesTheCallAndTheHandle) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  obj->close();
  // The text is matched as a regular expression, hence the escaped parentheses.
  std::string expected = "close\\(\\): object " + id.handle().toString() + " not open";
  EXPECT_DEATH(obj->close(), expected);
}

TEST_F(OpenProtocolDeath, WritingAnObjectOpenForReadIsAProtocolError) {
  dbtest::Marker* marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForRead), Acad::eOk);
  EXPECT_DEATH(marker->setPosition(AcGePoint3d(5, 5, 5)), "assertWriteEnabled\\(\\): object .* not open for write");
  // The failed call ended the child process alone; here the marker is still open for read and has
  // to be closed.
  marker->close();
}

}  // namespace
