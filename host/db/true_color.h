// True colours of entities and layers: an index (DXF 62) with, when given, the colour's red,
// green and blue (DXF 420, red in the highest of its three bytes).
#pragma once

#include <cstdint>
#include <optional>

#include "dbapi.h"

namespace trlvhost {

constexpr int kTrueColorCode = 420;

// The colour of an index with, when given, a true colour.
AcCmColor colorOf(std::uint16_t index, const std::optional<std::uint32_t>& trueColor);
// The true colour of a 420 group's value (its lower three bytes), or of a colour of that method.
std::uint32_t trueColorOf(std::int32_t groupValue);
std::uint32_t trueColorOf(const AcCmColor& color);
// The value of a 420 group for a true colour.
std::int32_t trueColorGroup(std::uint32_t trueColor);

}  // namespace trlvhost
