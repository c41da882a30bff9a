// The host's text menu files (see host/cmds/README.md): a menu group's name, then menus and
// toolbars whose items carry command-line macros.
#pragma once

#include <string>
#include <vector>

namespace trlvhost {

struct MenuItem {
  std::string label;  // empty for a separator
  std::string macro;
};

struct MenuSection {
  enum class Kind { Menu, Toolbar };
  Kind kind = Kind::Menu;
  std::string name;
  std::vector<MenuItem> items;
};

struct MenuFile {
  std::string group;
  std::vector<MenuSection> sections;
};

struct MenuParse {
  bool ok = false;
  MenuFile menu;
  int line = 0;        // the line of the fault
  std::string reason;  // what is wrong there
};

MenuParse parseMenuText(const std::string& text);

}  // namespace trlvhost
