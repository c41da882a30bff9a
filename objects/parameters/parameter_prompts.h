// Asking the user-assigned parameters at the command line, parameter sets, and values copied
// from an object picked in the drawing.
#pragma once

#include "adsapi.h"
#include "objects/object_context.h"

namespace trlv {

// Answers of inputRealWithFilters besides the host's RTNORM, RTNONE, RTCAN and RTERROR.
inline constexpr int kAskAgainAnswer = 100;  // "?"
inline constexpr int kKeepAnswer = 101;      // "."
inline constexpr int kFromObjectAnswer = 102;  // ">"

// Result of a parameter prompt that stops the asking of the ones after it.
inline constexpr int kStopAsking = 2;

// [in a command] A set name, or Enter and then each user-assigned parameter in list order
// until one stops the asking. 1; -1 when cancelled or the set does not exist.
int askParametersAtPrompts(ObjectContext& context);

// [in a command] Asks the parameter by its type letter: 1 answered or kept, 2 stop asking, or
// when cancelled -1 (D), -2 (B, I), -3 (A, R), -5 (S); -4 for another type letter. A value
// typed is written back as the file's default. The wall thickness (1) is never asked.
int askParameterAtPrompt(ParameterRecord& parameter, ObjectContext& context);
// [in a command] True when the parameter exists and its prompt gave 1 or more.
bool askParameterAtPromptByNumber(int number, ObjectContext& context);

// [in a command] A number, or the x, y or z of a point (".X", ".Y", ".Z"; z less the
// elevation). RTNORM with the value, RTNONE for Enter, the three answers above, RTCAN, or
// RTERROR on a host error or a cancelled point. Asks again after an answer that does not read.
int inputRealWithFilters(const char* prompt, double elevation, double& value);

// [in a command] Two points; the parameter takes their distance along the axis (0, 1, 2).
// False when either is not given.
bool pickTwoPointsDelta(ParameterRecord& parameter, int axis);

// The values of the set of that name (without regard to case) into the context's parameters.
// 0 when there is no such set, or with a message when the set has a number the context lacks.
int applyParameterSet(ObjectContext& context, const char* name);

// [in a command] Picks an object of the same definition and takes its set and stored values.
// False when cancelled or a stored value is missing.
bool copyValuesFromPickedObject(ObjectContext& context);

}  // namespace trlv
