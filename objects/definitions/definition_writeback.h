// Writing remembered default values into a loaded definition file, and writing the file and
// its changed included files back.
#pragma once

#include "objects/definitions/definition_lines.h"
#include "objects/parameters/parameters.h"

namespace trlv {

// [working drawing] Writes the parameter's current value as the default of its VAR line:
// the line is kept up to and including its type letter and the value follows (a text in
// double quotes; numbers of types D and R divided by the unit factor, written in the
// drawing's linear units with two decimals). Marks the lines changed once the VAR section
// is found; puts the cursor back on the first line.
void writeVarDefault(DefinitionLines& lines, const ParameterRecord& parameter);

// When the lines changed, rewrites the file, each include block written as its include line
// as it was read, and rewrites every included file whose block is flagged (nested ones
// too, whether or not the file around them is). Then empties the lines in every case. A
// file that cannot be written is left as it was.
void writeBackDefinitionFile(DefinitionLines& lines);

}  // namespace trlv
