// Copying entities from one drawing into another (or within one): each entity through its
// DXF groups (extended data included), its sub-entities with it, and what it names in the
// other drawing (layer, linetype, text and dimension style, block, applications) made there
// when missing; records the target already has keep their own definition.
#pragma once

#include <set>
#include <string>

#include "dbapi.h"

namespace trlvhost {

class EntityCopier {
 public:
  EntityCopier(AcDbDatabase& source, AcDbDatabase& target) : m_source(&source), m_target(&target) {}

  // [no object open for write] Copies of the entities appended to the block record of the
  // target, each transformed by xform (none: as they are). Entities that cannot be read are
  // passed over; the first failure to add one ends the copy with its status.
  Acad::ErrorStatus copyInto(const AcDbObjectIdArray& entities, AcDbObjectId targetBlock,
                             const AcGeMatrix3d* xform, AcDbObjectIdArray* made = nullptr);
  // The target's block of that name, copied with its entities when it has none.
  Acad::ErrorStatus ensureBlock(const std::string& name, AcDbObjectId& id);

 private:
  // A copy (not in a database) of the entity and its sub-entities; null when it cannot be.
  AcDbEntity* copyOf(AcDbObjectId id);
  void ensureSymbolsOf(const AcDbEntity& entity);
  void ensureRecord(AcDbObjectId sourceTable, AcDbObjectId targetTable, const std::string& name);
  void ensureApplications(const AcDbObject& object);
  bool sameDatabase() const { return m_source == m_target; }

  AcDbDatabase* m_source;
  AcDbDatabase* m_target;
  std::set<std::string> m_blocksInProgress;  // a block naming itself is copied once
};

// The live entities of a block record, in order.
AcDbObjectIdArray blockEntities(AcDbObjectId block);

}  // namespace trlvhost
