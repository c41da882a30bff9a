// Moving, rotating, scaling and mirroring entities, in place or as copies, through each
// entity's own transformBy, so that the database records every change.
#pragma once

#include <functional>
#include <optional>

#include "dbapi.h"

namespace trlvhost {

struct EditCount {
  int changed = 0;
  int refused = 0;  // entities that cannot take the transform (or could not be opened)
  int beyondRange = 0;  // entities left alone: a coordinate would not be a finite number
};

// Opens each entity for write and applies change to it: changed counts those it took, refused
// those it failed on and those that could not be opened.
EditCount changeEntities(const AcDbObjectIdArray& ids,
                         const std::function<Acad::ErrorStatus(AcDbEntity&)>& change);
// A change that leaves the entity as it is, and gives no status, when its result would lie
// beyond the range of finite numbers.
using RangedChange = std::function<std::optional<Acad::ErrorStatus>(AcDbEntity&)>;
// changeEntities with such a change: the entities it leaves are counted beyondRange.
EditCount changeEntitiesInRange(const AcDbObjectIdArray& ids, const RangedChange& change);
// Transforms each entity in place. Here and for copies, an entity that a transform would
// take beyond the range of finite numbers is left as it is and counted beyondRange.
EditCount transformEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
// Appends a transformed copy of each entity to the block that holds it; copies gets their ids
// when given.
EditCount copyEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform,
                       AcDbObjectIdArray* copies = nullptr);
// Erases (or unerases) each entity; returns those whose state changed.
AcDbObjectIdArray eraseEntities(const AcDbObjectIdArray& ids, bool erasing = true);

// The messages for entities a transform could not change; nothing when there are none.
void reportRefused(const EditCount& count);

}  // namespace trlvhost
