// The parameter sections of a definition file: VAR declares the numbered parameters, TYPO
// the named parameter sets.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// [working drawing] Reads the VAR section into context.parameters (existing records updated
// in place, new ones appended in file order). With useDefaults the user-assigned parameters
// take the file's defaults, otherwise the values already in the list. 0 when the section was
// read to its end line; -1 without a VAR section, for a number that does not read or lines
// that end first; otherwise the number of the first faulty parameter. Prints nothing.
int parseVarSection(bool useDefaults, ObjectContext& context);

// [working drawing] Reads the TYPO section into context.parameterSets; needs VAR parsed and
// the object type set. 1 when there is no TYPO section or it was read whole; -1 on an error,
// with a message for the errors of the values.
int parseTypoSection(ObjectContext& context);

}  // namespace trlv
