// The objects of a drawing in the order files write them: blocks and records in table
// order, entities in drawing order with their followers (the vertices and attributes that
// an entity owns), every other object in handle order. Erased objects are left out.
#pragma once

#include <vector>

#include "io/io_result.h"

namespace trlvhost {

// The sub-entities of an entity as a file writes them after it: none for an entity that
// takes none, and for a block reference without attributes.
struct Followers {
  bool isComplex = false;       // the entity takes sub-entities (POLYLINE, INSERT)
  bool complete = true;         // false when some are held outside the database
  bool hasSequenceEnd = false;  // its SEQEND is in the database (it is then the last id)
  AcDbObjectIdArray ids;        // in order, erased ones left out
};

class DrawingWalk {
 public:
  // [no object of db open for write] Reads the ownership of every object of db once.
  explicit DrawingWalk(AcDbDatabase& db);

  AcDbObjectIdArray blockIds() const { return recordIds(m_db.blockTableId()); }
  AcDbObjectIdArray recordIds(AcDbObjectId tableId) const;
  AcDbObjectIdArray entityIds(AcDbObjectId blockId) const;
  Followers followersOf(AcDbObjectId entityId) const;
  // Objects that are neither entities nor symbol tables nor their records.
  const AcDbObjectIdArray& otherObjectIds() const { return m_others; }
  // The classes of the objects, each once, in the order first met.
  const std::vector<const AcRxClass*>& classesInUse() const { return m_classes; }

 private:
  AcDbDatabase& m_db;
  AcDbObjectIdArray m_others;
  std::vector<const AcRxClass*> m_classes;
};

// "cannot write object 2A: it is open for write" and the like.
IoResult objectFailure(const char* doing, AcDbObjectId id, Acad::ErrorStatus es);

}  // namespace trlvhost
