// Reading named values from the configuration file.
#include "core/geometry/config_keys.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "core/geometry/program_folders.h"
#include "core/geometry/support_files.h"
#include "core/text_file.h"

namespace trlv {
namespace {

constexpr std::size_t kMaxLineLength = 258;

// The lines of the configuration file, the marker of the configuration folder; nullopt when
// missing. It is opened under the name the support-path search found (letter case ignored).
std::optional<std::vector<std::string>> configLines() {
  std::optional<std::string> path = findSupportFile(kConfigMarker);
  if (!path) return std::nullopt;
  return readTextLines(*path, kMaxLineLength);
}

// The text after "name=" when the line begins with it.
std::optional<std::string_view> valueAfter(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
      line[name.size()] != '=')
    return std::nullopt;
  return line.substr(name.size() + 1);
}

std::optional<int> leadingInt(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\v\f\r\n");
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// Consumes a line feed when it comes next.
bool consumeLineFeed(std::FILE* file) {
  int next = std::fgetc(file);
  if (next == '\n') return true;
  if (next != EOF) std::ungetc(next, file);
  return false;
}

// Consumes the line end (LF, CRLF, or a lone CR) when it comes next.
void skipLineEnd(std::FILE* file) {
  int next = std::fgetc(file);
  if (next == '\r') {
    consumeLineFeed(file);
  } else if (next != '\n' && next != EOF) {
    std::ungetc(next, file);
  }
}

}  // namespace

int configIntIn(const std::vector<std::string>& lines, const char* name) {
  for (const std::string& line : lines) {
    std::optional<std::string_view> value = valueAfter(line, name);
    if (!value) continue;
    if (std::optional<int> number = leadingInt(*value)) return *number;
  }
  return -1;
}

bool configStringIn(const std::vector<std::string>& lines, const char* name,
                    std::string& value) {
  for (const std::string& line : lines) {
    std::optional<std::string_view> rest = valueAfter(line, name);
    if (!rest || rest->empty()) continue;
    value = *rest;
    return true;
  }
  return false;
}

int readConfigInt(const char* name) {
  std::optional<std::vector<std::string>> lines = configLines();
  return lines ? configIntIn(*lines, name) : -1;
}

bool readConfigString(const char* name, std::string& value) {
  std::optional<std::vector<std::string>> lines = configLines();
  return lines && configStringIn(*lines, name, value);
}

bool readTextLine(std::FILE* file, std::string& line, std::size_t maxBytes) {
  line.clear();
  bool ended = false;
  int c = 0;
  while (!ended && line.size() < maxBytes && (c = std::fgetc(file)) != EOF) {
    ended = c == '\n' || (c == '\r' && consumeLineFeed(file));
    if (!ended) line.push_back(static_cast<char>(c));
  }
  if (c == EOF && line.empty()) return false;
  // A line exactly as long as the limit still ends here, not in an empty piece after it.
  if (!ended) skipLineEnd(file);
  line = toUtf8(line);
  return true;
}

}  // namespace trlv
