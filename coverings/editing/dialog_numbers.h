// Numbers as the covering dialogs show them: reals with up to ten decimals, and slopes in
// percent or in degrees.
#pragma once

#include <string>

#include "uiapi.h"

namespace trlv {

inline constexpr int kDialogDecimals = 10;

std::string numberText(double value);
// The text read as a real in the C locale (0 when it does not begin with a number).
double numberOf(const CString& text);
double degreesOfPercent(double percent);
double percentOfDegrees(double degrees);

}  // namespace trlv
