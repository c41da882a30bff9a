// The text of a dimension: the measured value formatted with the dimension variables, and
// the user's text with "<>" standing for it.
#pragma once

#include <string>

#include "cmds/dim_vars.h"

namespace trlvhost {

// A length: value x DIMLFAC in decimal notation with DIMDEC decimals (C locale); with DIMZIN 8
// trailing zeros (and a trailing point) are dropped.
std::string formatLinearMeasurement(double value, const DimVars& vars);
// An angle in radians, written in degrees with DIMDEC decimals and the degree sign.
std::string formatAngularMeasurement(double radians, const DimVars& vars);
// What the dimension shows: the measured text for "" (or for an override of "<>"), the
// override with each "<>" replaced by the measured text otherwise.
std::string shownDimensionText(const std::string& override, const std::string& measured);

}  // namespace trlvhost
