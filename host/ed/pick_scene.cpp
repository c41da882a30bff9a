// Collecting the current space for picks and snaps.
#include "ed/pick_scene.h"

#include "db/entities/entity_draw.h"

namespace trlvhost {
namespace {

bool onShownLayer(const AcDbEntity& entity) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) != Acad::eOk) return true;
  const bool shown = !layer->isOff() && !layer->isFrozen();
  layer->close();
  return shown;
}

// The ids and the origin of a block.
bool blockContents(AcDbObjectId block, AcDbObjectIdArray& ids, AcGePoint3d& origin) {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return false;
  ids = record->entityIds();
  origin = record->origin();
  record->close();
  return true;
}

void collect(AcDbObjectId block, const AcGeMatrix3d& toWorld,
             const std::vector<AcDbObjectId>& containers, bool nested,
             std::vector<SceneItem>& items) {
  AcDbObjectIdArray ids;
  AcGePoint3d origin;
  if (!blockContents(block, ids, origin)) return;
  const AcGeMatrix3d blockToWorld = toWorld * AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    // Erased entities, and entities open for write elsewhere, are not there to pick.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool visible = entity->visibility() == AcDb::kVisible && onShownLayer(*entity);
    auto* reference = AcDbBlockReference::cast(entity);
    if (visible && nested && reference != nullptr) {
      const AcDbObjectId inner = reference->blockTableRecord();
      const AcGeMatrix3d innerToWorld = blockToWorld * reference->blockTransform();
      entity->close();
      std::vector<AcDbObjectId> innerContainers{id};
      innerContainers.insert(innerContainers.end(), containers.begin(), containers.end());
      collect(inner, innerToWorld, innerContainers, nested, items);
      continue;
    }
    if (visible) {
      CollectingWorldDraw collector;
      TransformedGeometry geometry(collector.geometry(), blockToWorld);
      WorldDrawOn draw(geometry);
      // What worldDraw answers (viewport-dependent drawing) does not matter headless.
      entity->worldDraw(&draw);
      items.push_back({id, containers, blockToWorld, collector.takePrimitives()});
    }
    entity->close();
  }
}

}  // namespace

std::vector<SceneItem> currentSpaceItems(bool nested) {
  std::vector<SceneItem> items;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return items;
  collect(db->currentSpaceId(), AcGeMatrix3d::kIdentity, {}, nested, items);
  return items;
}

}  // namespace trlvhost
