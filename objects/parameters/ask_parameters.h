// The parameter dialog as a request sees it: shown again after each value picked in the
// drawing or copied from an object, until the user ends it.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// What askParameters returns besides -1 (cancelled) and 0 (OK).
inline constexpr int kAskedSelect = 3;  // "&Select": the user picks the objects to change
inline constexpr int kAskedAll = 4;     // "A&ll": every object of the definition
inline constexpr int kAskedApply = 5;   // "A&pply": the object alone, kept where it is

// [in a command, working drawing] Shows the parameter dialog on the context's user-assigned
// parameters (the insert variant without the three buttons above) and takes its values into
// the context. "From &drawing <" asks the focused parameter at the command line and
// "From &object <" copies a picked object's values, each followed by the dialog again.
// -1 when cancelled, 0 for OK, or one of the three values above.
int askParameters(bool insertVariant, ObjectContext& context);

}  // namespace trlv
