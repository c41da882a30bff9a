// The blocks of stairs moved or copied to another floor. A stair's block holds its parts on
// the layers of its floor; moving the stair moves them to the new floor's layers, so a stair
// that shares its block with other references must first get a block of its own.
#pragma once

#include "adsapi.h"

namespace trlv {

// [in a command] For a stair block reference (extended data "TRLV6$_$MODE_SCALE-"): a new
// anonymous block is made of copies of the first two entities of the stair's block, and a
// new reference to it with the stair's data and extended data. False when the entity is no
// stair or a part was refused.
bool rebuildModeScaleBlock(const ads_name entity);

// [in a command] When other block references (anywhere in the drawing) use the stair's
// block, the stair is given an anonymous copy of the whole block, with its base point, and
// the others keep the block as it is. True when the stair's block is its own afterwards;
// false, with the stair unchanged, when the entity is no stair or the host refused a part.
bool giveStairItsOwnBlock(const ads_name stair);

}  // namespace trlv
