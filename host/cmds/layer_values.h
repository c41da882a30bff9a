// The values the layer commands read: colours by number or name, lineweights in millimetres.
#pragma once

#include <optional>
#include <string>

#include "dbapi.h"

namespace trlvhost {

// 1-255, or one of the seven colour names ("red" ... "white"), case ignored. A negative
// number gives its colour with off set (the platform's way to make a layer off in its
// colour). None for anything else.
struct LayerColor {
  std::uint16_t index = 7;
  bool off = false;
};
std::optional<LayerColor> parseLayerColor(const std::string& text);
// "5 (blue)" for the named colours, "5" otherwise.
std::string colorLabel(std::uint16_t index);

// A lineweight typed in millimetres (0.0 to 2.11), taken to the nearest of the platform's
// values; rounded tells whether it had to be. None outside the range or for no number.
struct LineweightChoice {
  AcDb::LineWeight weight = AcDb::kLnWt000;
  bool rounded = false;
};
std::optional<LineweightChoice> parseLineweight(const std::string& text);
// "0.25mm".
std::string lineweightLabel(AcDb::LineWeight weight);

}  // namespace trlvhost
