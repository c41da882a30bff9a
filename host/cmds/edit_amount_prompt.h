// The amount ROTATE and SCALE ask for after their base point, with the Copy option (copies
// instead of moving the originals; the amount is asked again) and the Reference option (the
// amount from a reference and a new value).
#pragma once

#include <functional>

namespace trlvhost {

struct AmountPrompt {
  // Asks once with the keywords "Copy Reference"; a prompt status.
  std::function<int(double&)> ask;
  // The amount Enter stands for.
  double fallback = 0.0;
  // Said when Copy is chosen.
  const char* copyMessage = "";
  // Asks the reference and the new value and sets the amount from them: RTNORM or RTCAN.
  std::function<int(double&)> reference;
};

// RTNORM with the amount and whether copies are wanted; RTCAN when the user cancelled.
int askAmount(const AmountPrompt& prompt, double& amount, bool& copy);

}  // namespace trlvhost
