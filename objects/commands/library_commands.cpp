// TIPOF, SUBSTF, OBJECTF and COPYOBJ: objects of a definition chosen in the file dialog or
// taken from an object in the drawing, inserted, replaced or copied through the object steps.
#include <cstdlib>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/program_folders.h"
#include "edapi.h"
#include "objects/commands/object_command_steps.h"
#include "objects/object_selection.h"
#include "objects/placement/object_picking.h"

namespace trlv {
namespace {

// 8: a file on the library search path comes back by its name; 16: the default is a folder.
constexpr int kLibraryFileFlags = 24;

// The definition chosen in the file dialog, opened in the configuration folder, or typed at
// typePrompt when the user chose to type it; false when cancelled or left empty.
bool askDefinitionFile(const char* title, const char* typePrompt, std::string& name) {
  std::string folder;
  if (!configDir(folder)) folder.clear();
  resbuf result{};
  if (acedGetFileD(title, folder.c_str(), "txt", kLibraryFileFlags, &result) != RTNORM) {
    return false;
  }
  if (result.restype == RTSTR) {
    name = result.resval.rstring;
    std::free(result.resval.rstring);
    return !name.empty();
  }
  char answer[kFileNameChars] = "";
  if (acedGetString(0, typePrompt, answer, sizeof answer) != RTNORM) return false;
  name = answer;
  return !name.empty();
}

}  // namespace

void cmd_TIPOF() {
  std::string name;
  if (!askDefinitionFile("Modify parameter set of an object",
                         "\n./Specify the filename of the object you want to modify the parameter "
                         "sets:",
                         name)) {
    return;
  }
  ads_name none{0, 0};
  if (resolveObjectFileName("Modify parameter set of an object", name, none) == 0) return;
  editSetsAndInsert(name);
}

void cmd_SUBSTF() {
  std::string name = ".";
  ads_name none{0, 0};
  if (resolveObjectFileName("\nSelect a new object, Enter to browse:", name, none) == 0) {
    name.clear();
    if (!askDefinitionFile("Object definition file", "\n./Specify the filename of the new object:",
                           name) ||
        resolveObjectFileName("\nSelect the new object", name, none) == 0) {
      return;
    }
  }
  replaceByNamedObject(name);
}

void cmd_OBJECTF() {
  std::string name;
  if (!askDefinitionFile("Object definition file", "\nSpecify the filename of the new object:",
                         name)) {
    return;
  }
  ads_name none{0, 0};
  if (resolveObjectFileName("\nSelect the object that you want insert:", name, none) == 0) return;
  insertAsObjectCommand(name, true);
}

void cmd_COPYOBJ() {
  ads_name source{0, 0};
  if (!singleOfSelection("_I", source)) source[0] = source[1] = 0;
  std::string name = ".";
  if (resolveObjectFileName("\nSelect the object that you want copy:", name, source) == 0) return;
  if (isTemporaryDefinition(name)) {
    acutPrintf("\nThe selected entity is not a parametric object");
    return;
  }
  NamedInsert request;
  request.source = &source;
  // The insertion reports its own failures; a copy offers no replace flow after it.
  (void)insertNamedObject(name, request);
}

}  // namespace trlv
