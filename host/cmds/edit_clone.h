// Copies of entities, made through their own DXF filing so that every field and the extended
// data come along; a polyline's vertices and a block reference's attributes are copied too.
#pragma once

#include "dbapi.h"

namespace trlvhost {

// [source open for read] A new entity, not in a database, equal to source; the caller owns
// it. Null when the class cannot be constructed or its groups do not read back.
AcDbEntity* cloneEntity(const AcDbEntity& source);

// [db working, copy not in a database] Transforms a copy made of an entity of db. A
// dimension's copy gets a "*D" block of its own (see transformDimensionCopy), so that the
// copy and its source never share their picture. The status is the transform's.
Acad::ErrorStatus transformCopy(AcDbDatabase& db, AcDbEntity& copy, const AcGeMatrix3d& xform);

}  // namespace trlvhost
