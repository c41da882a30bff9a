// The menu groups loaded in this session, by name.
#pragma once

#include <string>

#include "cmds/menu_file.h"

namespace trlvhost {

// False (and nothing changes) when a group of that name is loaded already.
bool addMenuGroup(const MenuFile& menu, const std::string& path);
// The loaded group of that name (case ignored); null when none.
const MenuFile* findMenuGroup(const std::string& name);
// Forgets every group (a fresh host for the next test).
void clearMenuGroups();

}  // namespace trlvhost
