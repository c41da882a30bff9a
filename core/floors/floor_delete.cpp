// Removing a floor with its layers.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/floors/exact_layer_selection.h"
#include "core/floors/floor_layer_match.h"
#include "core/floors/floor_table.h"
#include "core/floors/layer_walk.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/working_database.h"
#include "uiapi.h"

namespace trlv {
namespace {

// Deletes a floor in a fixed order: first the entities on its layers, then its table entry, then
// the unused anonymous blocks, and last its floor layers, because a layer can be purged only once
// nothing refers to it. Both purges let the database reduce a list of ids to the unreferenced ones
// and pass the rest to one erasing helper, which skips an object it cannot open.
void eraseObjects(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
    // The host purged these: nothing uses them, and their erase cannot be refused.
    (void)object->erase();
    object->close();
  }
}

void purgeAnonymousBlocks(AcDbDatabase* db) {
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbSymbolTableIterator* raw = nullptr;
  Acad::ErrorStatus es = table->newIterator(raw);
  // Owned before the status is tested, so the iterator is freed on the early return too.
  std::unique_ptr<AcDbSymbolTableIterator> it(raw);
  table->close();
  if (es != Acad::eOk) return;
  AcDbObjectIdArray anonymous;
  for (; !it->done(); it->step()) {
    AcDbBlockTableRecord* block = nullptr;
    if (it->getRecord(block, AcDb::kForRead) != Acad::eOk) continue;
    if (block->isAnonymous()) anonymous.push_back(block->objectId());
    block->close();
  }
  if (db->purge(anonymous) == Acad::eOk) eraseObjects(anonymous);
}

// Erases the floor layers that nothing uses any more and reports the others.
void purgeFloorLayers(AcDbDatabase* db, double elevation) {
  // Filled together: names[i] belongs to collected[i], which the report below relies on.
  AcDbObjectIdArray collected;
  std::vector<std::string> names;
  forEachLayer(AcDb::kForRead, [&](AcDbLayerTableRecord& layer) {
    if (!isFloorLayerAt(layer.name(), elevation)) return;
    collected.push_back(layer.objectId());
    names.push_back(layer.name());
  });
  // purge removes the ids still in use from its argument, so it gets a copy; a layer in collected
  // but no longer in purgeable is one to report.
  AcDbObjectIdArray purgeable = collected;
  if (db->purge(purgeable) != Acad::eOk) return;
  for (std::size_t i = 0; i < collected.size(); ++i) {
    if (std::find(purgeable.begin(), purgeable.end(), collected[i]) != purgeable.end()) continue;
    std::string text = "I cannot delete the layer " + names[i] +
                       ", erase or modify the connected object";
    // A box with one button has one answer.
    (void)AfxMessageBox(text.c_str(), MB_OK);
  }
  eraseObjects(purgeable);
}

}  // namespace

void TRLV_PIANI::deleteFloor(double elevation) {
  assertWriteEnabled();
  AcDbDatabase* db = workingDatabase();
  auto floor = std::find_if(m_floors.begin(), m_floors.end(), [&](const PX_PIANO& f) {
    return f.elevation == elevation;  // exact on purpose: floors are told apart so
  });
  if (db == nullptr || floor == m_floors.end()) return;
  StringArray layers;
  getLayerNames(layers);
  for (const std::string& name : layers) {
    double listedAt = 0.0;
    int count = 0;
    // The count is negative when only hidden floors list the layer, hence the absolute value: -1
    // means this floor alone lists it, -2 that another listing exists and the objects stay.
    bool alone = floor->hasLayer(name) && (!findFloorOfLayer(name, listedAt, count) ||
                                           std::abs(count) <= 1);
    if (alone || isProgramFloorLayerAt(name, elevation))
      eraseOnExactLayer(name);
  }
  // Only after the loop, which still reads the floor through this iterator; erasing invalidates
  // it.
  m_floors.erase(floor);
  purgeAnonymousBlocks(db);
  purgeFloorLayers(db, elevation);
}

}  // namespace trlv
