// Colours by layer, by block, by index and true colours, and their 32-bit value.
#include "dbapi.h"
#include "uiapi.h"

namespace {

// Holds a colour as a method and a value, and converts it to and from an index, RGB channels and
// one 32-bit number. The setters keep the pair consistent: by layer and by block carry the value
// 0, an index colour carries 1 to 255. The channel getters all go through rgb().
constexpr std::uint16_t kByBlockIndex = 0;
constexpr std::uint16_t kByLayerIndex = 256;
constexpr std::uint32_t kLowBytes = 0xFFFFFF;

}  // namespace

std::uint16_t AcCmColor::colorIndex() const {
  switch (m_method) {
    case kByLayer: return kByLayerIndex;
    case kByBlock: return kByBlockIndex;
    case kByACI: return static_cast<std::uint16_t>(m_value);
    default: return 0;
  }
}

Acad::ErrorStatus AcCmColor::setColorIndex(std::uint16_t index) {
  if (index > kByLayerIndex) return Acad::eInvalidInput;
  // 256 turns into by layer and 0 into by block; 7 stays an index colour.
  m_method = index == kByLayerIndex ? kByLayer : index == kByBlockIndex ? kByBlock : kByACI;
  m_value = m_method == kByACI ? index : 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  m_method = kByColor;
  m_value = (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
  return Acad::eOk;
}

std::uint32_t AcCmColor::rgb() const {
  if (m_method == kByColor) return m_value;
  if (m_method != kByACI) return 0;
  // A COLORREF has red in its low byte, while this value has it on top, so the channels are
  // unpacked and packed again.
  const COLORREF shown = acedGetRGB(static_cast<int>(m_value));
  return (std::uint32_t(GetRValue(shown)) << 16) | (std::uint32_t(GetGValue(shown)) << 8) |
         std::uint32_t(GetBValue(shown));
}

std::uint8_t AcCmColor::red() const { return static_cast<std::uint8_t>(rgb() >> 16); }
std::uint8_t AcCmColor::green() const { return static_cast<std::uint8_t>(rgb() >> 8); }
std::uint8_t AcCmColor::blue() const { return static_cast<std::uint8_t>(rgb()); }

// The method fills the top byte and the value the lower three, the layout setColor takes apart.
std::uint32_t AcCmColor::color() const { return (std::uint32_t{m_method} << 24) | m_value; }

Acad::ErrorStatus AcCmColor::setColor(std::uint32_t value) {
  const std::uint32_t method = value >> 24, low = value & kLowBytes;
  if (method < kByLayer || method > kByACI) return Acad::eInvalidInput;
  if (method == kByACI && (low == 0 || low > 255)) return Acad::eInvalidInput;
  m_method = static_cast<ColorMethod>(method);
  m_value = method == kByLayer || method == kByBlock ? 0 : low;
  return Acad::eOk;
}
