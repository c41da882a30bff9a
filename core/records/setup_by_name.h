// Setting a drawing variable, or one of the option flags of variable 3, by name, with the
// checks and messages users see from "TRLVSETVAR" and the LISP functions.
#pragma once

namespace trlv {

// The value type says which value is meant: 1000 or 5005 the text, 1040 or 5001 the real,
// 1070 or 5003 the integer. Mismatches and unknown names print their message and change
// nothing. The flag names "10001" to "10005" address the bit values 2 to 32 of variable 3.
void setSetupVarByName(int valueType, const char* name, const char* text, int integer,
                       double real);

// The option flag number (10001-10005) a name starts with, or 0.
int setupFlagNumber(const char* name);
// The bit value of variable 3 that a flag number addresses.
int setupFlagBit(int flagNumber);

}  // namespace trlv
