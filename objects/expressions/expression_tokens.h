// The token readers of the expression evaluator. Each starts at the cursor's position and
// leaves it after what it read; on a fault it prints its message (if it has one), raises the
// error flag and returns what the evaluator then ignores.
#pragma once

#include <optional>
#include <string>

#include "objects/expressions/expressions.h"

namespace trlv::expr {

inline constexpr const char* kMissingOperator = "Error: missing the operator in expression";
inline constexpr const char* kInvalidCharacter = "Error: invalid character in expression";
inline constexpr const char* kUnbalanced = "Error: expression unbalanced parentheses";
inline constexpr const char* kInvalidNumber = "Error: invalid numeric value in expression";
inline constexpr const char* kDifferentTypes = "Impossible to compare variable of different type";

// Prints "\n" + message + suffix and raises the error flag.
void fail(ExpressionCursor& cursor, const char* message, const char* suffix = "");

// The character at the position, '\0' at the end.
char current(const ExpressionCursor& cursor);
// Skips the characters with a code of 32 or less.
void skipBlanks(ExpressionCursor& cursor);

// At a "$": the number its digits give. No digits: the numeric-value message when report is
// set, the error flag raised in either case.
std::optional<int> readParameterToken(ExpressionCursor& cursor, bool report = true);
// The longest run of digits and points, read as a real; one that does not read prints an
// empty message line.
std::optional<double> readNumberToken(ExpressionCursor& cursor);
// A parameter's value ("$n", its text unused) or a number.
std::optional<double> readNumericArgument(ExpressionCursor& cursor);

// After "<", "=" or ">": compares the two parameters that follow, 1 or 0, and moves to the
// next ")" of the text.
double compareParameters(char comparison, ExpressionCursor& cursor);
// After one of the letters a, b, c, i, l, q, r, s, t: the function of its argument.
double exprMathFunction(char letter, ExpressionCursor& cursor);
bool isMathFunction(char letter);

// After "d": the width of a text of the host's text box.
double exprTextWidth(ExpressionCursor& cursor);
// After "e": the formatted item into text.
void exprText(ExpressionCursor& cursor, std::string& text);
// After "h": the character of the code into text.
void exprChar(ExpressionCursor& cursor, std::string& text);
// After "j": the code of the first character of a parameter's text.
double exprParameterValue(ExpressionCursor& cursor);

}  // namespace trlv::expr
