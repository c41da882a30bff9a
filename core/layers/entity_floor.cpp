// Floors of entities and of stair blocks.
#include "core/layers/entity_floor.h"

#include <memory>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/working_database.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/floor_layer_names.h"
#include "dbapi.h"

namespace trlv {
namespace {

// The block of the name, open in mode, or null; the caller closes it.
AcDbBlockTableRecord* openBlock(const char* name, AcDb::OpenMode mode) {
  AcDbDatabase* db = workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecord* block = nullptr;
  if (table->getAt(name, block, mode) != Acad::eOk) block = nullptr;
  table->close();
  return block;
}

// The base of a floor layer name: without the prefix "TRLV" and the floor suffix.
std::string floorBase(const std::string& layer) {
  std::string base;
  if (layerBaseName(layer, base)) return base;
  return layer.substr(0, layer.rfind('$'));
}

// Visits the block's entities open in mode, in order, until visit answers false.
template <class Visit>
void forEachEntity(AcDbBlockTableRecord* block, AcDb::OpenMode mode, Visit visit) {
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (block->newIterator(raw) != Acad::eOk) return;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, mode) != Acad::eOk) continue;
    bool more = visit(entity);
    entity->close();
    if (!more) return;
  }
}

void moveToFloor(AcDbEntity* entity, const PXR_LAYERC& catalogue, double shift) {
  double floor = 0.0;
  std::string layer = entity->layer();
  if (!layerFloorElevation(layer, floor)) return;
  std::string target = floorBase(layer);
  makeCatalogueLayer(target, catalogue, true, floor + shift, false, nullptr);
  // A layer that could not be made leaves the entity where it was.
  (void)entity->setLayer(target.c_str());
}

}  // namespace

bool stairBlockFloor(const ads_name entity, double& elevation, bool move, double newElevation) {
  ResbufPtr data = getAppXData(entity, xdata::kStair);
  if (!data) return false;
  resbuf* name = findGroup(data.get(), 2);
  if (name == nullptr || name->resval.rstring == nullptr) return false;
  PXR_LAYERC catalogue;
  // A missing catalogue makes the layers with the defaults.
  (void)catalogue.load(kLayerCatalogueFile);
  AcDbBlockTableRecord* block = openBlock(name->resval.rstring, move ? AcDb::kForWrite : AcDb::kForRead);
  if (block == nullptr) return false;
  if (move) {
    double shift = newElevation - elevation;
    forEachEntity(block, AcDb::kForWrite, [&](AcDbEntity* part) {
      moveToFloor(part, catalogue, shift);
      return true;
    });
  } else {
    elevation = 0.0;
    forEachEntity(block, AcDb::kForRead, [&](AcDbEntity* part) {
      return !layerFloorElevation(part->layer(), elevation);
    });
  }
  block->close();
  return true;
}

bool entityFloorElevation(const ads_name entity, double& elevation, std::string* suffix,
                          bool stairAware) {
  elevation = 0.0;
  if (stairAware && getAppXData(entity, xdata::kStair)) {
    if (suffix != nullptr) suffix->clear();
    // A stair whose block gives no floor lies on floor 0.
    (void)stairBlockFloor(entity, elevation, false, 0.0);
    return true;
  }
  ResbufPtr data(acdbEntGet(entity));
  if (!data) return false;
  resbuf* layer = findGroup(data.get(), 8);
  if (layer == nullptr || layer->resval.rstring == nullptr) return false;
  return layerFloorElevation(layer->resval.rstring, elevation, suffix);
}

}  // namespace trlv
