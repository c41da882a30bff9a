// Turning the user's answer into a definition file name: an existing parametric object
// picked in the drawing, or a typed name cut to the name the library knows.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// What the name buffers of the commands hold, the terminating zero included.
inline constexpr std::size_t kFileNameChars = 260;

// [in a command] Lets the user pick a parametric object: its type, with its definition file
// name in name; 0 when cancelled or the pick fails for another reason than a missed pick.
// An entity passed in (not all zero) is tried first without asking, and without the message
// when it is no parametric object.
int pickParametricObject(const char* prompt, std::string& name, ads_name entity);

// [in a command] "." picks an object (pickParametricObject's result). Any other name loses
// its file name's extension (everything from the first dot after the file name's first
// character; the folders keep theirs) and becomes the bare file name when that name with
// ".txt" is on the support path; 1.
int resolveObjectFileName(const char* prompt, std::string& name, ads_name entity);

}  // namespace trlv
