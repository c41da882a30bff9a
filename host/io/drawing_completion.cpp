// Completing a drawing read from a file with the standard objects it lacks.
#include "io/drawing_completion.h"

#include <strings.h>

#include <memory>

#include "db/database_store.h"
#include "db/header_vars.h"
#include "db/open_protocol.h"
#include "io/drawing_walk.h"
#include "io/dxf_tables.h"

namespace trlvhost {
namespace {

constexpr const char* kModelSpace = "*Model_Space";
constexpr const char* kPaperSpace = "*Paper_Space";

IoResult busy(const char* what) {
  return IoResult::failure(Acad::eNotApplicable,
                           std::string("cannot complete the drawing with its standard ") + what);
}

IoResult ensureTables(AcDbDatabase& db) {
  for (const SymbolTableKind& kind : symbolTableKinds()) {
    AcDbObjectId& slot = db.store().ids.*kind.id;
    if (!slot.isNull()) continue;
    auto* table = AcDbObject::cast(kind.tableClass()->create());
    if (db.addAcDbObject(slot, table) != Acad::eOk) {
      delete table;
      return busy(kind.dxfName);
    }
    table->close();
  }
  return IoResult::success();
}

// The record of name in the table, added (as made by make) when the table has none.
template <class Record>
IoResult ensureRecord(AcDbObjectId tableId, const char* name, AcDbObjectId* id = nullptr,
                      void (*fill)(Record&) = nullptr) {
  AcDbSymbolTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return busy(name);
  AcDbObjectId found;
  if (table->getAt(name, found) != Acad::eOk) {
    auto record = std::make_unique<Record>();
    record->setName(name);
    if (fill != nullptr) fill(*record);
    if (table->add(found, record.get()) != Acad::eOk) {
      table->close();
      return busy(name);
    }
    record.release()->close();
  }
  table->close();
  if (id != nullptr) *id = found;
  return IoResult::success();
}

IoResult ensureRecords(AcDbDatabase& db) {
  StandardIds& ids = db.store().ids;
  IoResult result = ensureRecord<AcDbLinetypeTableRecord>(ids.linetypeTable, "ByBlock");
  if (result.ok()) result = ensureRecord<AcDbLinetypeTableRecord>(ids.linetypeTable, "ByLayer");
  if (result.ok()) {
    result = ensureRecord<AcDbLinetypeTableRecord>(
        ids.linetypeTable, "Continuous", nullptr,
        [](AcDbLinetypeTableRecord& r) { r.setComments("Solid line"); });
  }
  if (result.ok()) result = ensureRecord<AcDbLayerTableRecord>(ids.layerTable, "0");
  if (result.ok()) result = ensureRecord<AcDbTextStyleTableRecord>(ids.textStyleTable, "Standard");
  if (result.ok()) result = ensureRecord<AcDbDimStyleTableRecord>(ids.dimStyleTable, "Standard");
  if (result.ok()) result = ensureRecord<AcDbRegAppTableRecord>(ids.regAppTable, "ACAD");
  if (result.ok()) result = ensureRecord<AcDbViewportTableRecord>(ids.viewportTable, "*Active");
  if (result.ok()) result = ensureRecord<AcDbBlockTableRecord>(ids.blockTable, kModelSpace, &ids.modelSpace);
  if (result.ok()) result = ensureRecord<AcDbBlockTableRecord>(ids.blockTable, kPaperSpace, &ids.paperSpace);
  return result;
}

// The entry key of parent, made as a new dictionary when missing.
IoResult ensureDictionary(AcDbObjectId parentId, const char* key, AcDbObjectId& id) {
  AcDbDictionary* parent = nullptr;
  if (acdbOpenObject(parent, parentId, AcDb::kForWrite) != Acad::eOk) return busy(key);
  if (parent->getAt(key, id) != Acad::eOk) {
    auto* dict = new AcDbDictionary();
    if (parent->setAt(key, dict, id) != Acad::eOk) {
      delete dict;
      parent->close();
      return busy(key);
    }
    dict->close();
  }
  parent->close();
  return IoResult::success();
}

// A layout for a layout block that has none (files from before layouts existed).
IoResult ensureLayout(AcDbObjectId layoutsId, const char* name, int tabOrder, AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return busy(name);
  AcDbObjectId layoutId = block->getLayoutId();
  AcDbObject* existing = nullptr;
  if (!layoutId.isNull() && acdbOpenObject(existing, layoutId, AcDb::kForRead) == Acad::eOk) {
    existing->close();
    block->close();
    return IoResult::success();
  }
  AcDbDictionary* layouts = nullptr;
  if (acdbOpenObject(layouts, layoutsId, AcDb::kForWrite) != Acad::eOk) {
    block->close();
    return busy("ACAD_LAYOUT");
  }
  auto* layout = new AcDbLayout();
  std::string key = name;
  for (int n = 1; layouts->has(key.c_str()); ++n) key = std::string(name) + std::to_string(n);
  layout->setLayoutName(key.c_str());
  layout->setTabOrder(tabOrder);
  layout->setBlockTableRecordId(blockId);
  Acad::ErrorStatus es = layouts->setAt(key.c_str(), layout, layoutId);
  layouts->close();
  if (es != Acad::eOk) {
    delete layout;
    block->close();
    return busy(name);
  }
  layout->close();
  block->setLayoutId(layoutId);
  block->close();
  return IoResult::success();
}

IoResult ensureNamedObjects(AcDbDatabase& db) {
  StandardIds& ids = db.store().ids;
  if (ids.namedObjects.isNull()) {
    auto* nod = new AcDbDictionary();
    if (db.addAcDbObject(ids.namedObjects, nod) != Acad::eOk) {
      delete nod;
      return busy("the named objects dictionary");
    }
    nod->close();
  }
  AcDbObjectId groups, layouts;
  IoResult result = ensureDictionary(ids.namedObjects, "ACAD_GROUP", groups);
  if (result.ok()) result = ensureDictionary(ids.namedObjects, "ACAD_LAYOUT", layouts);
  if (result.ok()) result = ensureLayout(layouts, "Model", 0, ids.modelSpace);
  if (result.ok()) result = ensureLayout(layouts, "Layout1", 1, ids.paperSpace);
  return result;
}

bool holdsObject(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead, true) != Acad::eOk) return false;
  obj->close();
  return true;
}

// What the objects read lack, found in one look at each object (erased ones too).
struct Mends {
  AcDbObjectIdArray dictionaries;
  // R12 made a layer for any name an entity gave; such layers are made here.
  std::vector<std::string> missingLayers;
};

// The slots are walked in place: a list of every id would be the largest thing the read
// makes once the drawing is whole.
Mends mendsOf(AcDbDatabase& db) {
  Mends mends;
  db.store().slots.forEach([&](ObjectSlot* slot) {
    const AcDbObject* obj = slot->object.get();  // its class only: read below when an entity
    if (obj == nullptr) return;
    AcDbObjectId id(slot);
    // The class is asked once: most objects of a large drawing are met here the first time
    // since they were read.
    const AcRxClass* cls = obj->isA();
    if (cls->isDerivedFrom(AcDbDictionary::desc())) mends.dictionaries.push_back(id);
    if (!cls->isDerivedFrom(AcDbEntity::desc())) return;
    ReadAccess access(id);
    const auto* entity = static_cast<const AcDbEntity*>(access.object());
    if (entity != nullptr && entity->layerId().isNull()) mends.missingLayers.emplace_back(entity->layer());
  });
  return mends;
}

// Entries naming objects that were not read (their type was skipped) are taken out.
IoResult dropDanglingEntries(const AcDbObjectIdArray& dictionaries) {
  for (AcDbObjectId id : dictionaries) {
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    std::vector<std::string> dangling;
    for (const AcDbDictionary::Entry& entry : dict->entries()) {
      if (entry.id.isNull() || !holdsObject(entry.id)) dangling.push_back(entry.key);
    }
    for (const std::string& key : dangling) dict->remove(key.c_str());
    dict->close();
  }
  return IoResult::success();
}

IoResult ensureEntityLayers(AcDbDatabase& db, const std::vector<std::string>& missing) {
  for (const std::string& name : missing) {
    IoResult result = ensureRecord<AcDbLayerTableRecord>(db.layerTableId(), name.c_str());
    if (!result.ok()) return result;
  }
  return IoResult::success();
}

}  // namespace

IoResult completeDrawing(AcDbDatabase& db) {
  IoResult result = ensureTables(db);
  if (result.ok()) result = ensureRecords(db);
  if (result.ok()) result = ensureNamedObjects(db);
  if (!result.ok()) return result;
  const Mends mends = mendsOf(db);
  result = dropDanglingEntries(mends.dictionaries);
  if (result.ok()) result = ensureEntityLayers(db, mends.missingLayers);
  if (result.ok()) setHeaderDefaults(db);
  return result;
}

}  // namespace trlvhost
