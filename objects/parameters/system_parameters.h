// The system values the engine puts into every context before the definition is read, and
// the values of the openings table.
#pragma once

#include <string>

#include "objects/object_context.h"

namespace trlv {

// [working drawing] Sets the reserved system values as constants, in their fixed order, from
// the host variables, the drawing variables and the scale values.
void loadSystemParameters(ObjectContext& context);

// [working drawing] Adds the table definition name (41) and the table's drawing values.
void setOpeningsTableParameters(ObjectContext& context, const std::string& tableDefinition);

}  // namespace trlv
