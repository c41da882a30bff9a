// Test helpers of the database tests.
#include "db_test_support.h"

#include <gtest/gtest.h>

#include "rx/host_class.h"

namespace dbtest {

// Supplies a minimal entity, a recording reactor and helpers that fill a database for the tests.
// Marker holds a single point and files it after the common entity data. The helpers create an
// object, hand it to its container and close both, so a test can open the returned id in any mode.
TRLV_HOST_CONCRETE_CLASS(Marker, AcDbEntity, "TRLVTEST_MARKER")

Acad::ErrorStatus Marker::getGeomExtents(AcDbExtents& extents) const {
  // Both corners are the position, so a marker at (1, 2, 3) adds exactly that point to the
  // extents.
  extents = AcDbExtents(m_position, m_position);
  return Acad::eOk;
}

Acad::ErrorStatus Marker::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, "TrlvTestMarker");
  return filer->writePoint3d(10, m_position);
}

Acad::ErrorStatus Marker::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  filer->atSubclassData("TrlvTestMarker");
  resbuf rb;
  // Reads to the end of the data and passes over groups other than 10, so nothing filed after the
  // marker's fields would be left for another reader.
  while ((es = filer->readItem(&rb)) == Acad::eOk) {
    if (rb.restype == 10) m_position = AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  }
  return es == Acad::eEndOfFile ? Acad::eOk : es;
}

void RecordingReactor::objectAppended(const AcDbDatabase*, const AcDbObject* obj) {
  // Events are kept as text in the order they arrive, such as "appended " and the handle, so a
  // test can compare the whole sequence.
  events.push_back("appended " + obj->getDbHandle().toString());
}

void RecordingReactor::objectModified(const AcDbDatabase*, const AcDbObject* obj) {
  events.push_back("modified " + obj->getDbHandle().toString());
}

void RecordingReactor::objectErased(const AcDbDatabase*, const AcDbObject* obj, bool erased) {
  // The flag separates the two directions: true for an erase, false for its reversal.
  events.push_back(std::string(erased ? "erased " : "unerased ") + obj->getDbHandle().toString());
}

AcDbObjectId addMarker(AcDbDatabase& db, const AcGePoint3d& p, const char* layer) {
  auto* marker = new Marker();
  marker->setPosition(p);
  EXPECT_EQ(marker->setLayer(layer), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  // The block takes over the marker here, so it is closed and not deleted.
  EXPECT_EQ(space->appendAcDbEntity(id, marker), Acad::eOk);
  space->close();
  marker->close();
  return id;
}

void registerApp(AcDbDatabase& db, const char* name) {
  AcDbRegAppTable* table = nullptr;
  ASSERT_EQ(db.getRegAppTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbRegAppTableRecord();
  // The name is set before add, which checks it and looks for duplicates.
  ASSERT_EQ(record->setName(name), Acad::eOk);
  ASSERT_EQ(table->add(record), Acad::eOk);
  record->close();
  table->close();
}

AcDbObjectId addLayer(AcDbDatabase& db, const char* name) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLayerTableRecord();
  EXPECT_EQ(record->setName(name), Acad::eOk);
  AcDbObjectId id;
  // Adding a name that a live layer already has fails this check, whatever its case.
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

}  // namespace dbtest
