// The command route that edits the parameter sets of a definition file.
#pragma once

#include "objects/object_context.h"

namespace trlv {

// [in a command] Loads the context's definition (its VAR and TYPO sections), runs the sets
// editor and, when it is confirmed, puts the sets in place of the file's TYPO section (or
// after the file's end when it has none); the file is rewritten when the context is freed.
// The editor's result when it was closed with "&Insert object" and a TYPO section was
// replaced; 0 when it was closed with "&Save", the section was appended, the file was not
// found, a section did not read or the editor was cancelled (each of the middle three with
// its message).
int editParameterSets(ObjectContext& context);

}  // namespace trlv
