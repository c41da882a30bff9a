// The commands that insert, replace and modify parametric objects: each asks for a
// definition name or an object and hands a context in the right mode to the routine.
#include <strings.h>

#include <cstdio>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/geometry/sysvar_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/records/setup_record.h"
#include "edapi.h"
#include "objects/commands/object_command_steps.h"
#include "objects/commands/object_routines.h"
#include "objects/object_selection.h"
#include "objects/parameters/system_parameters.h"
#include "objects/placement/host_fitting_services.h"
#include "objects/placement/host_pickers.h"
#include "objects/placement/object_picking.h"
#include "objects/records/xdata_reader.h"

namespace trlv {
namespace {

constexpr int kLastFileIndex = 98;   // ULTIMO_FMASTER
constexpr int kMissedPick = 7;

// The name typed, or the last one when Enter; a typed name is kept as the last one at once.
bool askDefinitionName(std::string& name) {
  name = setupText(kLastFileIndex);
  const std::string prompt = "\nObject filename <" + name + ">:";
  char answer[kFileNameChars] = "";
  if (acedGetString(0, prompt.c_str(), answer, sizeof answer) != RTNORM) return false;
  if (answer[0] != '\0') setSetupText(kLastFileIndex, answer);
  name = setupText(kLastFileIndex);
  return true;
}

// Asks until a parametric object is given: false when cancelled. A failed pick (Enter)
// offers the previous selection once.
bool askObjectToModify(ads_name candidate, bool haveCandidate, std::string& file) {
  const std::string prompt = std::string("\n") + "Select object to modify:";
  bool previousTried = false;
  for (;;) {
    if (!haveCandidate) {
      ads_point picked;
      const int status = acedEntSel(prompt.c_str(), candidate, picked);
      if (status == RTCAN) return false;
      if (status != RTNORM) {
        if (swapIntSysVar("ERRNO", 0) == kMissedPick || previousTried) continue;
        previousTried = true;
        if (!singleOfSelection("P", candidate)) {
          acutPrintf("\n%s", "Entity is not a parametric object");
          continue;
        }
      }
    }
    XdataReader reader(candidate, xdata::kParameters);
    if (reader.found() && reader.text(file)) return true;
    acutPrintf("\n%s", "Entity is not a parametric object");
    haveCandidate = false;
  }
}

}  // namespace

void cmd_OBJECT() {
  std::string name;
  if (askDefinitionName(name)) insertAsObjectCommand(name, false);
}

void cmd_OBJECTREP() {
  std::string name;
  if (askDefinitionName(name)) replaceByNamedObject(name);
}

void cmd_MODIFY() {
  ads_name candidate{0, 0};
  const bool preselected = singleOfSelection("_I", candidate);
  std::string file;
  if (!askObjectToModify(candidate, preselected, file)) return;
  ObjectContextPtr context = createObjectContext(file);
  if (isTemporaryDefinition(context->definitionFile)) {
    acutPrintf("\nThe selected entity is not a parametric object");
    return;
  }
  context->offerModifyReplace = false;
  context->mode = kModifyMode;
  loadSystemParameters(*context);
  modifyParametricObjects(*context, candidate);
  freeObjectContext(std::move(context));
}

}  // namespace trlv
