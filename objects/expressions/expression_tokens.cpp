// The numeric tokens of expressions: parameter references, numbers, comparisons and the
// one-letter functions.
#include "objects/expressions/expression_tokens.h"

#include <cctype>
#include <cmath>

#include "core/number_text.h"
#include "edapi.h"

namespace trlv::expr {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The run of characters from the position that satisfy accept, consumed.
template <typename Accept>
std::string_view takeRun(ExpressionCursor& cursor, Accept accept) {
  std::size_t start = cursor.position;
  while (cursor.position < cursor.expression.size() && accept(cursor.expression[cursor.position])) {
    ++cursor.position;
  }
  return cursor.expression.substr(start, cursor.position - start);
}

// -1, 0 or 1 as a sorts before, with or after b, letters compared without regard to case.
int compareIgnoringCase(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i]));
    int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// -1, 0 or 1 as the first parameter is less than, equal to or greater than the second (texts
// when the first is of type S); 2 for values that do not compare (not a number).
int order(const ParameterRecord& first, const ParameterRecord& second) {
  if (first.typeLetter == 'S') return compareIgnoringCase(first.text, second.text);
  if (first.value < second.value) return -1;
  if (first.value > second.value) return 1;
  return first.value == second.value ? 0 : 2;  // exactly equal, as the language compares
}

// The parameter of the reference at the position (blanks before it skipped), or null.
const ParameterRecord* readComparedParameter(ExpressionCursor& cursor) {
  skipBlanks(cursor);
  if (current(cursor) != '$') return nullptr;
  std::optional<int> number = readParameterToken(cursor, false);
  return number ? findParameter(*number, cursor.parameters) : nullptr;
}

double nearestHalfDown(double x) {
  double below = std::floor(x);
  return x - below <= 0.5 ? below : std::ceil(x);
}

struct MathFunction {
  char letter;
  double (*apply)(double);
};

constexpr MathFunction kMathFunctions[] = {
    {'a', [](double x) { return x < -1.0 || x > 1.0 ? 0.0 : std::asin(x); }},
    {'b', [](double x) { return std::atan(x); }},
    {'c', [](double x) { return std::cos(x); }},
    {'i', nearestHalfDown},
    {'l', [](double x) { return std::floor(x); }},
    {'q', [](double x) { return x * x; }},
    {'r', [](double x) { return x < 0.0 ? 0.0 : std::sqrt(x); }},
    {'s', [](double x) { return std::sin(x); }},
    {'t', [](double x) { return std::tan(x); }},
};

const MathFunction* mathFunction(char letter) {
  for (const MathFunction& function : kMathFunctions) {
    if (function.letter == letter) return &function;
  }
  return nullptr;
}

// A one-letter function's argument: a reference, a parenthesised expression or a number.
std::optional<double> readFunctionArgument(ExpressionCursor& cursor) {
  skipBlanks(cursor);
  if (current(cursor) != '(') return readNumericArgument(cursor);
  ++cursor.depth;
  ++cursor.position;
  std::string unused;
  double value = evaluateExpression(kWholeExpression, unused, cursor);
  if (cursor.error) return std::nullopt;
  return value;
}

}  // namespace

void fail(ExpressionCursor& cursor, const char* message, const char* suffix) {
  acutPrintf("\n%s%s", message, suffix);
  cursor.error = true;
}

char current(const ExpressionCursor& cursor) {
  return cursor.position < cursor.expression.size() ? cursor.expression[cursor.position] : '\0';
}

void skipBlanks(ExpressionCursor& cursor) {
  takeRun(cursor, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::optional<int> readParameterToken(ExpressionCursor& cursor, bool report) {
  ++cursor.position;  // the "$"
  std::string_view digits = takeRun(cursor, isDigit);
  if (digits.empty()) {
    if (report) {
      fail(cursor, kInvalidNumber);
    } else {
      cursor.error = true;
    }
    return std::nullopt;
  }
  return textToInt(digits);
}

std::optional<double> readNumberToken(ExpressionCursor& cursor) {
  std::string_view run = takeRun(cursor, [](char c) { return isDigit(c) || c == '.'; });
  std::optional<double> number = scanReal(run);
  if (!number) fail(cursor, "");
  return number;
}

std::optional<double> readNumericArgument(ExpressionCursor& cursor) {
  if (current(cursor) != '$') return readNumberToken(cursor);
  std::optional<int> number = readParameterToken(cursor);
  if (!number) return std::nullopt;
  const ParameterRecord* record = findParameter(*number, cursor.parameters);
  return record != nullptr ? record->value : 0.0;
}

double compareParameters(char comparison, ExpressionCursor& cursor) {
  const ParameterRecord* first = readComparedParameter(cursor);
  const ParameterRecord* second = first != nullptr ? readComparedParameter(cursor) : nullptr;
  if (first == nullptr || second == nullptr) {
    cursor.error = true;
    return 0.0;
  }
  if ((first->typeLetter == 'S') != (second->typeLetter == 'S')) {
    fail(cursor, kDifferentTypes);
    return 0.0;
  }
  std::size_t close = cursor.expression.find(')', cursor.position);
  cursor.position = close == std::string_view::npos ? cursor.expression.size() : close;
  int found = order(*first, *second);
  bool holds = comparison == '<' ? found == -1 : comparison == '>' ? found == 1 : found == 0;
  return holds ? 1.0 : 0.0;
}

bool isMathFunction(char letter) { return mathFunction(letter) != nullptr; }

double exprMathFunction(char letter, ExpressionCursor& cursor) {
  std::optional<double> argument = readFunctionArgument(cursor);
  return argument ? mathFunction(letter)->apply(*argument) : 0.0;
}

}  // namespace trlv::expr
