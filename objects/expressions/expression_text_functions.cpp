// The text functions of expressions: d (the width of a text), e (a text), h (a character)
// and j (a character's code). Their arguments follow the letter, usually in parentheses;
// one closing parenthesis after the last argument is theirs.
#include <algorithm>
#include <cmath>

#include "adsapi.h"
#include "core/geometry/sysvar_helpers.h"
#include "edapi.h"
#include "objects/draw/text_styles.h"
#include "objects/expressions/expression_tokens.h"

namespace trlv::expr {
namespace {

constexpr std::size_t kLongestQuotedText = 78;
constexpr int kDecimalUnits = 2;
constexpr int kDimzinKeepZeros = 1;  // trailing zeros shown, as the formatted item wants
constexpr double kLargestCode = 0x10FFFF;  // the last Unicode code point
constexpr const char* kTextSuffix = " :TEXT";
constexpr const char* kWidthSuffix = " :d()";

void skipArgumentLead(ExpressionCursor& cursor) {
  while (static_cast<unsigned char>(current(cursor)) <= ' ' || current(cursor) == '(') {
    if (current(cursor) == '\0') return;
    ++cursor.position;
  }
}

std::optional<double> readLeadArgument(ExpressionCursor& cursor) {
  skipArgumentLead(cursor);
  return readNumericArgument(cursor);
}

void closeArguments(ExpressionCursor& cursor) {
  skipBlanks(cursor);
  if (current(cursor) == ')') ++cursor.position;
}

// At a double quote: the text up to the closing one (at most kLongestQuotedText characters
// kept). Without a closing quote the rest of the expression when unclosedTaken, else none.
std::optional<std::string> readQuotedText(ExpressionCursor& cursor, bool unclosedTaken) {
  std::size_t open = cursor.position;
  std::size_t close = cursor.expression.find('"', open + 1);
  if (close == std::string_view::npos && !unclosedTaken) return std::nullopt;
  std::size_t end = close == std::string_view::npos ? cursor.expression.size() : close;
  cursor.position = close == std::string_view::npos ? end : close + 1;
  std::size_t length = std::min(end - open - 1, kLongestQuotedText);
  return std::string(cursor.expression.substr(open + 1, length));
}

// The value in decimal units with the decimals, trailing zeros kept; none when the host
// cannot write it so.
std::optional<std::string> formatValue(double value, double decimals) {
  if (!(std::fabs(decimals) < 100.0)) return std::nullopt;
  ScopedIntSysVar dimzin("DIMZIN", kDimzinKeepZeros);
  char text[kAdsUnitTextSize] = "";
  if (acdbRToS(value, kDecimalUnits, static_cast<int>(decimals), text) != RTNORM) {
    return std::nullopt;
  }
  return std::string(text);
}

// The item of d and e: a quoted text, or a parameter's text (its value formatted with the
// decimals when it has none). None when it is neither (the reference's own fault reported).
std::optional<std::string> readItem(ExpressionCursor& cursor, double decimals,
                                    bool unclosedTaken) {
  skipBlanks(cursor);
  if (current(cursor) == '"') return readQuotedText(cursor, unclosedTaken);
  if (current(cursor) != '$') return std::nullopt;
  std::optional<int> number = readParameterToken(cursor);
  if (!number) return std::nullopt;
  double value = 0.0;
  std::string text;
  getParameterValue(*number, value, text, cursor.parameters);
  if (!text.empty()) return text;
  return formatValue(value, decimals);
}

// The style of d: a quoted name or a parameter's text that is not empty; a style the
// drawing lacks is STANDARD.
std::optional<std::string> readStyle(ExpressionCursor& cursor) {
  skipBlanks(cursor);
  std::optional<std::string> name;
  if (current(cursor) == '"') {
    name = readQuotedText(cursor, false);
  } else if (current(cursor) == '$') {
    std::optional<int> number = readParameterToken(cursor);
    if (cursor.error) return std::nullopt;
    const ParameterRecord* record = findParameter(*number, cursor.parameters);
    if (record != nullptr && !record->text.empty()) name = record->text;
  } else {
    fail(cursor, kInvalidCodeMessage, kTextSuffix);
    return std::nullopt;
  }
  if (!name) {
    fail(cursor, kInvalidCodeMessage, kWidthSuffix);
    return std::nullopt;
  }
  ResbufPtr entry(acdbTblSearch("STYLE", name->c_str(), 0));
  return entry ? *name : std::string("STANDARD");
}

// The width of the host's text box of a TEXT of the text, style and height, at rotation 0
// with the style's width factor and oblique angle.
std::optional<double> textBoxWidth(const std::string& text, const std::string& style,
                                   double height) {
  ResbufPtr entity(acutBuildList(1, text.c_str(), 7, style.c_str(), 40, height, 50, 0.0, 41,
                                 getTextStyleWidth(style.c_str()), 51,
                                 getTextStyleOblique(style.c_str()), 0));
  ads_point low{};
  ads_point high{};
  if (!entity || acedTextBox(entity.get(), low, high) != RTNORM) return std::nullopt;
  return high[0] - low[0];
}

// The UTF-8 text of the character of the code; empty for a code no character has.
std::string characterOf(double code) {
  if (!(code >= 1.0 && code <= kLargestCode)) return {};
  auto point = static_cast<char32_t>(code);
  if (point >= 0xD800 && point <= 0xDFFF) return {};
  std::string text;
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
  return text;
}

// The code of the first character of the UTF-8 text; 0 when it is empty. A byte that does
// not begin a valid sequence counts as its own code.
double firstCharacterCode(const std::string& text) {
  if (text.empty()) return 0.0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > text.size()) return lead;
  char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return lead;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  return static_cast<double>(point);
}

}  // namespace

double exprTextWidth(ExpressionCursor& cursor) {
  std::optional<double> height = readLeadArgument(cursor);
  std::optional<double> decimals = height ? readLeadArgument(cursor) : std::nullopt;
  if (!decimals) return 0.0;
  std::optional<std::string> item = readItem(cursor, *decimals, false);
  if (!item) {
    if (!cursor.error) fail(cursor, kInvalidCodeMessage, kWidthSuffix);
    return 0.0;
  }
  std::optional<std::string> style = readStyle(cursor);
  if (!style) return 0.0;
  std::optional<double> width = textBoxWidth(*item, *style, *height);
  if (!width) {
    fail(cursor, kInvalidCodeMessage, kWidthSuffix);
    return 0.0;
  }
  closeArguments(cursor);
  return *width;
}

void exprText(ExpressionCursor& cursor, std::string& text) {
  std::optional<double> unusedWidth = readLeadArgument(cursor);
  std::optional<double> decimals = unusedWidth ? readLeadArgument(cursor) : std::nullopt;
  if (!decimals) return;
  std::optional<std::string> item = readItem(cursor, *decimals, true);
  if (!item) {
    if (!cursor.error) fail(cursor, kInvalidCodeMessage, kTextSuffix);
    return;
  }
  text = *item;
  closeArguments(cursor);
}

void exprChar(ExpressionCursor& cursor, std::string& text) {
  std::optional<double> code = readLeadArgument(cursor);
  if (!code) return;
  text = characterOf(std::trunc(*code));
  closeArguments(cursor);
}

double exprParameterValue(ExpressionCursor& cursor) {
  skipArgumentLead(cursor);
  if (current(cursor) != '$') {
    cursor.error = true;
    return 0.0;
  }
  std::optional<int> number = readParameterToken(cursor);
  if (!number) return 0.0;
  const ParameterRecord* record = findParameter(*number, cursor.parameters);
  double code = record != nullptr ? firstCharacterCode(record->text) : 0.0;
  closeArguments(cursor);
  return code;
}

}  // namespace trlv::expr
