// Objects through both filers: a module-style record with its own DWG and DXF layout, an
// entity with extended data through the result-buffer filer, and a restore from a snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "rx/host_class.h"
#include "db_test_support.h"

namespace {

// A record shaped like the module's list records: version, count, texts (DWG); a subclass
// marker, 170 count and 300 texts (DXF).
class ListRecord : public AcDbObject {
  // Declares the class members that desc and isA below define by hand, in place of the host's
  // macros.
  ACRX_DECLARE_MEMBERS(ListRecord);

  // Gives the object as an AcRxObject, so a caller that needs the items casts it back to
  // ListRecord.
  static AcRxObject* create() { return new ListRecord(); }

  // DWG data carries no group codes, so the order of the writes is the format. For two items "A"
  // and "B" it is the base fields, 7, 2, "A", "B".
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(7);
    filer->writeInt16(static_cast<std::int16_t>(items.size()));
    for (const std::string& item : items) filer->writeString(item);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    std::int16_t version = 0, count = 0;
    filer->readInt16(&version);
    filer->readInt16(&count);
    items.clear();
    // The status is tested on every turn, so a stream that ends early stops the loop instead of
    // adding empty texts up to the count.
    for (int i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      std::string item;
      filer->readString(&item);
      items.push_back(item);
    }
    return filer->filerStatus();
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(100, "TRLVTEST_LIST");
    filer->writeInt16(170, static_cast<std::int16_t>(items.size()));
    for (const std::string& item : items) filer->writeString(300, item);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    // The marker is required here: without it the reader leaves with the items unchanged. The
    // symbol tables treat theirs as optional.
    if (es != Acad::eOk || !filer->atSubclassData("TRLVTEST_LIST")) return filer->filerStatus();
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk || rb.restype != 170) return filer->filerStatus();
    items.clear();
    for (int i = 0; i < rb.resval.rint; ++i) {
      resbuf item;
      // A group other than 300 ends the list even if 170 promised more, so the text pointer is
      // used only for a group that holds a text.
      if (filer->readItem(&item) != Acad::eOk || item.restype != 300) break;
      items.push_back(item.resval.rstring);
    }
    return filer->filerStatus();
  }

  std::vector<std::string> items;
};

// Registered the way a module's class is: a pseudo-constructor and a DXF name of its own.
AcRxClass* ListRecord::desc() {
  // The local static makes the registration happen once, at the first call; later calls return the
  // same descriptor, which is what isA compares by.
  static AcRxClass* descriptor = trlvhost::registerHostClass(
      "TRLVTEST_LIST", AcDbObject::desc(), "TRLVTEST_LIST", &ListRecord::create);
  return descriptor;
}
AcRxClass* ListRecord::isA() const { return desc(); }

class Filing : public ::testing::Test {
 protected:
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns an id.
  AcDbObjectId addRecord(std::vector<std::string> items) {
    auto* record = new ListRecord();
    record->items = std::move(items);
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    // From here the database owns the record, so it is closed and not deleted. The dictionary also
    // becomes its owner, which the DWG test checks on the copy.
    EXPECT_EQ(nod->setAt("TRLVTEST_LIST", record, id), Acad::eOk);
    record->close();
    nod->close();
    return id;
  }
  // A fixture is built anew for each test, so handles and records do not carry over between them.
  AcDbDatabase db;
};

TEST_F(Filing, AModuleRecordMadeByItsClassRoundTripsThroughTheDwgFiler) {
  // The empty last text shows that a string of length zero is kept and still counts as an item.
  AcDbObjectId id = addRecord({"C:/lib", "D:/objects", ""});
  trlvhost::MemoryDwgFiler filer(&db, AcDb::kFileFiler);
  ListRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(record->dwgOut(&filer), Acad::eOk);
  record->close();

  // Made through the class descriptor, the way an object is made when only its class is known.
  auto* copy = static_cast<ListRecord*>(ListRecord::desc()->create());
  // Writing left the filer at its end, so reading has to start over.
  filer.rewind();
  ASSERT_EQ(copy->dwgIn(&filer), Acad::eOk);
  EXPECT_EQ(copy->items, (std::vector<std::string>{"C:/lib", "D:/objects", ""}));
  // The copy was never put into a dictionary; its owner can only have come from the filed base
  // data.
  EXPECT_EQ(copy->ownerId(), db.namedObjectsDictionaryId());
  copy->close();  // not in a database: deleted
}

TEST_F(Filing, AModuleRecordRoundTripsThroughTheResbufDxfFiler) {
  AcDbObjectId id = addRecord({"2DWALLS", "MURI"});
  trlvhost::ResbufDxfWriter writer(&db);
  ListRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(record->dxfOut(&writer), Acad::eOk);
  record->close();
  const resbuf* groups = writer.list();
  ASSERT_NE(groups, nullptr);
  // The object's handle leads the list as group 5, in text form, and must parse back to the handle
  // of the id.
  EXPECT_EQ(groups->restype, 5);
  EXPECT_EQ(AcDbHandle(groups->resval.rstring), id.handle());

  auto* copy = static_cast<ListRecord*>(ListRecord::desc()->create());
  trlvhost::ResbufDxfReader reader(groups, &db);
  ASSERT_EQ(copy->dxfIn(&reader), Acad::eOk);
  EXPECT_EQ(copy->items, (std::vector<std::string>{"2DWALLS", "MURI"}));
  copy->close();
}

TEST_F(Filing, AnEntityWithExtendedDataRoundTripsThroughAList) {
  // Extended data is kept under a registered application name, so the registration comes before
  // setXData.
  dbtest::registerApp(db, "TRLV5$_$VFALDA-");
  AcDbObjectId layer = dbtest::addLayer(db, "ROOF");
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(1, 2, 3), "ROOF");
  dbtest::Marker* marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  // A list of extended data opens with 1001 and the application name; the 1040 after it holds a
  // real. The test's own pointer still owns the list after setXData.
  ResbufPtr xdata(acutNewRb(1001));
  xdata->resval.rstring = acutNewString("TRLV5$_$VFALDA-");
  xdata->rbnext = acutNewRb(1040);
  xdata->rbnext->resval.rreal = 30.0;
  ASSERT_EQ(marker->setXData(xdata.get()), Acad::eOk);
  marker->setColorIndex(3);
  marker->close();

  trlvhost::ResbufDxfWriter writer(&db);
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(marker->dxfOut(&writer), Acad::eOk);
  marker->close();

  auto* copy = new dbtest::Marker();
  trlvhost::ResbufDxfReader reader(writer.list(), &db);
  ASSERT_EQ(copy->dxfIn(&reader), Acad::eOk);
  EXPECT_EQ(copy->position(), AcGePoint3d(1, 2, 3));
  // The copy is not in a database yet, but it already answers with the layer's name.
  EXPECT_STREQ(copy->layer(), "ROOF");
  EXPECT_EQ(copy->colorIndex(), 3);
  ResbufPtr back(copy->xData("TRLV5$_$VFALDA-"));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->rbnext, nullptr);
  EXPECT_EQ(back->rbnext->resval.rreal, 30.0);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // Once the copy is appended, its layer name must lead to the record of "ROOF" in this database,
  // which layerId then shows.
  ASSERT_EQ(space->appendAcDbEntity(copy), Acad::eOk);
  EXPECT_EQ(copy->layerId(), layer);
  space->close();
  copy->close();
}

TEST_F(Filing, ASnapshotRestoresAnObjectInPlace) {
  dbtest::registerApp(db, "APP");
  AcDbObjectId id = dbtest::addMarker(db, AcGePoint3d(1, 1, 0));
  trlvhost::MemoryDwgFiler snapshot(&db);
  dbtest::Marker* marker = nullptr;
  // The snapshot needs read access only; the restore below changes the object and so opens it for
  // write.
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(marker->dwgOut(&snapshot), Acad::eOk);
  marker->close();

  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  // Position, colour and extended data are all changed, so the restore has to replace two values
  // and remove one that did not exist when the snapshot was taken.
  marker->setPosition(AcGePoint3d(9, 9, 9));
  marker->setColorIndex(1);
  ResbufPtr xdata(acutNewRb(1001));
  xdata->resval.rstring = acutNewString("APP");
  xdata->rbnext = acutNewRb(1070);
  ASSERT_EQ(marker->setXData(xdata.get()), Acad::eOk);
  snapshot.rewind();
  ASSERT_EQ(marker->dwgIn(&snapshot), Acad::eOk);
  EXPECT_EQ(marker->position(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(marker->colorIndex(), AcDb::kColorByLayer);
  // Null means that no extended data is left: restoring clears what the snapshot lacks and does
  // not merge.
  EXPECT_EQ(ResbufPtr(marker->xData()), nullptr);
  EXPECT_EQ(marker->ownerId(), db.modelSpaceId());
  marker->close();
}

TEST_F(Filing, TablesAndBlocksKeepTheirContentInDwgData) {
  // Files and copies carry every member; undo snapshots only a length (see the undo tests).
  AcDbObjectId entity = dbtest::addMarker(db, AcGePoint3d(0, 0, 0));
  dbtest::addLayer(db, "WALLS");
  // Two filer types and two objects make four rounds; the trace names the handle and type of the
  // round that fails.
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler}) {
    for (AcDbObjectId id : {db.layerTableId(), db.modelSpaceId()}) {
      SCOPED_TRACE(id.handle().toString() + " filer " + std::to_string(type));
      trlvhost::MemoryDwgFiler snapshot(&db, type);
      AcDbObject* obj = nullptr;
      ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
      ASSERT_EQ(obj->dwgOut(&snapshot), Acad::eOk);
      obj->close();
      // The copy never joins the database, so the test owns it and the unique_ptr deletes it.
      std::unique_ptr<AcDbObject> copy(static_cast<AcDbObject*>(obj->isA()->create()));
      snapshot.rewind();
      ASSERT_EQ(copy->dwgIn(&snapshot), Acad::eOk);
      // cast gives null for any other class, so each round runs the check that fits its object.
      if (auto* table = AcDbLayerTable::cast(copy.get())) {
        // The two records are the standard layer "0" and "WALLS".
        EXPECT_EQ(table->recordIds().size(), 2u);
      }
      if (auto* block = AcDbBlockTableRecord::cast(copy.get())) {
        EXPECT_EQ(block->entityIds(), AcDbObjectIdArray{entity});
        EXPECT_EQ(block->name(), "*Model_Space");
      }
    }
  }
}

}  // namespace
