// Transforms and copies of selected entities.
#include "cmds/edit_transform.h"

#include <cmath>

#include "cmds/cmd_common.h"
#include "cmds/draw_space.h"
#include "cmds/edit_clone.h"
#include "cmds/xdata_transform.h"
#include "edapi.h"

namespace trlvhost {
namespace {

// Whether every point of the entity stays finite under xform: the corners of its box do (an
// affine image of the box holds the image of the entity). One without a box has no points.
bool staysFinite(const AcDbEntity& entity, const AcGeMatrix3d& xform) {
  AcDbExtents box;
  if (entity.getGeomExtents(box) != Acad::eOk) return true;
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  // The three bits of corner choose low or high for x, y and z: corner 5 (binary 101) is hi.x,
  // lo.y, hi.z.
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) != 0 ? hi.x : lo.x, (corner & 2) != 0 ? hi.y : lo.y,
                  (corner & 4) != 0 ? hi.z : lo.z);
    p.transformBy(xform);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  }
  return true;
}

}  // namespace

// Opens each entity for write, runs change on it and closes it again whatever the result. Each id
// adds one to either changed or refused, which changeEntitiesInRange relies on for its
// subtraction.
EditCount changeEntities(const AcDbObjectIdArray& ids,
                         const std::function<Acad::ErrorStatus(AcDbEntity&)>& change) {
  EditCount count;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) {
      ++count.refused;
      continue;
    }
    if (change(*entity) == Acad::eOk) {
      ++count.changed;
    } else {
      ++count.refused;
    }
    entity->close();
  }
  return count;
}

// Lets a change return nullopt for "left alone, out of range". Of 5 ids with 1 that cannot be
// opened and 1 out of range, changeEntities reports 4 changed and 1 refused; the subtraction
// leaves 3 changed, 1 refused and 1 beyond range.
EditCount changeEntitiesInRange(const AcDbObjectIdArray& ids, const RangedChange& change) {
  int beyondRange = 0;
  EditCount count = changeEntities(ids, [&](AcDbEntity& entity) {
    const std::optional<Acad::ErrorStatus> es = change(entity);
    if (es) return *es;
    ++beyondRange;
    return Acad::eOk;  // left as it is, and told apart from the changed ones below
  });
  count.changed -= beyondRange;
  count.beyondRange = beyondRange;
  return count;
}

EditCount transformEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
  return changeEntitiesInRange(ids, [&](AcDbEntity& entity) -> std::optional<Acad::ErrorStatus> {
    const XDataChange data = XDataChange::transformed(entity, xform);
    // Both checks come before transformBy, so an entity whose result would not be finite is left
    // wholly untouched.
    if (!staysFinite(entity, xform) || !data.finite()) return std::nullopt;
    const Acad::ErrorStatus es = entity.transformBy(xform);
    return es == Acad::eOk ? data.applyTo(entity) : es;
  });
}

// Leaves the sources unchanged, opening them for read only. The ids of the new entities go to
// copies in the order of ids, without the ones that failed; copies may be null.
EditCount copyEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform,
                       AcDbObjectIdArray* copies) {
  EditCount count;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* source = nullptr;
    if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) {
      ++count.refused;
      continue;
    }
    const XDataChange data = XDataChange::transformed(*source, xform);
    if (!staysFinite(*source, xform) || !data.finite()) {
      source->close();
      ++count.beyondRange;
      continue;
    }
    AcDbEntity* copy = cloneEntity(*source);
    // The owner and the database are read here because source is closed before the copy is
    // transformed and appended.
    const AcDbObjectId owner = source->blockId();
    AcDbDatabase* db = source->database();
    source->close();
    // The null test must come first, as the calls after it dereference copy. Up to this point the
    // copy belongs to no block, so a failure deletes it here; deleting null does nothing.
    if (copy == nullptr || transformCopy(*db, *copy, xform) != Acad::eOk ||
        data.applyTo(*copy) != Acad::eOk) {
      delete copy;
      ++count.refused;
      continue;
    }
    AcDbObjectId copyId;
    if (appendToBlock(owner, copy, copyId) != Acad::eOk) {
      ++count.refused;
      continue;
    }
    ++count.changed;
    if (copies != nullptr) copies->push_back(copyId);
  }
  return count;
}

// Erases, or with erasing false brings back. The result lists only the ids whose state really
// changed, so calling again with that list and the opposite flag reverses just this call.
AcDbObjectIdArray eraseEntities(const AcDbObjectIdArray& ids, bool erasing) {
  AcDbObjectIdArray changed;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    // The last argument allows erased objects to be opened, which is needed only for bringing them
    // back.
    if (acdbOpenObject(entity, id, AcDb::kForWrite, !erasing) != Acad::eOk) continue;
    if (entity->isErased() != erasing && entity->erase(erasing) == Acad::eOk) changed.push_back(id);
    entity->close();
  }
  return changed;
}

// Prints nothing when both counts are zero. Refused and out-of-range objects get separate
// messages, so both can appear after one command.
void reportRefused(const EditCount& count) {
  if (count.refused > 0) {
    commandError("\n" + std::to_string(count.refused) + (count.refused == 1 ? " was" : " were") +
                 " not able to be changed.");
  }
  if (count.beyondRange > 0) {
    const bool one = count.beyondRange == 1;
    commandError("\n" + std::to_string(count.beyondRange) + (one ? " object was left as it was" : " objects were left as they were") +
                 ": the result would lie beyond the range of coordinates.");
  }
}

}  // namespace trlvhost
