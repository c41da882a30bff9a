// Two prompts the commands share: a yes/no question and a distance with a default.
#pragma once

namespace trlv {

// [in a command] Asks "\n<prompt>" with the keywords Yes and No. 1 for Yes (any letter
// case), 0 for No, the default for Enter, -1 for cancel or an error.
int askYesNo(const char* prompt, int defaultAnswer);

// [in a command] Asks a distance after the prompt and the default, the real drawing variable
// of that index shown as "<...>:" with the decimals of drawing variable CIFRE_COMPUTO.
// result is the answer, or the default when the answer is not a distance (Enter, cancel,
// error). The host's status.
int getDistDefault(double& result, const char* prompt, int variableIndex);

}  // namespace trlv
