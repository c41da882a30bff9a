// Setting a drawing variable, or one of the option flags of variable 3, by name, with the
// checks and messages users see from "TRLVSETVAR" and the LISP functions.
#pragma once

#include <string>

namespace trlv {

// Who asks: the refusal of a command marks its step failed (reportCommandFailure); that of a
// LISP function, which answers nil, is only printed.
enum class Asker { Command, Lisp };
// Prints the message; for a command, marks its step failed.
void tellRefusal(const std::string& message, Asker asker);

// The value type says which value is meant: 1000 or 5005 the text, 1040 or 5001 the real,
// 1070 or 5003 the integer; a LISP nil (RTNIL) is no value. Mismatches, values that are not
// valid and unknown names are told (tellRefusal) and change nothing. The flag names "10001"
// to "10005" address the bit values 2 to 32 of variable 3.
void setSetupVarByName(int valueType, const char* name, const char* text, int integer,
                       double real, Asker asker = Asker::Lisp);

// "Doesn't exist a variable with this name <name>", told as tellRefusal tells it.
void reportUnknownName(const char* name, Asker asker);
// "This value <shown> is not a valid value for variable <name>:", told likewise.
void reportInvalidValue(const std::string& shown, const char* name, Asker asker);

// The option flag number (10001-10005) a name starts with, or 0.
int setupFlagNumber(const char* name);
// The bit value of variable 3 that a flag number addresses.
int setupFlagBit(int flagNumber);

}  // namespace trlv
