// The placement driver: a prepared object context turned into placed objects. Each cycle
// picks the host the object type asks for, places the object with the jig of the host kind,
// writes the position values, reads the remaining sections, generates the block, inserts it
// and updates the host; cycles repeat while the definition asks for copies.
#pragma once

#include "core/geometry/point3.h"
#include "core/layers/layer_catalogue.h"
#include "objects/object_context.h"

namespace trlv {

// [in a command] Places the object of the context (definition loaded, VAR and TYPO read, type
// set, user values in place). given, for type 11 only, is a point on a wall line where the
// opening goes without asking. 1 when the last cycle ended normally; 1000 for Replace; -1 on
// cancel, on an error, when the user ends a repetition, and for the types whose block is left
// uninserted (13, 21: blockName set).
int placeParametricObject(ObjectContext& context, const PXR_LAYERC& catalogue,
                          const Point3* given);

}  // namespace trlv
