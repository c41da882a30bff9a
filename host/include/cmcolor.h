// Colours as entities and hatch gradients carry them: by layer, by block, by colour index or
// as a true colour. Reached through dbapi.h, after the status codes it declares.
#pragma once

#include <cstdint>

class AcCmColor {
 public:
  enum ColorMethod : std::uint8_t { kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3 };

  ColorMethod colorMethod() const { return m_method; }
  // 256 by layer, 0 by block, the index by index; for a true colour the nearest is not
  // looked for: 0.
  std::uint16_t colorIndex() const;
  // 0 by block, 256 by layer, 1-255 by index; eInvalidInput otherwise (nothing changes).
  Acad::ErrorStatus setColorIndex(std::uint16_t index);
  Acad::ErrorStatus setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // A colour index gives the red, green and blue the host shows for it; by layer and by
  // block give black.
  std::uint8_t red() const;
  std::uint8_t green() const;
  std::uint8_t blue() const;
  // The method in the top byte; red, green and blue in the lower three (red highest) for a
  // true colour, the index in the lowest byte for an index, 0 otherwise.
  std::uint32_t color() const;
  // eInvalidInput for a top byte that is no method, or an index of 0 (nothing changes).
  Acad::ErrorStatus setColor(std::uint32_t value);
  bool operator==(const AcCmColor& other) const { return color() == other.color(); }

 private:
  std::uint32_t rgb() const;
  ColorMethod m_method = kByLayer;
  std::uint32_t m_value = 0;  // the lower three bytes of color()
};
