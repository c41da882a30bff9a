// What the layer catalogue dialog decides about its rows: how lineweights read and how an
// owner-drawn row is painted.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/layers/layer_catalogue.h"
#include "uiapi.h"

namespace trlv {

// "DEFAULT" (-3), "BLOCK" (-2), "LAYER" (-1), else hundredths of a millimetre as "%.2f mm".
std::string lineweightText(std::int16_t lineweight);

// The lineweight picker's rows, in order.
inline constexpr std::array<const char*, 25> kLineweightRows = {
    "Default", "0.00 mm", "0.05 mm", "0.09 mm", "0.13 mm", "0.15 mm", "0.18 mm",
    "0.20 mm", "0.25 mm", "0.30 mm", "0.35 mm", "0.40 mm", "0.50 mm", "0.53 mm",
    "0.60 mm", "0.70 mm", "0.80 mm", "0.90 mm", "1.00 mm", "1.06 mm", "1.20 mm",
    "1.40 mm", "1.58 mm", "2.00 mm", "2.11 mm"};
// The picker row a lineweight selects: "Default" for -3, "%.2f mm" otherwise (BYLAYER and
// BYBLOCK give a text no row has).
std::string lineweightRowText(std::int16_t lineweight);
// The lineweight of a picker row: -3 for "Default", else whole x 100 + fraction of
// "%d.%d mm"; fallback for a text that does not read so.
std::int16_t lineweightOfRow(const std::string& text, std::int16_t fallback);

// How a catalogue row is painted.
struct CatalogueRowLook {
  COLORREF background = 0;
  COLORREF text = 0;
  bool header = false;       // only the key is drawn
  COLORREF swatchGround = 0;  // the colour cell, around the swatch
  COLORREF swatch = 0;        // the RGB of the row's colour index
};
CatalogueRowLook catalogueRowLook(bool selected, const std::string& key, int colour);

}  // namespace trlv
