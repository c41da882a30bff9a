// Appending an entity to a block definition of the working drawing given by name.
#pragma once

#include <memory>

#include "dbapi.h"

namespace trlv {

// [working drawing] Appends the entity to the block of the name and closes it; the entity is
// dropped (deleted), and the result false, when there is no such block, it cannot be opened
// for writing or it refuses the entity.
bool appendToNamedBlock(std::unique_ptr<AcDbEntity> entity, const char* blockName);

}  // namespace trlv
