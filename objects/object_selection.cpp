// Selections of objects for a request, taken as lists.
#include "objects/object_selection.h"

#include <strings.h>

#include "edapi.h"

namespace trlv {

// Turns host selection sets into plain entity lists, so that no caller has to free a set:
// takeSelection copies the names and then frees it. The selecting functions call it as soon as the
// host reports success, and a cancelled selection returns before there is a set to free. An entry
// whose name cannot be read is left out, so the list may be shorter than the set.
EntityList takeSelection(const ads_name set) {
  EntityList entities;
  std::int32_t length = 0;
  acedSSLength(set, &length);
  for (std::int32_t i = 0; i < length; ++i) {
    EntityRef ref;
    if (acedSSName(set, i, ref.name) == RTNORM) entities.push_back(ref);
  }
  acedSSFree(set);
  return entities;
}

EntityList onlyEntity(const ads_name entity) {
  EntityRef ref;
  ref.name[0] = entity[0];
  ref.name[1] = entity[1];
  return {ref};
}

void forEachUntilBreak(const EntityList& entities,
                       const std::function<void(const ads_name)>& visit) {
  for (const EntityRef& ref : entities) {
    visit(ref.name);
    // Tested after the visit, so an object already begun is finished.
    if (acedUsrBrk() != 0) return;
  }
}

bool selectWithPrompt(const char* prompt, EntityList& entities) {
  acutPrintf("\n%s", prompt);
  ads_name set;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
  entities = takeSelection(set);
  return !entities.empty();
}

bool singleOfSelection(const char* mode, ads_name entity) {
  ads_name set;
  if (acedSSGet(mode, nullptr, nullptr, nullptr, set) != RTNORM) return false;
  const EntityList entities = takeSelection(set);
  // Checked before entity is written, so a false answer leaves the caller's name as it was.
  if (entities.size() != 1) return false;
  entity[0] = entities.front().name[0];
  entity[1] = entities.front().name[1];
  return true;
}

bool isTemporaryDefinition(const std::string& name) {
  return strcasecmp(name.c_str(), "$$TEMP$$__$$") == 0;
}

bool selectWithPrompts(const char* selectPrompt, const char* removePrompt, EntityList& entities) {
  const char* prompts[2] = {selectPrompt, removePrompt};
  ads_name set;
  if (acedSSGet(":$", prompts, nullptr, nullptr, set) != RTNORM) return false;
  entities = takeSelection(set);
  return !entities.empty();
}

}  // namespace trlv
