// Database reactors: told synchronously, in order, when written objects are closed.
#include <gtest/gtest.h>

#include "db_test_support.h"

namespace {

// Follows what a database tells its reactors while a marker is appended, changed, erased and
// brought back, and what a reactor may do with the object meanwhile. Notifications are sent when
// an object open for write is closed, so the tests close the marker before they look at the
// reactor. Each reactor is a local declared after its database and is destroyed before it, so it
// has to be removed first.
TEST(DatabaseReactors, AppendModifyEraseAndUneraseAreToldInOrder) {
  AcDbDatabase db;
  dbtest::RecordingReactor reactor;
  db.addReactor(&reactor);
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(1, 1, 0));
  std::string h = id.handle().toString();
  std::string space = db.modelSpaceId().handle().toString();

  dbtest::Marker* marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->setPosition(AcGePoint3d(2, 2, 0));
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForRead), Acad::eOk);
  marker->close();  // a read tells nothing
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->erase();
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite, true), Acad::eOk);
  marker->erase(false);
  marker->close();
  db.removeReactor(&reactor);
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->close();

  // Appending gives the first two entries and the move the third. Erasing and unerasing give two
  // each, the flag's event before the general "modified". The write open after removeReactor()
  // adds nothing.
  std::vector<std::string> expected = {
      "modified " + space, "appended " + h, "modified " + h,  "erased " + h,
      "modified " + h,     "unerased " + h, "modified " + h,
  };
  EXPECT_EQ(reactor.events, expected);
}

// A reactor reads the object it is told about; changing it is refused while it is told.
class ReadingReactor : public AcDbDatabaseReactor {
 public:
  void objectModified(const AcDbDatabase*, const AcDbObject* obj) override {
    AcDbObject* again = nullptr;
    readStatus = acdbOpenObject(again, obj->objectId(), AcDb::kForRead);
    if (again != nullptr) again->close();
    writeStatus = acdbOpenObject(again, obj->objectId(), AcDb::kForWrite);
    if (again != nullptr) again->close();
    position = static_cast<const dbtest::Marker*>(obj)->position();
  }
  // Both start with a status the test doesn't expect, so a reactor that is not called can't pass.
  Acad::ErrorStatus readStatus = Acad::eNotImplementedYet;
  Acad::ErrorStatus writeStatus = Acad::eNotImplementedYet;
  AcGePoint3d position;
};

TEST(DatabaseReactors, TheObjectIsReadableButNotWritableDuringTheNotification) {
  AcDbDatabase db;
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(1, 1, 0));
  ReadingReactor reactor;
  // Added after addMarker(): appending also reports the space as modified, and objectModified()
  // casts what it gets to a Marker.
  db.addReactor(&reactor);
  dbtest::Marker* marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->setPosition(AcGePoint3d(7, 8, 9));
  marker->close();
  EXPECT_EQ(reactor.readStatus, Acad::eOk);
  // The object is open for notify during the call, so a write open meets the same refusal as in
  // the open protocol.
  EXPECT_EQ(reactor.writeStatus, Acad::eWasOpenForNotify);
  EXPECT_EQ(reactor.position, AcGePoint3d(7, 8, 9));
  db.removeReactor(&reactor);
}

}  // namespace
