// UTF-8 validation, code page 1252 conversion and UTF-8 encoding of code points.
#include "io/text_encoding.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace trlvhost {
namespace {

// Decides whether bytes are UTF-8 and converts them when they are not. fileText checks the whole
// input first, and a single bad sequence sends all of it through cp1252ToUtf8, so a text is not
// read partly one way and partly the other. cp1252ToUtf8 and cp1252Byte use the same table in
// opposite directions, and appendUtf8 writes the converted characters.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The characters of the bytes 0x80 to 0x9F in code page 1252; 0 where it has none.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr unsigned char kFirstHighByte = 0x80;
constexpr unsigned char kFirstLatinByte = 0xA0;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at bytes[i], 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
  // Plain char may be signed, and then 0xE9 would compare as a negative number.
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  // Leads 0x80 to 0xC1 get 0: they are continuation bytes, or C0 and C1, which could only start
  // overlong forms.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The size test must come before the loop, which reads up to bytes[i + length - 1].
  if (length == 0 || lead > 0xF4 || i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (!isContinuation(byte(i + k))) return 0;
  }
  unsigned char second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;  // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
  return length;
}

}  // namespace

// Drawing files are mostly ASCII: eight bytes without a high bit are passed at once.
bool isValidUtf8(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::size_t i = 0; i < bytes.size();) {
    std::uint64_t word = 0;
    if (i + sizeof word <= bytes.size()) {
      // memcpy reads the word at any alignment, and the mask test does not depend on byte order. A
      // word with a high bit falls through to a single sequence, after which the word test is
      // tried again.
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if ((word & kHighBits) == 0) {
        i += sizeof word;
        continue;
      }
    }
    std::size_t length = sequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    bool high = byte >= kFirstHighByte && byte < kFirstLatinByte;
    // 0x80 maps to U+20AC; 0x81 finds 0 in the table and stays U+0081.
    char32_t mapped = high ? kCp1252High[byte - kFirstHighByte] : 0;
    appendUtf8(out, mapped != 0 ? mapped : byte);
  }
  return out;
}

std::optional<unsigned char> cp1252Byte(char32_t codePoint) {
  if (codePoint < kFirstHighByte || (codePoint >= kFirstLatinByte && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  // U+2122 is entry 25, so it gives 0x99. U+0080 to U+009F are not in the table and end as
  // nullopt.
  for (std::size_t i = 0; i < std::size(kCp1252High); ++i) {
    if (kCp1252High[i] != 0 && kCp1252High[i] == codePoint) {
      return static_cast<unsigned char>(kFirstHighByte + i);
    }
  }
  return std::nullopt;
}

std::string_view fileText(std::string_view bytes, std::string& converted) {
  if (!isValidUtf8(bytes)) {
    // The returned view points into converted, so the caller must keep that string alive and
    // unchanged while using the view.
    converted = cp1252ToUtf8(bytes);
    return converted;
  }
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  return bytes;
}

std::string decodeFileText(std::string_view bytes) {
  std::string converted;
  return std::string(fileText(bytes, converted));
}

void appendUtf8(std::string& out, char32_t codePoint) {
  // Replacing these first keeps the output valid for isValidUtf8.
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (surrogate || codePoint > kLastCodePoint) codePoint = kReplacementCharacter;
  auto put = [&](std::uint32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go into the lead, the low six bits 0x29 into the second
    // byte.
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace trlvhost
