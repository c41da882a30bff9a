// Reading the module's text files.
#include "core/text_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace trlv {
namespace {

// The length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    int length = sequenceLength(static_cast<unsigned char>(bytes[i]));
    if (length == 0 || i + length > bytes.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Splits at LF; a piece of a line never exceeds maxLine bytes.
std::vector<std::string> splitLines(const std::string& text, std::size_t maxLine) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t lineEnd = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(start, lineEnd - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) lines.emplace_back();
    for (std::size_t piece = 0; piece < line.size(); piece += maxLine)
      lines.push_back(line.substr(piece, maxLine));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::string latin1ToUtf8(const std::string& bytes) {
  std::string converted;
  converted.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      converted.push_back(c);
    } else {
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

bool replaceTextFile(const std::string& path, const std::string& text) {
  std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  std::filesystem::remove(temporary, ec);
  return false;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t maxLine) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  std::string bytes = content.str();
  if (isValidUtf8(bytes)) return splitLines(bytes, maxLine);
  std::vector<std::string> lines = splitLines(bytes, maxLine);
  for (std::string& line : lines) line = latin1ToUtf8(line);
  return lines;
}

}  // namespace trlv
