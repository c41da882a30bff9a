// The parameter sections of a request's definition, read with their messages.
#include "objects/definitions/definition_sections.h"

#include "edapi.h"
#include "objects/definitions/definition_files.h"
#include "objects/parameters/parameter_sections.h"

namespace trlv {

// Loads a definition and parses its VAR and TYPO sections, turning the parsers' status numbers
// into a bool and a printed message. The file must be loaded before a section is parsed, since the
// parsers read from the lines kept in the context.
void printSectionError(const char* tag) { acutPrintf("\n%s: %s", kSectionError, tag); }

bool loadDefinitionWithVar(ObjectContext& context, const std::string& name, bool useDefaults) {
  const int loaded = loadObjectDefinitionFile(context, name);
  if (loaded == 0 || context.lines == nullptr) {
    acutPrintf("\n%s(.txt) !%s", name.c_str(), "I cannot find the object definition file");
    return false;
  }
  // The loader has already printed its message about the include, so none is added here.
  if (loaded < 0) return false;
  const int var = parseVarSection(useDefaults, context);
  if (var != 0) {
    acutPrintf("\n%s: VAR(%d)", kSectionError, var);
    return false;
  }
  return true;
}

bool readTypoWithMessage(ObjectContext& context) {
  // Zero and positive results both count as read; only a negative one is an error.
  if (parseTypoSection(context) >= 0) return true;
  printSectionError("TYPO");
  return false;
}

}  // namespace trlv
