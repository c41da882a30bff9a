// Finding an object definition file by its name and reading it, with its included files,
// into the lines of an object context.
//
// A name is looked up in the object library folders of the drawing, then on the host's
// support path. In every name a '/' counts as a '\', as in every path the host takes.
#pragma once

#include <string>

#include "objects/object_context.h"

namespace trlv {

// [working drawing] The full path of a library file: RTNORM and the path in pathOut, or the
// status of the host's file search. A name without a folder is tried first in each object
// library folder in order; a name with a folder is looked up with that folder.
int findLibraryFile(const std::string& name, std::string& pathOut);

// [working drawing] The path of the file a definition name stands for: a user definition
// inside the USERLIB folder of the configuration folder is that path plus ".txt"; any other
// name goes by its base name plus ".txt", else ".cxt". False when nothing is found.
bool locateDefinitionFile(const std::string& name, std::string& pathOut);

// [working drawing] Reads the definition file of the name into context.lines: 1 when
// loaded; 0 when no file was found or opened, or the context already holds lines (they
// stay); -1 when an include cannot be found or opened or is already open in the chain of
// includes ("\nI cannot open the include file %s"; the lines read so far stay). A ".cxt"
// file is found but gives no lines.
int loadObjectDefinitionFile(ObjectContext& context, const std::string& name);

}  // namespace trlv
