// The expression language of computed parameters: values and texts computed from the other
// parameters of an object, with the step number N of an array.
//
// The rules are the definition files' own and files are written for them: "*" and "/" bind
// tighter than "+" and "-", a minus is always the operator (numbers carry no sign and no
// exponent), so "2 * -3" subtracts 3 from 2; a ")" at the top level ends the expression.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "objects/parameters/parameters.h"

namespace trlv {

// The message of every failed evaluation, with its two blanks as users have always seen it.
inline constexpr const char* kInvalidCodeMessage = "Error: invalid $ code  in expression";

enum ExpressionLevel {
  kWholeExpression = 0,  // to the end of the text or to a closing parenthesis
  kParenthesisGroup = 1,
  kAddendOperand = 2,    // the right operand of "+" or "-": up to the next "+", "-" or ")"
};

// What every nested evaluation of one expression shares.
struct ExpressionCursor {
  std::string_view expression;
  const ParameterList& parameters;  // read only
  int step = 0;                     // N
  std::size_t position = 0;
  bool error = false;
  int depth = 0;  // open parentheses
};

// Evaluates from the cursor's position at the level; the text result goes into text (a
// parameter's text replaces it, "e" and "h" set it, "+" appends its operand's). On an error
// the message is printed, the cursor's error flag raised and the value is meaningless.
double evaluateExpression(int level, std::string& text, ExpressionCursor& cursor);

// [working drawing] Evaluates the whole expression into value (times unitFactor when
// scaled) and text (emptied first). 1; -1 when it failed (value left as it was).
int evaluateParameterExpression(bool scaled, double unitFactor, std::string_view expression,
                                double& value, std::string& text, const ParameterList& list,
                                int step);

// [working drawing] Evaluates the computed parameters of the list in list order (a
// parameter sees the earlier ones' new values and the later ones' old values); those
// numbered 0 to 30 other than 20, and those whose number is in skip (null for none), keep
// their value. A text result makes the parameter of type S. Every parameter with trace set
// is printed. 1; -1 at the first failure, printed with the expression, the later parameters
// untouched.
int evaluateComputedParameters(ParameterList& list, double unitFactor, const ParameterList* skip);

}  // namespace trlv
