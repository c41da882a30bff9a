// The colours that colour indexes stand for.
#include <array>

#include "uiapi.h"

namespace {

// Turns a colour index into RGB: 1 to 9 come from a table, 250 to 255 are greys, and 10 to 249 are
// computed from hue, shade and saturation. Any other index gives black.
constexpr std::array<COLORREF, 9> kNamedColours{
    RGB(255, 0, 0),   RGB(255, 255, 0), RGB(0, 255, 0),     RGB(0, 255, 255), RGB(0, 0, 255),
    RGB(255, 0, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192)};
constexpr std::array<int, 6> kGreys{51, 80, 105, 130, 190, 255};
// The brightest channel of the five shades, darkest last.
constexpr std::array<int, 5> kShadeValues{255, 165, 127, 76, 38};
constexpr int kFirstHueIndex = 10;
constexpr int kFirstGreyIndex = 250;
constexpr int kHueStepDegrees = 15;
constexpr int kSectorDegrees = 60;

// A hue of the wheel at full or half saturation with the brightest channel v.
COLORREF hueColour(int degrees, int v, bool halfSaturated) {
  // Half saturation lifts the weakest channel to half of v. Within a 60-degree sector one channel
  // stays at v, one at low, and the third moves between them in whole-number steps.
  int low = halfSaturated ? v / 2 : 0;
  int sector = degrees / kSectorDegrees;
  int within = degrees % kSectorDegrees;
  int rise = low + (v - low) * within / kSectorDegrees;
  int fall = v - (v - low) * within / kSectorDegrees;
  switch (sector) {
    case 0: return RGB(v, rise, low);
    case 1: return RGB(fall, v, low);
    case 2: return RGB(low, v, rise);
    case 3: return RGB(low, fall, v);
    case 4: return RGB(rise, low, v);
    default: return RGB(v, low, fall);
  }
}

}  // namespace

COLORREF acedGetRGB(int color) {
  if (color >= 1 && color <= static_cast<int>(kNamedColours.size())) return kNamedColours[color - 1];
  if (color >= kFirstGreyIndex && color <= 255) {
    int grey = kGreys[static_cast<std::size_t>(color - kFirstGreyIndex)];
    return RGB(grey, grey, grey);
  }
  if (color < kFirstHueIndex || color >= kFirstGreyIndex) return RGB(0, 0, 0);
  // Index 21 gives step 11: hue 15 degrees and shade 1, so v is 255 at half saturation. With low
  // 127 the rising channel is 127 + 128 * 15 / 60 = 159, giving RGB(255, 159, 127).
  int step = color - kFirstHueIndex;
  int shade = step % 10;
  return hueColour(step / 10 * kHueStepDegrees, kShadeValues[static_cast<std::size_t>(shade / 2)], shade % 2 == 1);
}
