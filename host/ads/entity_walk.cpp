// Walking the drawing's entities: acdbEntLast, acdbEntNext and acdbHandEnt. Main entities
// are those of model space and the paper space layouts, in the order they were made.
#include <algorithm>

#include "ads/entity_list.h"
#include "ads/entity_walk.h"
#include "ads/open_guard.h"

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

// The entity after the sub-entity id of parent: its next sibling, or the parent's successor.
AcDbObjectId afterSubEntity(AcDbObjectId parent, AcDbObjectId id);

// The next entity in the sequence that holds id, after id and the sub-entities of id.
AcDbObjectId afterEntity(AcDbObjectId id) {
  AcDbObjectId owner = ownerOf(id);
  if (!subEntitiesOf(owner).empty()) return afterSubEntity(owner, id);
  if (isLayoutBlock(owner)) return nextLive(mainEntities(id.database()), id);
  return nextLive(entitiesOfBlock(owner), id);
}

AcDbObjectId afterSubEntity(AcDbObjectId parent, AcDbObjectId id) {
  AcDbObjectId next = nextLive(subEntitiesOf(parent), id);
  return next.isNull() ? afterEntity(parent) : next;
}

}  // namespace

AcDbObjectIdArray mainEntities(AcDbDatabase* db) {
  AcDbObjectIdArray ids;
  if (db == nullptr) return ids;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
  AcDbObjectIdArray layouts;
  for (AcDbObjectId block : table->recordIds()) {
    if (isLayoutBlock(block)) layouts.push_back(block);
  }
  table->close();
  for (AcDbObjectId block : layouts) {
    AcDbObjectIdArray entities = entitiesOfBlock(block);
    ids.insert(ids.end(), entities.begin(), entities.end());
  }
  // The order they were made in: handles only grow.
  std::sort(ids.begin(), ids.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle() < b.handle(); });
  return ids;
}

AcDbObjectId nextEntity(AcDbDatabase* db, AcDbObjectId id) {
  if (id.isNull()) return nextLive(mainEntities(db), AcDbObjectId());
  AcDbObjectId firstSub = nextLive(subEntitiesOf(id), AcDbObjectId());
  return firstSub.isNull() ? afterEntity(id) : firstSub;
}

AcDbObjectId lastEntity(AcDbDatabase* db) {
  AcDbObjectIdArray ids = mainEntities(db);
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
