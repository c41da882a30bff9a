// Collecting the current space for picks and snaps.
#include "ed/pick_scene.h"

#include <limits>

#include "db/entities/entity_draw.h"
#include "ed/editor_vars.h"
#include "ed/pick_geometry.h"
#include "ed/scene_index.h"

namespace trlvhost {
namespace {

// Turns the entities of the working database's current space into a flat list of items, each
// holding its drawn primitives in world coordinates. Both entry points lead to collectEntities,
// which opens an entity for read, tests its visibility and layer, and then draws it or, for a
// block reference under nested, goes down through collect into the referenced block. Matrix and
// container list grow with each level down. nearestItem then chooses from such a list by plan
// distance.
bool onShownLayer(const AcDbEntity& entity) {
  AcDbLayerTableRecord* layer = nullptr;
  // A layer that cannot be opened counts as shown, so its entities stay pickable.
  if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) != Acad::eOk) return true;
  const bool shown = !layer->isOff() && !layer->isFrozen();
  layer->close();
  return shown;
}

// The ids of a block's entities.
bool blockContents(AcDbObjectId block, AcDbObjectIdArray& ids) {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return false;
  ids = record->entityIds();
  record->close();
  return true;
}

void collect(AcDbObjectId block, const AcGeMatrix3d& toWorld,
             const std::vector<AcDbObjectId>& containers, bool nested,
             std::vector<SceneItem>& items);

// The items of the entities of a block being walked.
void collectEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& toWorld,
                     const std::vector<AcDbObjectId>& containers, bool nested,
                     std::vector<SceneItem>& items) {
  // A reference's block transform already moves the block's base point.
  const AcGeMatrix3d& blockToWorld = toWorld;
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    // Erased entities, and entities open for write elsewhere, are not there to pick.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const bool visible = entity->visibility() == AcDb::kVisible && onShownLayer(*entity);
    auto* reference = AcDbBlockReference::cast(entity);
    if (visible && nested && reference != nullptr) {
      const AcDbObjectId inner = reference->blockTableRecord();
      // The right-hand factor applies first: a point at x = 1 in a block whose reference shifts by
      // 10, inside one that shifts by 100, goes to 11 and then 111.
      const AcGeMatrix3d innerToWorld = blockToWorld * reference->blockTransform();
      // Closed before the descent, so the reference is not held open during the inner walk; the
      // continue below skips the close at the end of the loop.
      entity->close();
      // The new reference goes in front to keep innermost first: B found inside A gives {B, A}.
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

void collect(AcDbObjectId block, const AcGeMatrix3d& toWorld,
             const std::vector<AcDbObjectId>& containers, bool nested,
             std::vector<SceneItem>& items) {
  BlockWalk walk(block);
  AcDbObjectIdArray ids;
  if (walk.entered() && blockContents(block, ids)) collectEntities(ids, toWorld, containers, nested, items);
}

}  // namespace

std::vector<SceneItem> currentSpaceItems(bool nested) {
  std::vector<SceneItem> items;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return items;
  collect(db->currentSpaceId(), AcGeMatrix3d::kIdentity, {}, nested, items);
  return items;
}

std::vector<SceneItem> currentSpaceItemsNear(bool nested, const AcGePoint3d& p, double reach) {
  std::vector<SceneItem> items;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return items;
  const AcDbObjectId space = db->currentSpaceId();
  BlockWalk walk(space);
  // The filter by p and reach works on the top level alone; a reference that passes it brings in
  // the visible entities of its block, near or far.
  if (walk.entered()) collectEntities(entitiesNear(*db, space, p, reach), AcGeMatrix3d::kIdentity, {}, nested, items);
  return items;
}

const SceneItem* nearestItem(const std::vector<SceneItem>& items, const AcGePoint3d& p) {
  const double box = editorReal("PICKBOX");
  const SceneItem* best = nullptr;
  double bestDistance = std::numeric_limits<double>::max();
  for (const SceneItem& item : items) {
    const double d = planDistance(item.primitives, p);
    // With PICKBOX 3 and distances 2, 1, 1 the third item wins. The result points into items, so
    // the vector must outlive it.
    if (d <= box && d <= bestDistance) {
      best = &item;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace trlvhost
