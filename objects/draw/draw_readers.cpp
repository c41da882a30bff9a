// The value, group and point readers shared by the DRAW section and the other sections.
#include "objects/draw/draw_readers.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "adsapi.h"
#include "core/number_text.h"
#include "edapi.h"

namespace trlv {
namespace {

// Turns the characters of the definition lines into groups, and a group's text into values, points
// and an optional code. readGroup copies a group out first; scanToken then cuts tokens from it,
// and tokenValue gives a token its number, directly or through the parameter list. The cursor in
// DefinitionLines is the shared state: reading a group moves it on, so callers must read groups in
// the order they are written.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The characters of one token from at: $ and digits, or the literal's characters.
struct Token {
  bool parameter = false;
  std::string_view text;  // the digits after "$", or the literal
  std::size_t end = 0;
};

// Stops at the first character that does not fit and does not judge the token: "1-2.3" passes as
// one literal when minusAllowed is set, and no match leaves text empty. For "$12 7" from 0,
// parameter is set, text is "12" and end is 3.
Token scanToken(std::string_view text, std::size_t at, bool minusAllowed) {
  Token token;
  if (at < text.size() && text[at] == '$') {
    token.parameter = true;
    ++at;
  }
  std::size_t start = at;
  auto literalChar = [&](char c) {
    // isdigit is undefined for negative values, which a plain char above 127 can have, hence the
    // cast.
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return !token.parameter && (c == '.' || (minusAllowed && c == '-'));
  };
  while (at < text.size() && literalChar(text[at])) ++at;
  token.text = text.substr(start, at - start);
  token.end = at;
  return token;
}

// The value of a scanned token: 1, 0 for an undefined parameter (number set), -1 invalid.
int tokenValue(const Token& token, const ParameterList& parameters, double& value,
               int& number) {
  // Catches a lone "$" as well as a place where no literal begins.
  if (token.text.empty()) return -1;
  std::string digits(token.text);
  if (!token.parameter) {
    const std::optional<double> read = finiteRealToken(digits);
    value = read.value_or(0.0);
    return read ? 1 : -1;
  }
  number = textToInt(digits.c_str());
  std::string text;
  return getParameterValue(number, value, text, parameters) != nullptr ? 1 : 0;
}

void reportUndefinedInPoint(int number, const ObjectContext& context) {
  // Parsing a point needs only the parameters, so lines may be null here and the name is then left
  // empty.
  const char* file = context.lines != nullptr ? context.lines->path.c_str() : "";
  acutPrintf("\n%s: %d-%s", kUndefinedParameterMessage, number, file);
}

// One value of a point group from at: its end, or npos.
std::size_t pointValue(std::string_view text, std::size_t at, double& value,
                       const ObjectContext& context) {
  Token token = scanToken(text, at, true);
  int number = 0;
  int found = tokenValue(token, context.parameters, value, number);
  if (found == 0) reportUndefinedInPoint(number, context);
  return found == 1 ? token.end : std::string_view::npos;
}

}  // namespace

int readValueToken(std::string_view text, bool integer, int& intOut, double& realOut,
                   const ParameterList& parameters) {
  Token token = scanToken(text, skipBlanks(text, 0), false);
  // The text must be one token and nothing else. "$5 3" fails here, before the lookup, so it gives
  // no message even if parameter 5 is undefined.
  if (skipBlanks(text, token.end) != text.size()) return -1;
  double value = 0.0;
  int number = 0;
  int found = tokenValue(token, parameters, value, number);
  if (found == 0) acutPrintf("\n%s: %d", kUndefinedParameterMessage, number);
  if (found != 1) return -1;
  // The outputs are written only on success; after -1 the caller's variable keeps its old value.
  if (integer) {
    std::optional<int> whole = truncatedInt(value);
    if (!whole) return -1;
    intOut = *whole;
  } else {
    realOut = value;
  }
  return 1;
}

int readGroup(std::string& buffer, DefinitionLines& lines) {
  buffer.clear();
  int c = 0;
  while ((c = nextDefinitionChar(lines)) != '(') {
    if (c < 0) return -1;
  }
  while ((c = nextDefinitionChar(lines)) != ')') {
    if (c == '%') c = nextDefinitionChar(lines);
    // Tested after the "%" step, so that lines ending right behind a "%" are caught too and the
    // negative value is not stored as a character.
    if (c < 0) return -1;
    // A full buffer does not end the loop: the group is still read to its ")", so the next reader
    // starts behind it.
    if (buffer.size() < kGroupChars) buffer.push_back(static_cast<char>(c));
  }
  return kPrimitiveDone;
}

int readSignedGroup(int& sign, std::string& buffer, DefinitionLines& lines) {
  int c = 0;
  while ((c = nextDefinitionChar(lines)) != '+' && c != '-') {
    if (c < 0) return -1;
  }
  sign = c == '+' ? 1 : 0;
  return readGroup(buffer, lines);
}

int parsePointTokens(std::string_view text, Point3& point, const ObjectContext& context) {
  double* values[] = {&point.x, &point.y, &point.z};
  std::size_t at = skipBlanks(text, 0);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      // Without this test "1 2$3" would pass as three values, because the scan of "2" stops at the
      // "$".
      if (at >= text.size() || !isBlank(text[at])) return -1;
      at = skipBlanks(text, at);
    }
    at = pointValue(text, at, *values[i], context);
    if (at == std::string_view::npos) return -1;
  }
  // For "1 2 3 0" this is 6, the index of the code; with nothing behind the third value it equals
  // the text's size.
  return static_cast<int>(skipBlanks(text, at));
}

int parsePointWithCode(std::string_view text, Point3& point, int& code,
                       const ObjectContext& context) {
  code = 0;
  int at = parsePointTokens(text, point, context);
  if (at < 0) return -1;
  std::string_view rest = text.substr(static_cast<std::size_t>(at));
  if (rest.empty()) return 0;
  double value = 0.0;
  Token token = scanToken(rest, 0, true);
  int number = 0;
  // What follows the point must be a single token, otherwise it is invalid without a lookup.
  int found = skipBlanks(rest, token.end) == rest.size()
                  ? tokenValue(token, context.parameters, value, number)
                  : -1;
  if (found == 0) reportUndefinedInPoint(number, context);
  if (found != 1) return -1;
  std::optional<int> whole = truncatedInt(value);
  if (!whole) return -1;
  code = *whole;
  return 1;
}

int readPointGroup(Point3& point, ObjectContext& context) {
  std::string group;
  if (readGroup(group, *context.lines) < 0) return 0;
  return parsePointTokens(group, point, context) < 0 ? -1 : 1;
}

int readValueGroup(bool integer, int& intOut, double& realOut, ObjectContext& context) {
  std::string group;
  if (readGroup(group, *context.lines) < 0) return 0;
  return readValueToken(group, integer, intOut, realOut, context.parameters);
}

int readGenerationFlag(ObjectContext& context) {
  DefinitionLines& lines = *context.lines;
  if (atEndOfLines(lines)) return 1;
  std::string_view line = lines.lines[lines.cursorLine];
  // The cursor may stand beyond the line's end, and remove_prefix must not get more than the size.
  line.remove_prefix(std::min(lines.cursorPos, line.size()));
  std::size_t open = line.find('(');
  // With no "(" the npos is handed on to close, so one test covers both missing parentheses.
  std::size_t close = open == std::string_view::npos ? open : line.find(')', open);
  if (close == std::string_view::npos) return 1;
  // The whole line is used up, including text behind the ")". Only the cursor changes, so the view
  // in line can still be read below.
  skipToNextLine(lines);
  int flag = 1;
  double unused = 0.0;
  if (readValueToken(line.substr(open + 1, close - open - 1), true, flag, unused,
                     context.parameters) < 0) {
    acutPrintf("\n%s in file %s", "Invalid generation Flag!", lines.path.c_str());
    flag = 1;
  }
  return flag;
}

bool skipToNextLine(DefinitionLines& lines) {
  if (atEndOfLines(lines)) return false;
  ++lines.cursorLine;
  lines.cursorPos = 0;
  // Leaving the last line returns false although the cursor did move; it then stands at the end.
  return !atEndOfLines(lines);
}

}  // namespace trlv
