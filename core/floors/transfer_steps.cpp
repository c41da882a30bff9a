// One object, one stair moved or copied to another floor.
#include "core/floors/transfer_steps.h"

#include <strings.h>

#include <string>

#include "core/floors/entity_copy.h"
#include "core/floors/exact_layer_selection.h"
#include "core/floors/stair_blocks.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/status_line.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/catalogue_layer.h"
#include "core/layers/entity_floor.h"
#include "core/layers/floor_layer_names.h"
#include "core/records/setup_record.h"
#include "dbapi.h"
#include "edapi.h"

namespace trlv {
namespace {

// The stair's start and arrival elevations: items 15 and 16 of its data, the application
// name being item 1.
constexpr std::size_t kStartElevationItem = 15;
constexpr std::size_t kArrivalElevationItem = 16;

AcGeMatrix3d lift(double shift) { return AcGeMatrix3d::translation(AcGeVector3d(0, 0, shift)); }

std::string layerOf(const EntityRef& entity) {
  ResbufPtr data(acdbEntGet(entity.data()));
  resbuf* layer = data ? findGroup(data.get(), 8) : nullptr;
  return layer != nullptr && layer->resval.rstring != nullptr ? layer->resval.rstring : "";
}

// Always false: the entity was not transferred.
bool reportUnchanged(const EntityRef& entity) {
  acutPrintf("\nAn object on layer %s cannot be changed: it stays where it is",
             layerOf(entity).c_str());
  return false;
}

AcDbEntity* openForWrite(const EntityRef& entity) {
  AcDbObjectId id;
  AcDbEntity* open = nullptr;
  if (acdbGetObjectId(id, entity.data()) != Acad::eOk) return nullptr;
  if (acdbOpenObject(open, id, AcDb::kForWrite) != Acad::eOk) return nullptr;
  return open;
}

bool isWritable(const EntityRef& entity) {
  AcDbEntity* open = openForWrite(entity);
  if (open == nullptr) return false;
  open->close();
  return true;
}

// Puts the entity on the layer (when given) and raises it, both or neither.
bool relayerAndLift(const EntityRef& entity, const char* layer, double shift) {
  AcDbEntity* open = openForWrite(entity);
  if (open == nullptr) return false;
  std::string old = open->layer();
  bool done = layer == nullptr || open->setLayer(layer) == Acad::eOk;
  if (done && open->transformBy(lift(shift)) != Acad::eOk) {
    done = false;
    // The old layer exists: putting it back cannot fail.
    if (layer != nullptr) (void)open->setLayer(old.c_str());
  }
  open->close();
  return done;
}

bool isComplexParent(const EntityRef& entity) {
  ResbufPtr data(acdbEntGet(entity.data()));
  if (!data) return false;
  resbuf* type = findGroup(data.get(), 0);
  resbuf* follows = findGroup(data.get(), 66);
  if (type == nullptr || type->resval.rstring == nullptr) return false;
  if (strcasecmp(type->resval.rstring, "POLYLINE") == 0) return true;
  return strcasecmp(type->resval.rstring, "INSERT") == 0 && follows != nullptr &&
         follows->resval.rint != 0;
}

// The vertices and attributes on the parent's old layer follow it to the new one.
void relayerSubEntities(const EntityRef& parent, const std::string& oldLayer,
                        const std::string& newLayer) {
  if (!isComplexParent(parent)) return;
  EntityRef current = parent;
  EntityRef next{};
  while (acdbEntNext(current.data(), next.data()) == RTNORM) {
    AcDbEntity* part = openForWrite(next);
    if (part == nullptr) break;
    bool end = strcasecmp(part->isA()->name(), "AcDbSequenceEnd") == 0;
    if (strcasecmp(part->layer(), oldLayer.c_str()) == 0) {
      // The layer was just made for the parent: it exists.
      (void)part->setLayer(newLayer.c_str());
    }
    part->close();
    if (end) return;
    current = next;
  }
}

// A program floor layer (as the stair's own) goes with the stair: the layer of the same base
// on its floor raised by shift, made from the catalogue. Empty for any other layer.
std::string layerOnShiftedFloor(const std::string& layer, double shift,
                                const PXR_LAYERC& catalogue) {
  std::string base;
  double floor = 0.0;
  if (!layerBaseName(layer, base) || !layerFloorElevation(layer, floor)) return "";
  makeCatalogueLayer(base, catalogue, true, floor + shift, true, nullptr);
  return base;
}

void eraseCopy(const ads_name copy) {
  // The copy was just made as a main entity: its erase cannot be refused.
  (void)acdbEntDel(copy);
}

// The stair's start and arrival elevations raised by shift; data with fewer items stays.
void raiseStoredElevations(resbuf* data, double shift) {
  resbuf* app = findXDataApp(data, xdata::kStair);
  std::vector<resbuf*> items;
  for (resbuf* node = app; node != nullptr && (node == app || node->restype != 1001);
       node = node->rbnext)
    items.push_back(node);
  if (items.size() < kArrivalElevationItem) return;
  for (std::size_t item : {kStartElevationItem, kArrivalElevationItem}) {
    resbuf* value = items[item - 1];
    if (acdbGroupCodeToType(value->restype) == RTREAL) value->resval.rreal += shift;
  }
}

}  // namespace

EntityRefs selectEntities(const resbuf* filter) {
  ads_name selection;
  if (acedSSGet("X", nullptr, nullptr, filter, selection) != RTNORM) return {};
  EntityRefs entities = selectionEntities(selection);
  // The set was made here and is freed once: the release cannot fail.
  (void)acedSSFree(selection);
  return entities;
}

void appendEntitiesOnLayer(const std::string& layer, EntityRefs& entities) {
  for (const EntityRef& entity : selectEntities(exactLayerFilter(layer).get()))
    entities.push_back(entity);
}

EntityRefs selectionEntities(const ads_name selection) {
  EntityRefs entities;
  std::int32_t length = 0;
  if (acedSSLength(selection, &length) != RTNORM) return entities;
  for (std::int32_t i = 0; i < length; ++i) {
    EntityRef entity{};
    if (acedSSName(selection, i, entity.data()) == RTNORM) entities.push_back(entity);
  }
  return entities;
}

bool transferObject(const EntityRef& entity, double newElevation, bool copy,
                    const PXR_LAYERC& catalogue) {
  double oldElevation = 0.0;
  if (!entityFloorElevation(entity.data(), oldElevation, nullptr, false)) return true;
  std::string oldLayer = layerOf(entity);
  std::string layer;
  if (!layerBaseName(oldLayer, layer)) return true;
  if (!isWritable(entity)) return reportUnchanged(entity);
  EntityRef duplicate{};
  if (copy && !duplicateEntity(entity.data(), duplicate.data())) return reportUnchanged(entity);
  makeCatalogueLayer(layer, catalogue, true, newElevation, true, nullptr);
  if (!relayerAndLift(entity, layer.c_str(), newElevation - oldElevation)) {
    if (copy) eraseCopy(duplicate.data());
    return reportUnchanged(entity);
  }
  relayerSubEntities(entity, oldLayer, layer);
  return true;
}

bool transferStair(const EntityRef& stair, double newElevation, bool copy,
                   const PXR_LAYERC& catalogue) {
  double oldElevation = 0.0;
  if (!entityFloorElevation(stair.data(), oldElevation, nullptr, true)) return true;
  // The block is made the stair's own before anything is copied from it or moved in it.
  if (!isWritable(stair) || !giveStairItsOwnBlock(stair.data()) ||
      (copy && !rebuildModeScaleBlock(stair.data())))
    return reportUnchanged(stair);
  ResbufPtr data = getAppXData(stair.data(), xdata::kStair);
  if (!data) return reportUnchanged(stair);
  double shift = newElevation - oldElevation;
  // A block that cannot be opened leaves its entities where they are; the stair moves.
  (void)stairBlockFloor(stair.data(), oldElevation, true, newElevation);
  raiseStoredElevations(data.get(), shift);
  std::string oldLayer = layerOf(stair);
  std::string layer = layerOnShiftedFloor(oldLayer, shift, catalogue);
  if (acdbEntMod(data.get()) != RTNORM ||
      !relayerAndLift(stair, layer.empty() ? nullptr : layer.c_str(), shift))
    return reportUnchanged(stair);
  if (!layer.empty()) relayerSubEntities(stair, oldLayer, layer);
  return true;
}

bool moveOnItsLayer(const EntityRef& entity, double shift) {
  return relayerAndLift(entity, nullptr, shift) || reportUnchanged(entity);
}

void makeCurrentFloor(double elevation) {
  setSetupReal(kFloorElevationIndex, elevation);
  updateStatusLine();
}

}  // namespace trlv
