// The host command SHADEMODE: the shading of the current viewport. The headless host draws no
// shading; it keeps the mode, which the commands report.
#include <strings.h>

#include <algorithm>
#include <string>

#include "cmds/display_modes.h"
#include "cmds/draw_space.h"
#include "cmds/edit_prompts.h"
#include "ed/host_commands.h"

namespace trlvhost {
namespace {

struct Mode {
  const char* abbreviation;  // what the platform takes, also after "_"
  const char* name;
};
constexpr Mode kModes[] = {{"2", "2D wireframe"}, {"3", "3D wireframe"}, {"H", "Hidden"},
                           {"F", "Flat"},         {"G", "Gouraud"},      {"L", "fLat+edges"},
                           {"O", "gOuraud+edges"}};

const Mode* modeOf(std::string answer) {
  if (!answer.empty() && answer.front() == '_') answer.erase(0, 1);
  for (const Mode& m : kModes) {
    if (strcasecmp(answer.c_str(), m.abbreviation) == 0 || strcasecmp(answer.c_str(), m.name) == 0) return &m;
  }
  // "2D", "3D" and the words typed whole.
  if (answer.size() == 2 && (answer[0] == '2' || answer[0] == '3') && std::toupper(answer[1]) == 'D') {
    return &kModes[answer[0] == '2' ? 0 : 1];
  }
  return nullptr;
}

void cmdShademode() {
  std::string& current = shadeMode(commandDatabase());
  acutPrintf("\nCurrent mode: %s", current.c_str());
  for (;;) {
    std::string answer;
    const std::string prompt =
        "\nEnter option [2D wireframe/3D wireframe/Hidden/Flat/Gouraud/fLat+edges/gOuraud+edges] <" +
        current + ">: ";
    if (askText(prompt.c_str(), answer) != RTNORM || answer.empty()) return;
    if (const Mode* mode = modeOf(answer)) {
      current = mode->name;
      return;
    }
    acutPrintf("\nInvalid option keyword.");
  }
}

const HostCommand kShademode("SHADEMODE", "SHADEMODE", ACRX_CMD_MODAL, &cmdShademode);

}  // namespace
}  // namespace trlvhost
