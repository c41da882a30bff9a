// The drawing variables the object engine reads, by index, and a reader that takes an
// integer or a real variable as a number.
#pragma once

#include "core/records/setup_variable_table.h"

namespace trlv {

namespace setupvar {
inline constexpr int kSectionFlags = 3;        // CALC_INT_SEZ
inline constexpr int kUnitFactor = 5;          // SFTMTCM
inline constexpr int kStairKind = 6;           // RAPSCALEPROSP
inline constexpr int kInnerStair = 8;          // SCALADINTER
inline constexpr int kOnly3D = 134;            // INS_APER_SOLO3D
inline constexpr int kProgressiveNumber = 201;  // PROGRESSIVANUM
inline constexpr int kProgressiveLetter = 235;  // PROGRESSIVALET
inline constexpr int kFreeOpenings = 279;      // INS_APER_LIBERE
inline constexpr int kPrefixComponents = 280;  // INS_PREFISSOCOM
}  // namespace setupvar

// [working drawing] The variable's value whether it is an integer or a real; 0 for a text,
// a point or a variable that cannot be read.
double setupNumber(int index);

}  // namespace trlv
