// The amount prompt of ROTATE and SCALE with its Copy and Reference options.
#include "cmds/edit_amount_prompt.h"

#include "cmds/edit_prompts.h"

namespace trlvhost {

int askAmount(const AmountPrompt& prompt, double& amount, bool& copy) {
  for (;;) {
    const int status = prompt.ask(amount);
    if (status == RTNONE) amount = prompt.fallback;
    if (status == RTKWORD && lastKeyword() == "Copy") {
      copy = true;
      acutPrintf("%s", prompt.copyMessage);
      continue;
    }
    if (status == RTKWORD && prompt.reference(amount) != RTNORM) return RTCAN;
    if (status == RTCAN) return RTCAN;
    return RTNORM;
  }
}

}  // namespace trlvhost
