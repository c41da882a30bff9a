// Blocks that would hold a reference of themselves, directly or through other blocks: the
// platform refuses to make one, and a file that holds one is read without following it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

// The definition a block name would use; the null id when there is none.
using BlockResolver = std::function<AcDbObjectId(const std::string& name)>;

// [entities and blocks closed] Whether the entities, placed in the block named name, would
// reach a reference of that block: an INSERT (or a DIMENSION's block) naming it, or naming a
// block whose definition, as resolve gives it, reaches it. Names match without regard to case.
bool wouldHoldItself(const std::string& name, const AcDbObjectIdArray& entities,
                     const BlockResolver& resolve);

// [db's blocks closed] The names of the blocks of db that hold a reference of themselves.
std::vector<std::string> blocksHoldingThemselves(AcDbDatabase& db);

}  // namespace trlvhost
