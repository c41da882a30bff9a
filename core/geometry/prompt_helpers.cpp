// The yes/no and distance prompts.
#include "core/geometry/prompt_helpers.h"

#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/records/setup_record.h"
#include "edapi.h"

namespace trlv {
namespace {

// Asks the user at the command line for a yes/no answer or a distance, each with a default taken
// on Enter. The distance prompt reads its default and its decimals from the setup variables and
// shows them through format.
constexpr int kDecimalsIndex = 16;  // CIFRE_COMPUTO
constexpr std::size_t kAnswerSize = 133;

std::string format(const char* pattern, int decimals, double value) {
  // The first call only measures; the length excludes the terminator, hence the extra 1.
  int size = std::snprintf(nullptr, 0, pattern, decimals, value);
  std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
  std::snprintf(text.data(), text.size(), pattern, decimals, value);
  return text.data();
}

}  // namespace

int askYesNo(const char* prompt, int defaultAnswer) {
  acedInitGet(0, "Yes No");
  std::string text = std::string("\n") + prompt;
  char answer[kAnswerSize] = {};
  int status = acedGetKword(text.c_str(), answer, sizeof answer);
  if (status == RTNONE) return defaultAnswer;
  if (status != RTNORM) return -1;
  return strcasecmp(answer, "Yes") == 0 ? 1 : 0;
}

int getDistDefault(double& result, const char* prompt, int variableIndex) {
  int decimals = 0;
  double defaultValue = 0.0;
  // Unreadable variables show and give 0 with no decimals, the neutral values of the getters.
  (void)getSetupInt(kDecimalsIndex, decimals);
  (void)getSetupReal(variableIndex, defaultValue);
  // A negative precision would count as omitted and print six decimals, so it becomes 0.
  std::string text = prompt + format("<%.*f>:", decimals < 0 ? 0 : decimals, defaultValue);
  acedInitGet(0, nullptr);
  double answer = 0.0;
  int status = acedGetDist(nullptr, text.c_str(), &answer);
  // Cancelling also stores the default, so callers must check the status.
  result = status == RTNORM ? answer : defaultValue;
  return status;
}

}  // namespace trlv
