// Anonymous blocks made through the entity API: BLOCK "*U" on layer "0" at the origin, the
// entities made after it, ENDBLK, and the new name the host answers.
#pragma once

#include <string>

namespace trlv {

// [working drawing] Begins the block with the flags (group 70); false when the host refused it.
bool beginAnonymousBlock(int flags);
// [block open] Ends the block; its name, empty when the host refused it.
std::string endAnonymousBlock();

}  // namespace trlv
