// "\U+XXXX" escaping of DXF strings.
#include "io/dxf_unicode_escape.h"

#include <cstdio>
#include <optional>

#include "io/text_encoding.h"

namespace trlvhost {
namespace {

constexpr std::size_t kEscapeLength = 7;  // "\U+" and four hex digits
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The code unit of the escape at text[i], nullopt when none starts there.
std::optional<char32_t> escapeAt(std::string_view text, std::size_t i) {
  // Needs i <= text.size(), since the unsigned subtraction would wrap beyond it. At i ==
  // text.size() it gives 0 and no escape, which the look for a low surrogate after a final escape
  // relies on.
  if (text.size() - i < kEscapeLength || text.compare(i, 3, "\\U+") != 0) return std::nullopt;
  char32_t unit = 0;
  for (std::size_t k = i + 3; k < i + kEscapeLength; ++k) {
    if (!isHexDigit(text[k])) return std::nullopt;
    char c = text[k];
    // | 0x20 folds A-F onto a-f, so both cases read alike: "20AC" builds 0x2, 0x20, 0x20A, 0x20AC.
    unit = unit * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  return unit;
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The unit must fit four hex digits: a fifth would be cut off by the buffer. Characters past
// U+FFFF therefore come here as two surrogates.
void appendEscape(std::string& out, char32_t unit) {
  char buffer[kEscapeLength + 1];
  std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(unit));
  out += buffer;
}

// Decodes the UTF-8 sequence at text[i] and advances i; a malformed byte gives U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (lead >= 0x80 && lead < 0xC0) length = 0;
  if (length == 0 || i + length > text.size() || !isValidUtf8(text.substr(i, length))) {
    // Only one byte is skipped, so a good character right after a broken one is still decoded.
    ++i;
    return kReplacementCharacter;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3, 4. E2 82 AC gives
  // 0x2, then 0x82, then 0x20AC.
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += length;
  return point;
}

}  // namespace

std::string escapeForDxf(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Escaping the backslash alone is enough: the text "\U+0041" is written as "\U+005CU+0041",
    // and the reader, going on after the first escape, finds no backslash before "U+0041".
    if (escapeAt(utf8, i)) {
      appendEscape(out, U'\\');
      ++i;
      continue;
    }
    char32_t point = nextCodePoint(utf8, i);
    if (std::optional<unsigned char> byte = cp1252Byte(point)) {
      out.push_back(static_cast<char>(*byte));
    } else if (point < 0x10000) {
      appendEscape(out, point);
    } else {
      // U+1F600 leaves 0xF600: its upper ten bits 0x3D give D83D, its lower ten 0x200 give DE00.
      point -= 0x10000;
      appendEscape(out, 0xD800 + (point >> 10));
      appendEscape(out, 0xDC00 + (point & 0x3FF));
    }
  }
  return out;
}

std::string unescapeFromDxf(std::string_view text) {
  if (text.find("\\U+") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::optional<char32_t> unit = escapeAt(text, i);
    if (!unit) {
      out.push_back(text[i++]);
      continue;
    }
    i += kEscapeLength;
    char32_t point = *unit;
    if (isHighSurrogate(point)) {
      // i moves past this second escape only when it completes the pair; otherwise the next pass
      // decodes it on its own.
      std::optional<char32_t> low = escapeAt(text, i);
      if (low && isLowSurrogate(*low)) {
        point = 0x10000 + ((point - 0xD800) << 10) + (*low - 0xDC00);
        i += kEscapeLength;
      }
    }
    appendUtf8(out, point);  // a lone surrogate becomes U+FFFD there
  }
  return out;
}

}  // namespace trlvhost
