// Building and parsing floor layer names.
#include "core/layers/floor_layer_names.h"

#include <strings.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/geometry/tolerance.h"
#include "core/geometry/working_database.h"
#include "core/layers/multi_floor.h"

namespace trlv {
namespace {

bool isDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Where the floor suffix of a name opens: the dollar sign before the trailing run of digits
// and points (one minus sign allowed before the run). The dollar sign may not be the first
// character. The run itself is not checked here; parsing it is.
std::optional<std::size_t> suffixDollar(std::string_view name) {
  auto at = static_cast<std::ptrdiff_t>(name.size()) - 1;
  while (at > 0 && isDigitOrPoint(name[at])) --at;
  if (at > 0 && name[at] == '-') --at;
  if (at <= 0 || name[at] != '$') return std::nullopt;
  return static_cast<std::size_t>(at);
}

// The real at the start of the text, as "%lf" reads it; nullopt when none.
std::optional<double> leadingReal(std::string_view text) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

struct FloorSuffix {
  std::string_view prefix;  // the name before the dollar sign
  std::string_view text;    // the elevation text after it
  double elevation;
};

std::optional<FloorSuffix> splitFloorSuffix(std::string_view name) {
  std::optional<std::size_t> dollar = suffixDollar(name);
  if (!dollar) return std::nullopt;
  std::string_view text = name.substr(*dollar + 1);
  std::optional<double> elevation = leadingReal(text);
  if (!elevation) return std::nullopt;
  return FloorSuffix{name.substr(0, *dollar), text, *elevation};
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The layer of the drawing that is the floor layer of prefixed at elevation, if any.
std::optional<std::string> existingFloorLayer(std::string_view prefixed, double elevation) {
  AcDbDatabase* db = workingDatabase();
  AcDbLayerTable* table = nullptr;
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
    return std::nullopt;
  AcDbSymbolTableIterator* raw = nullptr;
  Acad::ErrorStatus es = table->newIterator(raw);
  std::unique_ptr<AcDbSymbolTableIterator> it(raw);
  std::optional<std::string> found;
  for (; es == Acad::eOk && !it->done() && !found; it->step()) {
    AcDbLayerTableRecord* layer = nullptr;
    if (it->getRecord(layer, AcDb::kForRead) != Acad::eOk) continue;
    std::optional<FloorSuffix> suffix = splitFloorSuffix(layer->name());
    if (suffix && equalsNoCase(suffix->prefix, prefixed) &&
        std::fabs(suffix->elevation - elevation) < EPS)
      found = layer->name();
    layer->close();
  }
  table->close();
  return found;
}

}  // namespace

std::string formatRealTrim(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%f", value);
  std::string result = text;
  std::size_t point = result.find('.');
  if (point == std::string::npos) return result;
  std::size_t last = result.find_last_not_of('0');
  result.erase(last == point ? point : last + 1);
  return result;
}

void floorLayerName(std::string& name, double elevation) {
  if (!multiFloorOn()) return;
  std::string prefixed = kFloorLayerPrefix + name;
  if (std::optional<std::string> existing = existingFloorLayer(prefixed, elevation)) {
    name = *existing;
    return;
  }
  name = prefixed + "$" + formatRealTrim(elevation);
}

bool layerFloorElevation(std::string_view layer, double& elevation, std::string* suffix) {
  elevation = 0.0;
  if (suffix != nullptr) suffix->clear();
  if (!multiFloorOn()) return true;
  std::optional<FloorSuffix> parsed = splitFloorSuffix(layer);
  if (!parsed) return false;
  elevation = parsed->elevation;
  if (suffix != nullptr) *suffix = parsed->text;
  return true;
}

bool layerBaseName(std::string_view layer, std::string& base) {
  std::string_view prefix = kFloorLayerPrefix;
  if (layer.size() < prefix.size() || !equalsNoCase(layer.substr(0, prefix.size()), prefix)) {
    base = layer;
    return false;
  }
  std::string_view rest = layer.substr(prefix.size());
  base = rest.substr(0, rest.find('$'));
  return true;
}

bool stripXrefPrefix(std::string_view layer, std::string& out) {
  std::size_t bar = layer.find('|');
  if (bar == std::string_view::npos || bar + 1 == layer.size()) {
    out = layer;
    return false;
  }
  out = layer.substr(bar + 1);
  return true;
}

}  // namespace trlv
