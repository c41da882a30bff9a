// Reading the module's text files.
#include "core/text_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace trlv {
namespace {

// The length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Continuation bytes 80 to BF end up here, as do leads from F5 up, which lie beyond the last
  // Unicode character.
  return 0;
}

bool isValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    int length = sequenceLength(static_cast<unsigned char>(bytes[i]));
    // A sequence cut off by the end of the text is refused before its missing bytes are read: a
    // final E8 asks for three bytes and has one.
    if (length == 0 || i + length > bytes.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Splits at LF; a piece of a line never exceeds maxLine bytes. Each piece's file line starts
// at the offset given beside it.
void splitLines(const std::string& text, std::size_t maxLine, TextFileLines& out) {
  std::size_t start = 0;
  // A closing LF starts no further line: "a\n" gives one line, and an empty text gives none.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t lineEnd = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(start, lineEnd - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Rounds up, so with a limit of 80 a line of 80 bytes is one piece and one of 81 is two. An
    // empty line still counts as one. maxLine must not be 0.
    std::size_t pieces = line.empty() ? 1 : 1 + (line.size() - 1) / maxLine;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      out.lines.push_back(line.substr(std::min(piece * maxLine, line.size()), maxLine));
      // All pieces of a line share its start, which lets lineStop find the end of the whole line
      // from any of them.
      out.lineStart.push_back(start);
    }
    start = end == std::string::npos ? text.size() : end + 1;
  }
}

std::string latin1ToUtf8(const std::string& bytes) {
  std::string converted;
  converted.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      converted.push_back(c);
    } else {
      // E8 becomes C3 A8: the top two bits go into the lead, the low six into the continuation
      // byte.
      converted.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      converted.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return converted;
}

}  // namespace

std::string toUtf8(const std::string& bytes) {
  return isValidUtf8(bytes) ? bytes : latin1ToUtf8(bytes);
}

std::optional<std::string> fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  // An empty file puts content in a failed state, but str() still gives the empty text, not
  // nullopt.
  return content.str();
}

std::optional<TextFileLines> readTextFileLines(const std::string& path, std::size_t maxLine) {
  std::optional<std::string> read = fileBytes(path);
  if (!read) return std::nullopt;
  TextFileLines file;
  file.bytes = std::move(*read);
  // Lines are cut before any conversion, so that maxLine and lineStart count bytes of the file.
  splitLines(file.bytes, maxLine, file);
  // The whole file is judged, not its pieces: a cut may fall inside a character and make a valid
  // file look like Latin-1.
  file.fromLatin1 = !isValidUtf8(file.bytes);
  if (file.fromLatin1) {
    for (std::string& line : file.lines) line = latin1ToUtf8(line);
  }
  return file;
}

std::string TextFileLines::text(std::size_t from, std::size_t to) const {
  // from must not exceed to, as the unsigned difference would wrap, and from past the end of bytes
  // throws.
  std::string part = bytes.substr(from, to - from);
  return fromLatin1 ? latin1ToUtf8(part) : part;
}

std::size_t TextFileLines::lineStop(std::size_t line) const {
  std::size_t lineEnd = bytes.find('\n', lineStart.at(line));
  return lineEnd == std::string::npos ? bytes.size() : lineEnd + 1;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t maxLine) {
  std::optional<TextFileLines> file = readTextFileLines(path, maxLine);
  if (!file) return std::nullopt;
  // Without the move the lines would be copied, since a member of a local is not moved on return
  // by itself.
  return std::move(file->lines);
}

}  // namespace trlv
