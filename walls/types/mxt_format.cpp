// Reading and writing the text of wall type files.
#include "walls/types/mxt_format.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/number_text.h"

namespace trlv {
namespace {

// Converts between the lines of a wall type file and a CMuro. parseMxt reads the header, then
// alternates between openedScale and readLayers, which move one shared index through the lines; a
// failure in either drops the whole type, so callers never get a partly read one. formatMxt writes
// the fields in the order they are read, and the two must change together.
constexpr std::string_view kOpenKeyword = "STRATIFICAZIONE";
constexpr std::string_view kCloseKeyword = "ENDSTRATIFICAZIONE";
constexpr std::size_t kLinesPerLayer = 5;

// Compares the beginning only, so whatever follows the keyword is left to the caller. The length
// test comes first because shorter lines cannot match.
bool startsWithKeyword(const std::string& line, std::string_view keyword) {
  return line.size() >= keyword.size() && strncasecmp(line.c_str(), keyword.data(), keyword.size()) == 0;
}

int intOr(const std::string& line, int fallback) {
  std::string_view text = line;
  return scanInt(text).value_or(fallback);
}

// The scale of a line that opens a build-up; none for any other line.
std::optional<int> openedScale(const std::string& line) {
  // The keyword must start the line, so "ENDSTRATIFICAZIONE50" does not count as an opening.
  if (!startsWithKeyword(line, kOpenKeyword)) return std::nullopt;
  std::string_view rest = std::string_view(line).substr(kOpenKeyword.size());
  return scanInt(rest);
}

// Reads the layers of a build-up from lines[at] up to its closing line, which it passes;
// false when the build-up is cut short or a hatch scale does not read.
bool readLayers(const std::vector<std::string>& lines, std::size_t& at, CListStrati& layers) {
  while (at < lines.size()) {
    // Tested only where a layer would begin, so the keyword has no effect inside a layer's other
    // four lines. The number after it is not compared with the opening scale.
    if (startsWithKeyword(lines[at], kCloseKeyword)) {
      ++at;
      return true;
    }
    // The subtraction cannot wrap, since at is below the size here. With three lines left, for
    // instance, the layer is cut short.
    if (lines.size() - at < kLinesPerLayer) return false;
    CStrato layer;
    layer.material = lines[at];
    layer.hatch = lines[at + 1];
    std::string_view scaleText = lines[at + 2];
    std::optional<double> scale = scanReal(scaleText);
    if (!scale || !std::isfinite(*scale)) return false;
    layer.hatchScale = *scale;
    layer.thickness = lines[at + 3];
    layer.layer = lines[at + 4];
    layers.add(nullptr, layer, CListStrati::kAtEnd);
    at += kLinesPerLayer;
  }
  return false;
}

void appendLine(std::string& out, const std::string& line) {
  out += line;
  out += '\n';
}

std::string scaleText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  return buffer;
}

}  // namespace

std::optional<CMuro> parseMxt(const std::vector<std::string>& lines) {
  if (lines.size() < kMxtHeaderLines) return std::nullopt;
  CMuro type;
  type.description = lines[0];
  type.storedFileName = lines[1];
  // An unreadable colour or priority falls back to 2 or 0 instead of refusing the file, unlike a
  // bad hatch scale.
  type.colour = intOr(lines[2], 2);
  type.priority = intOr(lines[3], 0);
  type.wallLayer = lines[4];
  std::size_t at = kMxtHeaderLines;
  while (at < lines.size()) {
    std::optional<int> scale = openedScale(lines[at]);
    if (!scale) return std::nullopt;
    ++at;
    CScala buildUp;
    buildUp.scale = *scale;
    if (!readLayers(lines, at, buildUp.layers)) return std::nullopt;
    // Created with the first build-up, so scales stays null for a file that has only a header;
    // formatMxt tests for this.
    if (!type.scales) type.scales = std::make_shared<CListScale>();
    type.scales->append(std::move(buildUp));
  }
  return type;
}

std::string formatMxt(const CMuro& type) {
  std::string out;
  for (const std::string& line : {type.description, type.storedFileName, std::to_string(type.colour),
                                  std::to_string(type.priority), type.wallLayer}) {
    appendLine(out, line);
  }
  if (!type.scales) return out;
  for (const CScala& buildUp : type.scales->scales()) {
    appendLine(out, std::string(kOpenKeyword) + std::to_string(buildUp.scale));
    for (const CStrato& layer : buildUp.layers.layers()) {
      for (const std::string& line : {layer.material, layer.hatch, scaleText(layer.hatchScale), layer.thickness,
                                      layer.layer}) {
        appendLine(out, line);
      }
    }
    appendLine(out, std::string(kCloseKeyword) + std::to_string(buildUp.scale));
  }
  return out;
}

}  // namespace trlv
