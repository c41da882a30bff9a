// The loaded menu groups and acedIsMenuGroupLoaded.
#include "cmds/menu_groups.h"

#include <strings.h>

#include <vector>

#include "cmdsapi.h"

namespace trlvhost {
namespace {

// Keeps the session's menu groups in one static list, where names are unique without regard to
// case because adding looks the name up first.
struct LoadedGroup {
  MenuFile menu;
  std::string path;
};

std::vector<LoadedGroup>& groups() {
  static std::vector<LoadedGroup> loaded;
  return loaded;
}

}  // namespace

// The pointer leads into the list's own storage: a later addMenuGroup may move it and
// clearMenuGroups ends it.
const MenuFile* findMenuGroup(const std::string& name) {
  for (const LoadedGroup& g : groups()) {
    if (strcasecmp(g.menu.group.c_str(), name.c_str()) == 0) return &g.menu;
  }
  return nullptr;
}

bool addMenuGroup(const MenuFile& menu, const std::string& path) {
  if (findMenuGroup(menu.group) != nullptr) return false;
  groups().push_back({menu, path});
  return true;
}

void clearMenuGroups() { groups().clear(); }

}  // namespace trlvhost

bool acedIsMenuGroupLoaded(const char* pszGroupName) {
  return pszGroupName != nullptr && trlvhost::findMenuGroup(pszGroupName) != nullptr;
}
