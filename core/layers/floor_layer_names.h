// Floor layer names: "TRLV", a base name (a catalogue layer name such as 2DWALLS), a dollar
// sign and the floor elevation as text, as in TRLV2DWALLS$300. Built (reusing a layer of the
// drawing that already has the same elevation), parsed, and taken apart.
// With the multi-floor switch off names carry neither the prefix nor the suffix.
#pragma once

#include <string>
#include <string_view>

namespace trlv {

inline constexpr const char* kFloorLayerPrefix = "TRLV";

// The elevation text of a floor layer: "%f", then trailing zeros and a bare point dropped
// (300 -> "300", 3.5 -> "3.5", 0.1234567 -> "0.123457").
std::string formatRealTrim(double value);

// [working drawing] Turns a base layer name, in place, into the floor layer name of the
// elevation. A layer of the drawing whose prefix matches (case ignored) and whose elevation
// lies within EPS of the one asked for is reused with its name as the table holds it; the
// first such layer in table order wins. Unchanged with the multi-floor switch off.
void floorLayerName(std::string& name, double elevation);

// [working drawing] The floor elevation of a layer name, and the text after its dollar sign
// when suffix is given; both start as 0 and empty. False when the name is no floor layer
// name; always true (with 0) when the multi-floor switch is off.
bool layerFloorElevation(std::string_view layer, double& elevation,
                         std::string* suffix = nullptr);

// The base of a name that begins with "TRLV" (case ignored): the rest up to the first
// dollar sign, and true. Any other name is its own base, and false.
bool layerBaseName(std::string_view layer, std::string& base);

// The layer name without the external reference's prefix: the text after the first vertical
// bar when one is there and is not the last character, and true; else the name, and false.
bool stripXrefPrefix(std::string_view layer, std::string& out);

}  // namespace trlv
