// The plan box of what each entity of a layout draws, kept by a database reactor, so that a
// pick or a snap near a point draws only the entities whose box comes near it instead of the
// whole space, as a display's own structures spare a real editor.
//
// A box is drawn when first asked for and dropped when its entity is made, changed, erased or
// brought back; the boxes of block references and dimensions, which draw blocks, are dropped
// whenever an entity of a block (or a block) changes. A box holds everything the entity draws,
// whatever its layer and visibility, which picks still check on the entities found.
#pragma once

#include <vector>

#include "dbapi.h"

namespace trlvhost {

// [working drawing; no entity of the space open for write] The entities of the layout's block
// whose drawing may come within reach of p in plan (every one that comes within reach is
// among them), in the block's order; erased ones are left out.
std::vector<AcDbObjectId> entitiesNear(AcDbDatabase& db, AcDbObjectId space, const AcGePoint3d& p, double reach);

}  // namespace trlvhost
