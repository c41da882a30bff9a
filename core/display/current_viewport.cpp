// Finding the current viewport of a layout.
#include "core/display/current_viewport.h"

#include <memory>

#include "core/geometry/working_database.h"
#include "docapi.h"

namespace trlv {
namespace {

// The id of the paper-space viewport of that number; null when none.
AcDbObjectId viewportNumbered(AcDbDatabase* db, int number) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->paperSpaceId(), AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  AcDbBlockTableRecordIterator* raw = nullptr;
  Acad::ErrorStatus es = space->newIterator(raw);
  // The iterator is owned before the status is checked, so every return below frees it.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  space->close();
  if (es != Acad::eOk) return AcDbObjectId::kNull;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened is skipped and the search goes on.
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    AcDbViewport* viewport = AcDbViewport::cast(entity);
    bool found = viewport != nullptr && viewport->number() == number;
    // The number and the id are read while the entity is open; it is then closed whether or not it
    // matched, so no pass leaves one open.
    AcDbObjectId id = entity->objectId();
    entity->close();
    if (found) return id;
  }
  return AcDbObjectId::kNull;
}

}  // namespace

bool inModelSpace() {
  resbuf value{};
  if (acedGetVar("TILEMODE", &value) != RTNORM) return true;
  return value.resval.rint != 0;
}

bool paperSpaceCurrent() {
  resbuf value{};
  return acedGetVar("CVPORT", &value) == RTNORM && value.resval.rint == kPaperSpaceViewport;
}

AcDbViewport* openCurrentViewport(AcDb::OpenMode mode) {
  AcDbDatabase* db = workingDatabase();
  // In model space CVPORT numbers the tiled viewports, so looking that number up in paper space
  // could find an unrelated viewport.
  if (db == nullptr || inModelSpace()) return nullptr;
  resbuf number{};
  if (acedGetVar("CVPORT", &number) != RTNORM) return nullptr;
  // Number 1 is not turned away here: a caller that must leave paper space itself alone tests
  // paperSpaceCurrent first, as applyViewMode does.
  AcDbObjectId id = viewportNumbered(db, number.resval.rint);
  AcDbViewport* viewport = nullptr;
  if (id.isNull() || acdbOpenObject(viewport, id, mode) != Acad::eOk) return nullptr;
  return viewport;
}

}  // namespace trlv
