// Numbers of the covering dialogs.
#include "coverings/editing/dialog_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "core/number_text.h"

namespace trlv {

std::string numberText(double value) {
  char text[64];
  // Ten decimals of a value of up to five integer digits, without trailing zeros.
  std::snprintf(text, sizeof text, "%.*g", kDialogDecimals + 5, value);
  return text;
}

double numberOf(const CString& text) { return finiteRealOr(text, 0.0); }

double degreesOfPercent(double percent) { return std::atan(percent / 100.0) * 180.0 / std::numbers::pi; }

double percentOfDegrees(double degrees) { return std::tan(degrees * std::numbers::pi / 180.0) * 100.0; }

}  // namespace trlv
