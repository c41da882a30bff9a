// The order of a database's main entities (those of model space and the paper space
// layouts) in which they were made, erased ones included, kept as entities are appended so
// that the entity walk finds the last entity and the one after an entity in constant time.
// Any other change to a layout's entities (a file read, an undo, a block renamed or erased)
// forgets the order, and the walk gathers it again at its next question.
#pragma once

#include <cstddef>
#include <optional>

#include "db/object_slot.h"

namespace trlvhost {

class MainEntityOrder {
 public:
  bool isKnown() const { return m_known; }
  void forget();
  // The gathered order (ids by growing handle).
  void assign(AcDbObjectIdArray ids);
  // An entity appended to a layout: it goes last when it is the newest, as a new entity is;
  // otherwise the order is forgotten.
  void appended(AcDbObjectId id);
  // [known] The ids in order.
  const AcDbObjectIdArray& ids() const { return m_ids; }
  // [known] Where id stands in ids(); nothing for an id that is no main entity.
  std::optional<std::size_t> positionOf(AcDbObjectId id) const;

 private:
  bool m_known = false;
  // Each id's slot holds its position here.
  AcDbObjectIdArray m_ids;
};

// Forgets db's order (nothing for a null db): a layout's entities changed otherwise than by
// an append.
void forgetMainEntityOrder(AcDbDatabase* db);

}  // namespace trlvhost
