// The objects a modify or replace request works through: taken out of a host selection set
// (which is freed at once) and walked in order until the user presses the break key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "adsapi.h"

namespace trlv {

struct EntityRef {
  ads_name name{0, 0};
};
using EntityList = std::vector<EntityRef>;

// The entities of the set in its order; the set is freed.
EntityList takeSelection(const ads_name set);
// The one entity.
EntityList onlyEntity(const ads_name entity);

// [in a command] Each entity in order; stops after the current one when the break key was
// pressed.
void forEachUntilBreak(const EntityList& entities,
                       const std::function<void(const ads_name)>& visit);

// [in a command] Prints "\n" + the prompt and lets the user select: false when cancelled or
// nothing was selected.
bool selectWithPrompt(const char* prompt, EntityList& entities);

// [in a command] The one entity of the selection of that mode ("_I" the pick-first set, "P"
// the previous one): false when it holds none or more than one.
bool singleOfSelection(const char* mode, ads_name entity);

// The name the engine gives its temporary object, which is no parametric object to the
// commands (case ignored).
bool isTemporaryDefinition(const std::string& name);

// [in a command] A selection with the host's own select and remove prompts (":$"): false when
// cancelled or nothing was selected.
bool selectWithPrompts(const char* selectPrompt, const char* removePrompt, EntityList& entities);

}  // namespace trlv
