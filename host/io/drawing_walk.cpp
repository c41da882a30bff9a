// Walking a drawing's objects in file order.
#include "io/drawing_walk.h"

#include <algorithm>

namespace trlvhost {
namespace {

// remove_if keeps the order of the ids that stay, and the file order rests on that.
AcDbObjectIdArray withoutErased(AcDbObjectIdArray ids) {
  ids.erase(std::remove_if(ids.begin(), ids.end(), [](AcDbObjectId id) { return id.isErased(); }),
            ids.end());
  return ids;
}

}  // namespace

// m_others and m_classes are a snapshot taken here, while recordIds, entityIds and followersOf
// read the database at each call. Objects changed in between can make the two disagree.
DrawingWalk::DrawingWalk(AcDbDatabase& db) : m_db(db) {
  for (AcDbObjectId id : withoutErased(db.allObjectIds())) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) {
      m_others.push_back(id);  // the writer reports why it cannot be opened
      continue;
    }
    const AcRxClass* cls = obj->isA();
    // The linear search keeps the classes in the order first met; descriptors are compared by
    // address.
    if (std::find(m_classes.begin(), m_classes.end(), cls) == m_classes.end()) {
      m_classes.push_back(cls);
    }
    bool entity = obj->isKindOf(AcDbEntity::desc());
    bool symbol = obj->isKindOf(AcDbSymbolTable::desc()) ||
                  obj->isKindOf(AcDbSymbolTableRecord::desc());
    obj->close();
    // Entities and table records are reached through the other methods, so listing them here would
    // give them twice.
    if (!entity && !symbol) m_others.push_back(id);
  }
}

AcDbObjectIdArray DrawingWalk::recordIds(AcDbObjectId tableId) const {
  AcDbSymbolTable* table = nullptr;
  // A table that cannot be opened looks the same to the caller as an empty one.
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectIdArray ids = table->recordIds();
  table->close();
  return withoutErased(std::move(ids));
}

AcDbObjectIdArray DrawingWalk::entityIds(AcDbObjectId blockId) const {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectIdArray ids = block->entityIds();
  block->close();
  return withoutErased(std::move(ids));
}

Followers DrawingWalk::followersOf(AcDbObjectId entityId) const {
  Followers out;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return out;
  if (auto* complex = dynamic_cast<const ComplexEntity*>(entity)) {
    out.isComplex = true;
    AcDbObjectIdArray ids = complex->subEntityIds();
    out.hasSequenceEnd = !complex->sequenceEndId().isNull();
    // Without a stored SEQEND the list still ends in a slot for it: [v1, v2, null] becomes [v1,
    // v2]. Left in, that null would make complete false below.
    if (!out.hasSequenceEnd && !ids.empty()) ids.pop_back();  // the SEQEND's place
    // A null id still present stands for a sub-entity outside the database. This is tested before
    // ids is moved from.
    out.complete = std::find(ids.begin(), ids.end(), AcDbObjectId()) == ids.end();
    out.ids = withoutErased(std::move(ids));
    // A block reference without attributes has no sequence in the file; a polyline always has.
    bool onlySequenceEnd = out.ids.size() == (out.hasSequenceEnd ? 1u : 0u);
    // An INSERT whose attributes are all erased keeps just its SEQEND, so size 1 equals 1 and the
    // result goes back to the defaults, isComplex included. A POLYLINE in that state stays
    // complex.
    if (onlySequenceEnd && !entity->isKindOf(AcDbPolylineBase::desc())) out = Followers{};
  }
  entity->close();
  return out;
}

IoResult objectFailure(const char* doing, AcDbObjectId id, Acad::ErrorStatus es) {
  std::string why;
  switch (es) {
    case Acad::eWasOpenForWrite:
      why = "it is open for write";
      break;
    case Acad::eWasOpenForRead:
      why = "it is open for read";
      break;
    case Acad::eInvalidInput:
      why = "one of its values is out of range";
      break;
    default:
      why = "status " + std::to_string(static_cast<int>(es));
      break;
  }
  return IoResult::failure(es, std::string("cannot ") + doing + " object " +
                                   id.handle().toString() + ": " + why);
}

}  // namespace trlvhost
