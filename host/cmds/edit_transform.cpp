// Transforms and copies of selected entities.
#include "cmds/edit_transform.h"

#include "cmds/draw_space.h"
#include "cmds/edit_clone.h"
#include "edapi.h"

namespace trlvhost {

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

EditCount transformEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform) {
  return changeEntities(ids, [&xform](AcDbEntity& entity) { return entity.transformBy(xform); });
}

EditCount copyEntities(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform,
                       AcDbObjectIdArray* copies) {
  EditCount count;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* source = nullptr;
    if (acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) {
      ++count.refused;
      continue;
    }
    AcDbEntity* copy = cloneEntity(*source);
    const AcDbObjectId owner = source->blockId();
    AcDbDatabase* db = source->database();
    source->close();
    if (copy == nullptr || transformCopy(*db, *copy, xform) != Acad::eOk) {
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

AcDbObjectIdArray eraseEntities(const AcDbObjectIdArray& ids, bool erasing) {
  AcDbObjectIdArray changed;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite, !erasing) != Acad::eOk) continue;
    if (entity->isErased() != erasing && entity->erase(erasing) == Acad::eOk) changed.push_back(id);
    entity->close();
  }
  return changed;
}

void reportRefused(const EditCount& count) {
  if (count.refused == 0) return;
  acutPrintf("\n%d %s not able to be changed.", count.refused, count.refused == 1 ? "was" : "were");
}

}  // namespace trlvhost
