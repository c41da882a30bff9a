// The host command CUILOAD: loads a menu file found on the support path and marks its group
// loaded. A missing, unreadable, empty or faulty file is reported and loads nothing.
#include <string>

#include "cmds/cmd_common.h"
#include "cmds/edit_prompts.h"
#include "cmds/menu_groups.h"
#include "ed/host_commands.h"
#include "io/atomic_file.h"
#include "platform/host_text.h"

namespace trlvhost {
namespace {

constexpr std::size_t kPathBuffer = 4096;

void cmdCuiload() {
  std::string name;
  if (askText("\nEnter name of customization file to load: ", name, true) != RTNORM || name.empty()) {
    return;
  }
  char found[kPathBuffer];
  if (acedFindFile(name.c_str(), found, sizeof found) != RTNORM) {
    commandError("\nCannot find customization file \"" + name + "\".");
    return;
  }
  const std::string file = found;
  std::string bytes;
  if (!readWholeFile(file, bytes).ok()) {
    commandError("\nCannot read customization file \"" + file + "\".");
    return;
  }
  // Editors that save UTF-8 may start the file with a byte-order mark: it is no text.
  const std::string text(withoutByteOrderMark(bytes));
  if (trimBlanks(text).empty()) {
    commandError("\nCustomization file \"" + file + "\" is empty: nothing is loaded.");
    return;
  }
  const MenuParse parse = parseMenuText(text);
  if (!parse.ok) {
    commandError("\nCustomization file \"" + file + "\" is not valid: " + parse.reason + " (line " +
                 std::to_string(parse.line) + ").");
    return;
  }
  if (!addMenuGroup(parse.menu, file)) {
    commandMessage("\nCustomization group \"" + parse.menu.group + "\" is already loaded.");
    return;
  }
  commandMessage("\nCustomization file loaded successfully. Customization Group: " + parse.menu.group);
}

const HostCommand kCuiload("CUILOAD", "CUILOAD", ACRX_CMD_MODAL, &cmdCuiload);

}  // namespace
}  // namespace trlvhost
