// The layer catalogue dialog's row decisions.
#include "options/catalogue/catalogue_rows.h"

#include <cstdio>


namespace trlv {
namespace {

constexpr std::int16_t kByLayer = -1;
constexpr std::int16_t kByBlock = -2;
constexpr const char* kDefaultRow = "Default";
constexpr int kContrastColour = 7;  // its RGB tells whether the swatch ground is drawn black

// Dividing by 100.0 keeps the fraction: 25 gives "0.25 mm" and 106 gives "1.06 mm".
std::string millimetres(std::int16_t lineweight) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f mm", lineweight / 100.0);
  return text;
}

}  // namespace

std::string lineweightText(std::int16_t lineweight) {
  // The three special codes are taken out before the formatting, which would turn -3 into "-0.03
  // mm".
  if (lineweight == kDefaultLineweight) return "DEFAULT";
  if (lineweight == kByBlock) return "BLOCK";
  if (lineweight == kByLayer) return "LAYER";
  return millimetres(lineweight);
}

std::string lineweightRowText(std::int16_t lineweight) {
  return lineweight == kDefaultLineweight ? kDefaultRow : millimetres(lineweight);
}

std::int16_t lineweightOfRow(const std::string& text, std::int16_t fallback) {
  if (text == kDefaultRow) return kDefaultLineweight;
  int whole = 0, fraction = 0;
  // Whole and fraction are read as two integers, so the text needs exactly two decimals: "0.05 mm"
  // gives 0 and 5, hence 5, and "1.58 mm" gives 158, but "0.5 mm" would also give 5.
  if (std::sscanf(text.c_str(), "%d.%d mm", &whole, &fraction) != 2) return fallback;
  return static_cast<std::int16_t>(whole * 100 + fraction);
}

CatalogueRowLook catalogueRowLook(bool selected, const std::string& key, int colour) {
  CatalogueRowLook look;
  look.background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  look.text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  // A key that starts with "*" marks a group header; an empty key is tested first and is no
  // header.
  look.header = !key.empty() && key[0] == '*';
  // The ground is the opposite of how colour 7 is shown: white when its RGB is black, black
  // otherwise.
  look.swatchGround = acedGetRGB(kContrastColour) == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
  look.swatch = acedGetRGB(colour);
  return look;
}

}  // namespace trlv
