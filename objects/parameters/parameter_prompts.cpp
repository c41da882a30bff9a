// The command-line route of the user-assigned parameters: a set name or each parameter in
// turn, by its type letter.
#include "objects/parameters/parameter_prompts.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "edapi.h"
#include "objects/definitions/definition_writeback.h"

namespace trlv {
namespace {

// Runs the command-line questions for the user-assigned parameters. askParametersAtPrompts either
// applies a named set or walks the context's list, and each parameter goes through
// askParameterAtPrompt, which repeats askOnce until the result is no longer kAskAgain. askOnce
// picks the input routine by type letter; a typed answer is stored in the record and then passed
// to writeVarDefault by remember. The results share one scale: 0 asks again, 1 goes on to the next
// parameter, 2 ends the asking, and a negative number is a cancel or failure.
constexpr const char* kKeywords = "> ? . dx dy dz";
constexpr int kWallThickness = 1;

// What the prompt does after an answer: done with a result, or ask again.
constexpr int kAskAgain = 0;

void remember(ObjectContext& context, const ParameterRecord& parameter) {
  // The record already holds the new value when this is called; without definition lines the
  // answer lives in the record alone.
  if (context.lines != nullptr) writeVarDefault(*context.lines, parameter);
}

std::string promptOf(const ParameterRecord& parameter) {
  char shown[64] = "";
  switch (parameter.typeLetter) {
    case 'B':
    case 'I':
      std::snprintf(shown, sizeof shown, "%.0lf", parameter.value);
      break;
    case 'S':
      return "\n" + parameter.description + "<" + parameter.text + ">:";
    default:
      // Mode and precision -1 make the host format by its current unit settings, so the default
      // reads as the user would type it.
      acdbRToS(parameter.value, -1, -1, shown);
  }
  return "\n" + parameter.description + "<" + shown + ">:";
}

// ">": the values of a picked object stop the asking; a cancelled pick asks again.
int fromObject(ObjectContext& context) {
  return copyValuesFromPickedObject(context) ? kStopAsking : kAskAgain;
}

int askReal(ParameterRecord& parameter, ObjectContext& context, const std::string& prompt) {
  double value = 0.0;
  switch (inputRealWithFilters(prompt.c_str(), context.elevation, value)) {
    case RTNORM:
      parameter.value = value;
      remember(context, parameter);
      return 1;
    // Enter and "." keep the value and skip remember, so the file's default is not rewritten.
    case RTNONE:
    case kKeepAnswer:
      return 1;
    case kFromObjectAnswer:
      return fromObject(context);
    case kAskAgainAnswer:
      return kAskAgain;
    default:
      return -3;
  }
}

// The keyword answered at a D, B or I prompt: ".", ">", "dx", "dy", "dz" or another.
int askKeyword(ParameterRecord& parameter, ObjectContext& context, bool distance) {
  char keyword[32] = "";
  // Reads the keyword behind the RTKWORD just returned, so it must come before any further prompt.
  acedGetInput(keyword, sizeof keyword);
  if (std::string(keyword) == ".") return kStopAsking;
  if (std::string(keyword) == ">") return fromObject(context);
  static const char* const axes[] = {"dx", "dy", "dz"};
  for (int axis = 0; distance && axis < 3; ++axis) {
    if (strcasecmp(keyword, axes[axis]) == 0) {
      return pickTwoPointsDelta(parameter, axis) ? kStopAsking : kAskAgain;
    }
  }
  return kAskAgain;
}

// What the status of a D, B or I prompt gives: the value stored, kept, a keyword's outcome or
// the cancel result.
int settle(int status, double value, ParameterRecord& parameter, ObjectContext& context,
           bool distance, int cancelled) {
  switch (status) {
    case RTNORM:
      parameter.value = value;
      remember(context, parameter);
      return 1;
    case RTNONE:
      return 1;
    case RTKWORD:
      return askKeyword(parameter, context, distance);
    default:
      return cancelled;
  }
}

int askDistance(ParameterRecord& parameter, ObjectContext& context, const std::string& prompt) {
  double value = 0.0;
  // The keywords hold for the next input call only, so they are set before each prompt. Flag 0
  // leaves Enter allowed, which comes back as RTNONE.
  acedInitGet(0, kKeywords);
  const int status = acedGetDist(nullptr, prompt.c_str(), &value);
  return settle(status, value, parameter, context, true, -1);
}

int askInteger(ParameterRecord& parameter, ObjectContext& context, const std::string& prompt) {
  int value = 0;
  acedInitGet(0, kKeywords);
  const int status = acedGetInt(prompt.c_str(), &value);
  // Only a typed number is checked, since Enter and keywords arrive with another status. A typed 2
  // at a B prompt is refused before settle, so neither the record nor the file changes.
  if (status == RTNORM && parameter.typeLetter == 'B' && value != 0 && value != 1) {
    acutPrintf("\nBoolean values can be only 0 or 1");
    return kAskAgain;
  }
  return settle(status, value, parameter, context, false, -2);
}

int askText(ParameterRecord& parameter, ObjectContext& context, const std::string& prompt) {
  char answer[133] = "";
  // The 1 lets the answer contain blanks, so a space does not end it.
  if (acedGetString(1, prompt.c_str(), answer, sizeof answer) != RTNORM) return -5;
  const std::string text = answer;
  if (text == ".") return 1;
  if (text == ">" && copyValuesFromPickedObject(context)) return kStopAsking;
  parameter.text = text;  // a cancelled pick takes the ">" itself
  remember(context, parameter);
  return 1;
}

int askOnce(ParameterRecord& parameter, ObjectContext& context) {
  // Built again on each repetition, so the default shown is the value the record holds at that
  // moment.
  const std::string prompt = promptOf(parameter);
  switch (parameter.typeLetter) {
    case 'A':
    case 'R':
      return askReal(parameter, context, prompt);
    case 'D':
      return askDistance(parameter, context, prompt);
    case 'B':
    case 'I':
      return askInteger(parameter, context, prompt);
    case 'S':
      return askText(parameter, context, prompt);
    default:
      return -4;
  }
}

}  // namespace

int askParameterAtPrompt(ParameterRecord& parameter, ObjectContext& context) {
  // Returning 1 rather than an error lets a walk over the list pass on to the next parameter.
  if (parameter.number == kWallThickness) return 1;
  // promptOf adds its own colon after the default, so "Width:" is cut to "Width" and prompts as
  // "Width<90>:". The cut stays in the record.
  if (!parameter.description.empty() && parameter.description.back() == ':') {
    parameter.description.pop_back();
  }
  for (;;) {
    const int result = askOnce(parameter, context);
    if (result != kAskAgain) return result;
  }
}

bool askParameterAtPromptByNumber(int number, ObjectContext& context) {
  ParameterRecord* parameter = findParameter(number, context.parameters);
  return parameter != nullptr && askParameterAtPrompt(*parameter, context) >= 1;
}

int askParametersAtPrompts(ObjectContext& context) {
  char name[133] = "";
  if (acedGetString(1, "\nName of the parameters set or Enter to assign single parameters:",
                    name, sizeof name) != RTNORM) {
    return -1;
  }
  if (name[0] != '\0') {
    if (applyParameterSet(context, name) == 0) {
      acutPrintf("\nParameter set is not defined");
      return -1;
    }
    // Stored only after the set was applied, so an unknown name leaves the earlier set name in
    // place.
    context.parameterSetName = name;
    return 1;
  }
  context.parameterSetName = kLastInsertParameters;
  for (ParameterRecord& parameter : context.parameters) {
    if (parameter.kind != kUserAssigned) continue;
    const int result = askParameterAtPrompt(parameter, context);
    // Answers given before the cancel stay in their records, and the set name assigned above stays
    // as well.
    if (result < 0) return -1;
    // The parameters not reached keep their values, and the whole still counts as success.
    if (result == kStopAsking) break;
  }
  return 1;
}

}  // namespace trlv
