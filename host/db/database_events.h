// What the database does when a written object is closed: extents kept up to date and the
// database reactors told, in that order.
#pragma once

#include "dbapi.h"

namespace trlvhost {

enum class WriteKind { Appended, Modified, EraseChanged };

// Grows the drawing extents by a written entity that is not erased (in model or paper space).
void noteExtentsOf(AcDbDatabase::Store& store, const AcDbObject& object);

void objectWritten(AcDbDatabase::Store& store, const AcDbObject& object, WriteKind kind);

}  // namespace trlvhost
