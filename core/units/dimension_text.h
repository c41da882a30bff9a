// The program's own dimension text: the value in whole units with a half-unit (or quarter-unit)
// superscript, in the host's multiline text codes "<value>\H<height>;\S<superscript>^", and
// its refresh after a dimension was stretched.
#pragma once

#include <string>

#include "adsapi.h"

namespace trlv {

// [working drawing] The length in whole units of the unit factor (SFTMTCM) with the half (or,
// with ARROTUNQUARTO, quarter) left over as the superscript "5" ("25", "5", "75"); a bound
// belongs to the lower class (a remainder of 0.25 gives none, 0.75 gives "5"); above the top
// class the whole grows by one. value is whole x SFTMTCM.
void roundToHalfUnits(double length, double& value, std::string& superscript);

// [working drawing] The override text for the value: below 100 units the whole units alone,
// from 100 on the value x DIMLFAC with the decimals the unit factor and DIMLFAC give (the
// decimal comma with SEPDECVIRG). The text height is heightFactor when it is 0 or more, else
// DIMSCALE x height x 0.714.
void formatDimensionText(double height, double value, const std::string& superscript, std::string& text,
                         double heightFactor);

// [working drawing, in a command] Recomputes the override text of a DIMENSION from its
// definition points 13 and 14 measured along its rotation (group 50), keeping the height its
// text gives after "\H". A dimension without those groups, without a style record giving
// DIMTXT, or whose text is "<>", empty or without "\H" is left unchanged.
void refreshDimensionText(const ads_name entity);

}  // namespace trlv
