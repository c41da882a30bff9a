// Anonymous blocks of the stair subsystem: BLOCK "*U" on layer "0" at the origin, the entities
// made after it, ENDBLK, and the new name the host answers.
#pragma once

#include <string>

namespace trlv {

// Flags 70 of stair, handrail and parapet blocks.
inline constexpr int kStairBlockFlags = 65;

// [working drawing] Begins the block; false when the host refused it.
bool beginAnonymousBlock(int flags);
// [block open] Ends the block; its name, empty when the host refused it.
std::string endAnonymousBlock();

}  // namespace trlv
