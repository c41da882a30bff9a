// Reading a definition's parameter sections for a request, with the messages the user sees
// when the file is missing or a section does not read.
#pragma once

#include <string>

#include "objects/object_context.h"

namespace trlv {

inline constexpr const char* kSectionError = "Syntax error in file section";

// Prints "\n" + "Syntax error in file section" + ": " + the section's tag.
void printSectionError(const char* tag);

// [working drawing] Loads the definition file of the name and reads its VAR section (with the
// file's defaults when useDefaults). False, after "\n<name>(.txt) !I cannot find the object
// definition file" or the VAR error with the faulty number, when either fails.
bool loadDefinitionWithVar(ObjectContext& context, const std::string& name, bool useDefaults);

// [working drawing] The TYPO section; false after its error message.
bool readTypoWithMessage(ObjectContext& context);

}  // namespace trlv
