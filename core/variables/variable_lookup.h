// Reading drawing variables, option flags and scale values by name, as "TRLVSETVAR" and the
// LISP functions address them.
//
// Name forms, tried in this order:
//   SCALE?<denominator>  value k (0-9) of the scale record of that plot scale; the sixth
//                        character is not examined ("SCALE$50")
//   a variable name      one of the drawing variables, any case
//   10001 ... 10005      the option flags, bit values 2 to 32 of variable 3
#pragma once

#include <string>

#include "core/records/setup_by_name.h"

namespace trlv {

// Type codes the lookup answers; kNoValue after a message (or silently for a point variable),
// kCannotOpen when the drawing variables cannot be opened.
constexpr int kTextValue = 1000;
constexpr int kRealValue = 1040;
constexpr int kIntegerValue = 1070;
constexpr int kNoValue = -1;
constexpr int kCannotOpen = -5001;

// True for a name of the scale form (its first five characters "SCALE", any case).
bool isScaleName(const char* name);
// The denominator a scale name gives from its seventh character; false when none.
bool scaleDenominator(const char* name, int& denominator);

// Reads (write false) or writes value k of the first scale record of that denominator; the
// table is created with its defaults when missing. False, with the value 0, when k is not
// 0-9 or no record has the denominator.
bool accessScaleValue(int denominator, int k, double& value, bool write);

// The value of the name into the output of its type; the answer says which. An unknown name
// or scale is told as the asker's refusals are (tellRefusal).
int getSetupVarByName(const char* name, int k, std::string& text, int& integer, double& real,
                      Asker asker = Asker::Lisp);

}  // namespace trlv
