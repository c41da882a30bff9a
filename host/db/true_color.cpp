// True colours beside colour indexes.
#include "db/true_color.h"

namespace trlvhost {
namespace {

// Converts between colour objects and DXF colour values, keeping the three colour bytes and
// masking off the top one.
constexpr std::uint32_t kColorBits = 0xFFFFFF;

}  // namespace

AcCmColor colorOf(std::uint16_t index, const std::optional<std::uint32_t>& trueColor) {
  AcCmColor color;
  // A true colour wins over the index: 0x112233 gives red 0x11, green 0x22 and blue 0x33.
  if (trueColor) {
    (void)color.setRGB(static_cast<std::uint8_t>(*trueColor >> 16), static_cast<std::uint8_t>(*trueColor >> 8),
                       static_cast<std::uint8_t>(*trueColor));
  } else {
    (void)color.setColorIndex(index);  // the callers hold valid indexes only
  }
  return color;
}

std::uint32_t trueColorOf(std::int32_t groupValue) { return static_cast<std::uint32_t>(groupValue) & kColorBits; }

std::uint32_t trueColorOf(const AcCmColor& color) { return color.color() & kColorBits; }

// At most 0xFFFFFF, so the signed value is never negative.
std::int32_t trueColorGroup(std::uint32_t trueColor) { return static_cast<std::int32_t>(trueColor & kColorBits); }

}  // namespace trlvhost
