// Colours and lineweights of the layer commands.
#include "cmds/layer_values.h"

#include <strings.h>

#include <cmath>
#include <cstdio>

#include "cmds/edit_tolerance.h"
#include "ed/input_parse.h"

namespace trlvhost {
namespace {

// Turns the text typed for a layer's colour or lineweight into values, and values back into labels
// for prompts and listings. Both parsers return nullopt for input they refuse, so a caller tests
// the result before touching a layer. The colour names serve parsing and labelling alike, while
// the lineweight list is searched for the value nearest to the one typed.
struct NamedColor {
  const char* name;
  std::uint16_t index;
};
constexpr NamedColor kNamedColors[] = {{"red", 1}, {"yellow", 2}, {"green", 3}, {"cyan", 4},
                                       {"blue", 5}, {"magenta", 6}, {"white", 7}};

constexpr AcDb::LineWeight kLineweights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015,
    AcDb::kLnWt018, AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035,
    AcDb::kLnWt040, AcDb::kLnWt050, AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070,
    AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100, AcDb::kLnWt106, AcDb::kLnWt120,
    AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211};
constexpr double kMaxLineweightMm = 2.11;

}  // namespace

std::optional<LayerColor> parseLayerColor(const std::string& text) {
  for (const NamedColor& c : kNamedColors) {
    if (strcasecmp(text.c_str(), c.name) == 0) return LayerColor{c.index, false};
  }
  const std::optional<long long> n = parseInteger(text);
  // The range is tested with the sign still on, so the cast to 16 bits below cannot wrap. "-5"
  // gives index 5 with off set; "0" and "256" give nothing.
  if (!n || *n == 0 || *n < -255 || *n > 255) return std::nullopt;
  return LayerColor{static_cast<std::uint16_t>(std::llabs(*n)), *n < 0};
}

std::string colorLabel(std::uint16_t index) {
  std::string label = std::to_string(index);
  for (const NamedColor& c : kNamedColors) {
    if (c.index == index) label += std::string(" (") + c.name + ")";
  }
  return label;
}

std::optional<LineweightChoice> parseLineweight(const std::string& text) {
  const std::optional<double> mm = parseReal(text);
  if (!mm || *mm < 0.0 || *mm > kMaxLineweightMm) return std::nullopt;
  const double hundredths = *mm * 100.0;
  AcDb::LineWeight best = kLineweights[0];
  auto gap = [hundredths](AcDb::LineWeight w) { return std::fabs(static_cast<double>(w) - hundredths); };
  for (AcDb::LineWeight w : kLineweights) {
    // Enum values are hundredths of a millimetre. For 0.27 the gap to 25 is 2 and to 30 is 3, so
    // 25 wins.
    if (gap(w) < gap(best)) best = w;
  }
  // Compared with a tolerance because the product with 100.0 may miss a whole number by a
  // floating-point error.
  return LineweightChoice{best, gap(best) > kLineweightMatch};
}

std::string lineweightLabel(AcDb::LineWeight weight) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2fmm", static_cast<double>(weight) / 100.0);
  return buffer;
}

}  // namespace trlvhost
