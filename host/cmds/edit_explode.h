// EXPLODE: a polyline into its lines and arcs, a block reference into copies of its block's
// entities placed as the reference places them (its attributes go with it), a dimension into
// the entities of its block. The parts join the block that held the entity, which is erased.
#pragma once

#include "dbapi.h"

namespace trlvhost {

enum class ExplodeError {
  None,
  NotExplodable,  // no polyline, block reference or dimension
  NotUniform,     // a block reference whose scale its arcs or circles cannot take
  NotOpened,
};

struct ExplodeResult {
  ExplodeError error = ExplodeError::None;
  AcDbObjectIdArray parts;
  bool lostWidth = false;  // a polyline with widths: its lines and arcs have none
};

ExplodeResult explodeEntity(AcDbObjectId id);

}  // namespace trlvhost
