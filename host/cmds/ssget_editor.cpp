// acedSSGet's interactive modes ask "Select objects:" as the editing commands do; the
// pick-first set is the editor's.
#include <string>

#include "ads/pick_selection.h"
#include "cmds/edit_selection.h"
#include "dbapi.h"
#include "ed/pickfirst.h"

namespace trlvhost {
namespace {

// ":$" gives the two prompts to use in place of "Select objects:" and "Remove objects:";
// ":S" ends after the first round that finds something.
int askObjects(const char* mode, const void* pt1, AcDbObjectIdArray& picked) {
  const std::string modeText = mode != nullptr ? mode : "";
  SelectionRequest request;
  request.skipLocked = false;  // a selection set may hold what a command cannot change
  request.single = modeText.find(":S") != std::string::npos;
  if (modeText.find(":$") != std::string::npos && pt1 != nullptr) {
    auto prompts = static_cast<const char* const*>(pt1);
    if (prompts[0] != nullptr) request.prompt = prompts[0];
    if (prompts[1] != nullptr) request.removePrompt = prompts[1];
  }
  Selection selection;
  switch (selectObjects(acdbCurDwg(), request, selection)) {
    case SelectOutcome::Selected:
      picked = selection.ids;
      return RTNORM;
    case SelectOutcome::Nothing:
      return RTERROR;
    case SelectOutcome::Cancelled:
      break;
  }
  return RTCAN;
}

bool currentPickfirst(std::int64_t* setName) {
  const auto& set = pickfirst();
  if (!set) return false;
  setName[0] = set->name[0];
  setName[1] = set->name[1];
  return true;
}

const bool kInstalled = [] {
  setEditorSelection({&askObjects, &currentPickfirst});
  return true;
}();

}  // namespace
}  // namespace trlvhost
