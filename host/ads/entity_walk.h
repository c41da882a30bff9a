// The order of the drawing's entities, shared by acdbEntNext, acdbEntLast and the "X"
// selection.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// The main entities (those of model space and the paper space layouts) in the order they
// were made, erased ones included.
AcDbObjectIdArray mainEntities(AcDbDatabase* db);
// The entity after id (the first main entity for a null id), erased ones passed over; null
// at the end.
AcDbObjectId nextEntity(AcDbDatabase* db, AcDbObjectId id);
// The last main entity not erased; null when none.
AcDbObjectId lastEntity(AcDbDatabase* db);

}  // namespace trlvhost
