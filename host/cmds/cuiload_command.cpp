// The host command CUILOAD: loads a menu file found on the support path and marks its group
// loaded. A missing or unreadable file is reported and loads nothing.
#include <fstream>
#include <sstream>

#include "cmds/edit_prompts.h"
#include "cmds/menu_groups.h"
#include "ed/host_commands.h"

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
    acutPrintf("\nCannot find customization file \"%s\".", name.c_str());
    return;
  }
  std::ifstream in(found, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) {
    acutPrintf("\nCannot read customization file \"%s\".", found);
    return;
  }
  const MenuParse parse = parseMenuText(text.str());
  if (!parse.ok) {
    acutPrintf("\nCustomization file \"%s\" is not valid: %s (line %d).", found, parse.reason.c_str(),
               parse.line);
    return;
  }
  if (!addMenuGroup(parse.menu, found)) {
    acutPrintf("\nCustomization group \"%s\" is already loaded.", parse.menu.group.c_str());
    return;
  }
  acutPrintf("\nCustomization file loaded successfully. Customization Group: %s",
             parse.menu.group.c_str());
}

const HostCommand kCuiload("CUILOAD", "CUILOAD", ACRX_CMD_MODAL, &cmdCuiload);

}  // namespace
}  // namespace trlvhost
