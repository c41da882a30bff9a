// Appending the commands' new entities to the drawing.
#include "cmds/draw_space.h"

namespace trlvhost {

// Puts new entities into a block of a drawing and finds the last live one there. The append
// functions own the entity from the call on: it ends up closed or deleted on each path, so a
// caller must not use its pointer afterwards.
AcDbDatabase* commandDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

Acad::ErrorStatus appendToBlock(AcDbObjectId owner, AcDbEntity* entity, AcDbObjectId& id) {
  id = AcDbObjectId::kNull;
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(block, owner, AcDb::kForWrite);
  if (es != Acad::eOk) {
    delete entity;
    return es;
  }
  es = block->appendAcDbEntity(id, entity);
  if (es == Acad::eOk) {
    // Once appended, the entity belongs to the database and may only be closed.
    entity->close();
  } else {
    delete entity;
  }
  block->close();
  return es;
}

Acad::ErrorStatus appendToCurrentSpace(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id) {
  if (db == nullptr) {
    delete entity;
    id = AcDbObjectId::kNull;
    return Acad::eNoDatabase;
  }
  entity->setDatabaseDefaults(db);
  return appendToBlock(db->currentSpaceId(), entity, id);
}

AcDbObjectId lastEntityInCurrentSpace(AcDbDatabase* db) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) {
    return AcDbObjectId::kNull;
  }
  AcDbObjectId last;
  for (const AcDbObjectId& id : block->entityIds()) {
    // Later ids overwrite earlier ones, so the last unerased id in block order remains.
    if (!id.isErased()) last = id;
  }
  block->close();
  return last;
}

}  // namespace trlvhost
