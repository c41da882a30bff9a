// Copies of entities, made through their own DXF filing so that every field and the extended
// data come along; a polyline's vertices and a block reference's attributes are copied too.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// [source open for read] A new entity, not in a database, equal to source; the caller owns
// it. Null when the class cannot be constructed or its groups do not read back.
AcDbEntity* cloneEntity(const AcDbEntity& source);

}  // namespace trlvhost
