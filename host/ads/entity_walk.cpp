// Walking the drawing's entities: acdbEntLast, acdbEntNext and acdbHandEnt. Main entities
// are those of model space and the paper space layouts, in the order they were made.
#include <algorithm>
#include <optional>

#include "ads/entity_list.h"
#include "ads/entity_walk.h"
#include "ads/open_guard.h"
#include "db/database_store.h"
#include "db/open_protocol.h"

namespace trlvhost {
namespace {

AcDbObjectId ownerOf(AcDbObjectId id) {
  OpenGuard<AcDbObject> obj;
  return obj.open(id, AcDb::kForRead, true) == Acad::eOk ? obj->ownerId() : AcDbObjectId();
}

bool isLayoutBlock(AcDbObjectId id) {
  OpenGuard<AcDbBlockTableRecord> block;
  return block.open(id, AcDb::kForRead) == Acad::eOk && block->isLayout();
}

// The sub-entities of a complex entity (SEQEND last); empty for any other object.
AcDbObjectIdArray subEntitiesOf(AcDbObjectId id) {
  OpenGuard<AcDbObject> obj;
  if (obj.open(id, AcDb::kForRead, true) != Acad::eOk) return {};
  auto* complex = dynamic_cast<ComplexEntity*>(obj.get());
  return complex != nullptr ? complex->subEntityIds() : AcDbObjectIdArray{};
}

AcDbObjectIdArray entitiesOfBlock(AcDbObjectId blockId) {
  OpenGuard<AcDbBlockTableRecord> block;
  return block.open(blockId, AcDb::kForRead) == Acad::eOk ? block->entityIds() : AcDbObjectIdArray{};
}

// The first id after from (or the first at all when from is null) that is not erased.
AcDbObjectId nextLive(const AcDbObjectIdArray& ids, AcDbObjectId from) {
  auto it = from.isNull() ? ids.begin() : std::find(ids.begin(), ids.end(), from);
  if (it == ids.end()) return AcDbObjectId();
  if (!from.isNull()) ++it;
  for (; it != ids.end(); ++it) {
    if (!it->isNull() && !it->isErased()) return *it;
  }
  return AcDbObjectId();
}

// The main entities by growing handle, gathered from every layout that is not erased. The
// blocks are looked at as they are, whoever has them open, so that the order kept is whole.
AcDbObjectIdArray gatherMainEntities(AcDbDatabase& db) {
  AcDbObjectIdArray ids;
  const auto* table = peek<AcDbBlockTable>(db.blockTableId());
  if (table == nullptr) return ids;
  for (AcDbObjectId blockId : table->recordIds()) {
    const auto* block = peek<AcDbBlockTableRecord>(blockId);
    if (block == nullptr || blockId.isErased() || !block->isLayout()) continue;
    ids.insert(ids.end(), block->entityIds().begin(), block->entityIds().end());
  }
  // The order they were made in: handles only grow.
  std::sort(ids.begin(), ids.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle() < b.handle(); });
  return ids;
}

// The kept order of db's main entities, gathered when it was forgotten.
const MainEntityOrder& mainOrder(AcDbDatabase& db) {
  MainEntityOrder& order = db.store().mainEntities;
  if (!order.isKnown()) order.assign(gatherMainEntities(db));
  return order;
}

// The first live main entity after the one at position (before the first for none).
AcDbObjectId liveMainAfter(const AcDbObjectIdArray& ids, std::optional<std::size_t> position) {
  for (std::size_t i = position ? *position + 1 : 0; i < ids.size(); ++i) {
    if (!ids[i].isNull() && !ids[i].isErased()) return ids[i];
  }
  return AcDbObjectId();
}

// The entity after the sub-entity id of parent: its next sibling, or the parent's successor.
AcDbObjectId afterSubEntity(AcDbObjectId parent, AcDbObjectId id);

// The next entity in the sequence that holds id, after id and the sub-entities of id.
AcDbObjectId afterEntity(AcDbObjectId id) {
  AcDbObjectId owner = ownerOf(id);
  if (!subEntitiesOf(owner).empty()) return afterSubEntity(owner, id);
  if (isLayoutBlock(owner)) {
    const MainEntityOrder& order = mainOrder(*id.database());
    std::optional<std::size_t> at = order.positionOf(id);
    return at ? liveMainAfter(order.ids(), at) : AcDbObjectId();
  }
  return nextLive(entitiesOfBlock(owner), id);
}

AcDbObjectId afterSubEntity(AcDbObjectId parent, AcDbObjectId id) {
  AcDbObjectId next = nextLive(subEntitiesOf(parent), id);
  return next.isNull() ? afterEntity(parent) : next;
}

}  // namespace

AcDbObjectIdArray mainEntities(AcDbDatabase* db) {
  return db != nullptr ? mainOrder(*db).ids() : AcDbObjectIdArray{};
}

AcDbObjectId nextEntity(AcDbDatabase* db, AcDbObjectId id) {
  if (id.isNull()) return db != nullptr ? liveMainAfter(mainOrder(*db).ids(), std::nullopt) : AcDbObjectId();
  AcDbObjectId firstSub = nextLive(subEntitiesOf(id), AcDbObjectId());
  return firstSub.isNull() ? afterEntity(id) : firstSub;
}

AcDbObjectId lastEntity(AcDbDatabase* db) {
  if (db == nullptr) return AcDbObjectId();
  const AcDbObjectIdArray& ids = mainOrder(*db).ids();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    if (!it->isErased()) return *it;
  }
  return AcDbObjectId();
}

}  // namespace trlvhost

namespace {

int answer(AcDbObjectId id, ads_name result) {
  if (id.isNull() || result == nullptr) return RTERROR;
  trlvhost::copyName(id, result);
  return RTNORM;
}

}  // namespace

int acdbEntLast(ads_name result) { return answer(trlvhost::lastEntity(acdbCurDwg()), result); }

int acdbEntNext(const ads_name ent, ads_name result) {
  AcDbObjectId id;
  bool first = ent == nullptr || (ent[0] == 0 && ent[1] == 0);
  if (!first && acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
  AcDbDatabase* db = first ? acdbCurDwg() : id.database();
  return answer(trlvhost::nextEntity(db, id), result);
}

int acdbHandEnt(const char* handle, ads_name entres) {
  AcDbDatabase* db = acdbCurDwg();
  if (db == nullptr || handle == nullptr) return RTERROR;
  AcDbHandle h(handle);
  AcDbObjectId id;
  if (h.isNull() || db->getAcDbObjectId(id, false, h) != Acad::eOk) return RTERROR;
  return answer(id, entres);
}
