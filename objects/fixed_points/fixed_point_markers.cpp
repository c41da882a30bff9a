// FIXEDPON and FIXEDPOFF: the markers of the objects' fixed points drawn into and erased from
// the objects' blocks, with the drawing variable that remembers whether they are shown.
#include <strings.h>

#include <memory>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/quiet_command.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/working_database.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "objects/draw/draw_block.h"
#include "objects/fixed_points/fixed_point_marker.h"
#include "objects/object_catalogue.h"
#include "objects/object_selection.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr int kMarkerSideVar = 256;   // SET_DIMQPFISSO
constexpr int kMarkersShownVar = 261;  // SET_PFISSOATTIVO

// Every block reference that carries object parameters; false when there is none.
bool selectAllObjects(EntityList& objects) {
  ResbufPtr filter(acutBuildList(-4, "<and", -3, 1001, xdata::kParameters, RTDXF0, "INSERT", -4,
                                 "and>", 0));
  ads_name set;
  if (acedSSGet("X", nullptr, nullptr, filter.get(), set) != RTNORM) return false;
  objects = takeSelection(set);
  return !objects.empty();
}

// The block the reference shows, opened for write; null when it cannot be read or opened.
AcDbBlockTableRecord* openObjectBlock(AcDbBlockTable* table, const ads_name reference) {
  ResbufPtr data = getAppXData(reference, xdata::kParameters);
  resbuf* name = data ? findGroup(data.get(), 2) : nullptr;
  if (name == nullptr || name->resval.rstring == nullptr) return nullptr;
  AcDbBlockTableRecord* block = nullptr;
  if (table->getAt(name->resval.rstring, block, AcDb::kForWrite) != Acad::eOk) return nullptr;
  return block;
}

void eraseMarkerLines(AcDbBlockTableRecord* block) {
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (block->newIterator(raw, true, true) != Acad::eOk) return;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    if (AcDbLine::cast(entity) != nullptr && strcasecmp(entity->layer(), kFixedPointLayer) == 0 &&
        entity->upgradeOpen() == Acad::eOk) {
      // A marker line that refuses to go stays; the others go all the same.
      (void)entity->erase();
    }
    entity->close();
  }
}

void appendMarker(AcDbBlockTableRecord* block, const Point3& fixed, double side,
                  const std::string& layer) {
  for (const auto& [from, to] : fixedPointMarkerLines(fixed.x, fixed.y, side)) {
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(from.x, from.y, from.z),
                                           AcGePoint3d(to.x, to.y, to.z));
    line->setDatabaseDefaults(workingDatabase());
    // The layer was made just before; the table check below guarantees it exists.
    (void)line->setLayer(layer.c_str());
    if (block->appendAcDbEntity(line.get()) == Acad::eOk) line.release()->close();
  }
}

// The marker layer made from its catalogue key; false when the layer table lacks it after.
bool makeMarkerLayer(std::string& layer) {
  const PXR_LAYERC catalogue = loadObjectCatalogue();
  layer = kFixedPointLayer;
  makeCatalogueLayer(layer, catalogue, false, 0.0, false, nullptr);
  AcDbLayerTable* layers = nullptr;
  if (workingDatabase()->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return false;
  const bool found = layers->has(layer.c_str());
  layers->close();
  return found;
}

// Opens the block table for read, hands each object's block to visit and closes it all;
// false when the table cannot be opened.
template <class Visit>
bool forEachObjectBlock(const EntityList& objects, Visit visit) {
  AcDbBlockTable* table = nullptr;
  if (workingDatabase()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  for (const EntityRef& object : objects) {
    AcDbBlockTableRecord* block = openObjectBlock(table, object.name);
    if (block == nullptr) continue;
    visit(object.name, block);
    block->close();
  }
  table->close();
  return true;
}

}  // namespace

void cmd_FIXEDPOFF() {
  EntityList objects;
  if (!selectAllObjects(objects)) return;
  if (!forEachObjectBlock(objects, [](const ads_name, AcDbBlockTableRecord* block) {
        eraseMarkerLines(block);
      })) {
    return;
  }
  regenQuietly();
  setSetupInt(kMarkersShownVar, 0);
}

void cmd_FIXEDPON() {
  double side = 0.0;
  getSetupReal(kMarkerSideVar, side);
  EntityList objects;
  if (!selectAllObjects(objects)) return;
  std::string layer;
  if (!makeMarkerLayer(layer)) return;
  if (!forEachObjectBlock(objects, [&](const ads_name reference, AcDbBlockTableRecord* block) {
        XdataReader reader(reference, xdata::kParameters);
        StoredObjectHead head;
        if (reader.found() && readObjectHead(reader, head)) {
          appendMarker(block, head.fixedPoint, side, layer);
        }
      })) {
    return;
  }
  regenQuietly();
  setSetupInt(kMarkersShownVar, 1);
}

}  // namespace trlv
