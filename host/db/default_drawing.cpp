// A new drawing: what every drawing holds before anything is drawn.
#include "db/default_drawing.h"

#include "db/database_store.h"
#include "db/host_check.h"
#include "db/open_protocol.h"

namespace trlvhost {
namespace {

// Adds a new object to the database, owned by owner, and closes it.
template <class T>
AcDbObjectId addClosed(AcDbDatabase& db, T* object, AcDbObjectId owner = AcDbObjectId()) {
  // The owner is set before the object enters the database, while the caller still holds it
  // outside any slot.
  object->setOwnerId(owner);
  AcDbObjectId id;
  hostCheck(db.addAcDbObject(id, object) == Acad::eOk, "new drawing: an object was refused");
  // Adding leaves the object open for write. It has to be closed here, or the later steps could
  // not open the table or dictionary again by its id.
  object->close();
  return id;
}

// Adds a record to the table and closes it; the record is filled by fill first.
template <class Record, class Fill>
AcDbObjectId addRecord(AcDbObjectId tableId, const char* name, Fill fill) {
  auto* record = new Record();
  // Name and properties are set before the record joins the table, so the table receives a
  // finished record.
  record->setName(name);
  fill(*record);
  // The base class pointer lets one template serve all the kinds of symbol table; only the record
  // type varies.
  AcDbSymbolTable* table = nullptr;
  hostCheck(acdbOpenObject(table, tableId, AcDb::kForWrite) == Acad::eOk, "new drawing: table busy");
  AcDbObjectId id;
  hostCheck(table->add(id, record) == Acad::eOk, "new drawing: a record was refused");
  // The record and its table are both closed before returning, so the next addRecord can open the
  // same table for write.
  record->close();
  table->close();
  return id;
}

template <class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, const char* name) {
  return addRecord<Record>(tableId, name, [](Record&) {});
}

void addTables(AcDbDatabase& db, StandardIds& ids) {
  // Handles are given in the order of these calls. In a fresh store the seed is 1, so the block
  // table gets handle 1; reordering the lines would change the handles of new drawings.
  ids.blockTable = addClosed(db, new AcDbBlockTable());
  ids.layerTable = addClosed(db, new AcDbLayerTable());
  ids.linetypeTable = addClosed(db, new AcDbLinetypeTable());
  ids.textStyleTable = addClosed(db, new AcDbTextStyleTable());
  ids.dimStyleTable = addClosed(db, new AcDbDimStyleTable());
  ids.regAppTable = addClosed(db, new AcDbRegAppTable());
  ids.viewportTable = addClosed(db, new AcDbViewportTable());
  ids.viewTable = addClosed(db, new AcDbViewTable());
  ids.ucsTable = addClosed(db, new AcDbUCSTable());
}

void addRecords(StandardIds& ids) {
  // Needs the table ids that addTables filled in, because the records are added by opening those
  // tables.
  addRecord<AcDbLinetypeTableRecord>(ids.linetypeTable, "ByBlock");
  addRecord<AcDbLinetypeTableRecord>(ids.linetypeTable, "ByLayer");
  // Made before layer "0", which stores this id as its linetype.
  AcDbObjectId continuous = addRecord<AcDbLinetypeTableRecord>(
      ids.linetypeTable, "Continuous", [](AcDbLinetypeTableRecord& r) { r.setComments("Solid line"); });
  addRecord<AcDbLayerTableRecord>(ids.layerTable, "0", [&](AcDbLayerTableRecord& r) {
    r.setLinetypeObjectId(continuous);
  });
  addRecord<AcDbTextStyleTableRecord>(ids.textStyleTable, "Standard");
  addRecord<AcDbDimStyleTableRecord>(ids.dimStyleTable, "Standard");
  addRecord<AcDbRegAppTableRecord>(ids.regAppTable, "ACAD");
  addRecord<AcDbViewportTableRecord>(ids.viewportTable, "*Active", [](AcDbViewportTableRecord& r) {
    r.setCenterPoint(AcGePoint2d(210.0, 148.5));
  });
  // These two ids are kept because addNamedObjects ties a layout to each block.
  ids.modelSpace = addRecord<AcDbBlockTableRecord>(ids.blockTable, "*Model_Space");
  ids.paperSpace = addRecord<AcDbBlockTableRecord>(ids.blockTable, "*Paper_Space");
}

AcDbObjectId addDictionary(AcDbDictionary& parent, const char* key) {
  AcDbObjectId id;
  auto* dict = new AcDbDictionary();
  // setAt adds the new dictionary to the parent's database with the parent as owner. The parent
  // must therefore be resident and open for write.
  hostCheck(parent.setAt(key, dict, id) == Acad::eOk, "new drawing: a dictionary was refused");
  dict->close();
  return id;
}

void addLayout(AcDbDictionary& layouts, const char* name, int tabOrder, AcDbObjectId blockId) {
  auto* layout = new AcDbLayout();
  layout->setLayoutName(name);
  layout->setTabOrder(tabOrder);
  // Layout and block refer to each other. The layout can name its block at once, but the block
  // must wait until setAt has given the layout an id.
  layout->setBlockTableRecordId(blockId);
  AcDbObjectId layoutId;
  hostCheck(layouts.setAt(name, layout, layoutId) == Acad::eOk, "new drawing: a layout was refused");
  layout->close();
  AcDbBlockTableRecord* block = nullptr;
  hostCheck(acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk, "new drawing: block busy");
  block->setLayoutId(layoutId);
  block->close();
}

void addNamedObjects(AcDbDatabase& db, StandardIds& ids) {
  // Added and closed first, then opened again by id, because setAt refuses to work on a dictionary
  // that is not in a database.
  ids.namedObjects = addClosed(db, new AcDbDictionary());
  AcDbDictionary* nod = nullptr;
  hostCheck(acdbOpenObject(nod, ids.namedObjects, AcDb::kForWrite) == Acad::eOk, "new drawing: NOD busy");
  addDictionary(*nod, "ACAD_GROUP");
  AcDbObjectId layoutsId = addDictionary(*nod, "ACAD_LAYOUT");
  nod->close();
  AcDbDictionary* layouts = nullptr;
  hostCheck(acdbOpenObject(layouts, layoutsId, AcDb::kForWrite) == Acad::eOk, "new drawing: layouts busy");
  // Tab order 0 goes with model space and 1 with the first paper layout; the block ids come from
  // addRecords.
  addLayout(*layouts, "Model", 0, ids.modelSpace);
  addLayout(*layouts, "Layout1", 1, ids.paperSpace);
  layouts->close();
}

}  // namespace

void buildDefaultDrawing(AcDbDatabase& db) {
  // A reference into the store, so each step sees the ids the earlier ones set. The order is
  // fixed: tables, then records, then the layouts that need the two space blocks.
  StandardIds& ids = db.store().ids;
  addTables(db, ids);
  addRecords(ids);
  addNamedObjects(db, ids);
  setHeaderDefaults(db);
}

}  // namespace trlvhost
