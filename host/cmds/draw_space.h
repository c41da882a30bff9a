// Where the drawing commands put what they make: the current space of the working drawing,
// with the drawing's current layer, colour, linetype and lineweight.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// The drawing the host's commands work on (the current document's); null when none is open.
AcDbDatabase* commandDatabase();

// Appends entity (taken) to the current space of db with the current properties and closes
// it. On failure the entity is deleted and id stays null.
Acad::ErrorStatus appendToCurrentSpace(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id);

// Appends entity (taken) to the block record owner, keeping the properties it has, and
// closes it; on failure the entity is deleted.
Acad::ErrorStatus appendToBlock(AcDbObjectId owner, AcDbEntity* entity, AcDbObjectId& id);

// The last entity of the current space that is not erased; null when there is none.
AcDbObjectId lastEntityInCurrentSpace(AcDbDatabase* db);

}  // namespace trlvhost
