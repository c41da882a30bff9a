// The command "TRLVSETVAR": shows a drawing variable or option flag by name and sets it.
// It is transparent: it may run inside another command, which sees the new value at its
// next access.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/commands/command_handlers.h"
#include "core/number_text.h"
#include "core/records/setup_by_name.h"
#include "core/variables/variable_lookup.h"
#include "edapi.h"

namespace trlv {
namespace {

constexpr int kCurrentUnits = -1;  // acdbRToS: the drawing's LUNITS and LUPREC
constexpr int kNoScaleIndex = -1;  // the command cannot reach the scale values
constexpr std::size_t kAnswerSize = 133;  // the host prompt's fixed buffer

std::string shownValue(int type, const std::string& text, int integer, double real) {
  if (type == kTextValue) return text;
  if (type == kIntegerValue) return std::to_string(integer);
  char formatted[kAdsUnitTextSize];
  if (acdbRToS(real, kCurrentUnits, kCurrentUnits, formatted) != RTNORM) {
    std::snprintf(formatted, sizeof formatted, "%g", real);
  }
  return formatted;
}

// The answer read as the variable's type; false when it does not begin with such a value, a
// real is not finite ("nan", "inf", 1e400) or an integer falls outside the 16 bits a short
// variable holds.
bool parseAnswer(int type, const char* answer, int& integer, double& real) {
  if (type == kTextValue) return true;
  if (type == kRealValue) {
    const std::optional<double> read = finiteReal(answer);
    real = read.value_or(real);
    return read.has_value();
  }
  std::string_view digits = answer;
  const std::optional<int> read = scanInt(digits);
  integer = read.value_or(integer);
  return read &&
         integer >= std::numeric_limits<std::int16_t>::min() &&
         integer <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

void cmd_TRLVSETVAR() {
  char name[kAnswerSize];
  if (acedGetString(0, "\nVariable name:", name, sizeof name) != RTNORM) return;
  std::string text;
  int integer = 0;
  double real = 0.0;
  const int type = getSetupVarByName(name, kNoScaleIndex, text, integer, real, Asker::Command);
  if (type < 0) return;
  const std::string prompt = std::string("\nNew value for variable ") + name + " <" +
                             shownValue(type, text, integer, real) + ">:";
  char answer[kAnswerSize];
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM || answer[0] == '\0')
    return;
  if (!parseAnswer(type, answer, integer, real)) {
    reportInvalidValue(answer, name, Asker::Command);
    return;
  }
  setSetupVarByName(type, name, answer, integer, real, Asker::Command);
}

}  // namespace trlv
