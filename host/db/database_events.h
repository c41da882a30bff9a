// What the database does when a written object is closed: extents kept up to date and the
// database reactors told, in that order.
#pragma once

#include "dbapi.h"

namespace trlvhost {

enum class WriteKind { Appended, Modified, EraseChanged };

// Grows the drawing extents by a written entity that is not erased (in model or paper space).
// Nothing while the store's extents are deferred.
void noteExtentsOf(AcDbDatabase::Store& store, const AcDbObject& object);

// Extents deferred for the read of a file into db, a database no one else holds yet.
void deferExtents(AcDbDatabase& db);
// [after a read] The extents a file stated stand; else they are measured from the entities.
void settleExtents(AcDbDatabase& db);

void objectWritten(AcDbDatabase::Store& store, const AcDbObject& object, WriteKind kind);

}  // namespace trlvhost
