// Writing the parameter sets back into a loaded definition file as its TYPO section.
#pragma once

#include <string>
#include <vector>

#include "objects/definitions/definition_lines.h"
#include "objects/parameters/parameters.h"

namespace trlv {

// [working drawing] "TYPO", a BEGIN block per set but "Last insert parameters" (its name,
// then one line per value: D and R divided by the unit factor, S in double quotes), then
// "END_TYPO"; each line with its newline.
std::vector<std::string> buildTypoSection(const ParameterSetList& sets);

// Puts the section in place of the TYPO section that findSection finds, its keyword line to
// the END_TYPO after it: 1. Without a TYPO section an empty line and the section are appended:
// 0. A TYPO keyword without its END_TYPO, or a section that crosses an include block, is left
// as it is: -1. Marks the lines changed unless -1.
int replaceTypoSection(DefinitionLines& lines, const std::vector<std::string>& section);

}  // namespace trlv
