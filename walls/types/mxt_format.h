// The text of a wall type file (".mxt"): five header lines (description, stored file name,
// colour, priority, wall layer), then per build-up "STRATIFICAZIONE<scale>", five lines per
// layer (material, hatch, hatch scale, thickness, layer) and "ENDSTRATIFICAZIONE<scale>".
// Keywords are read in any case; lines are given without their line ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "walls/types/wall_types.h"

namespace trlv {

inline constexpr std::size_t kMxtHeaderLines = 5;

// The type the lines describe (fileName left empty), its build-ups numbered in file order;
// nullopt when the file is refused: fewer than five lines, a line after the header that opens
// no build-up, a layer cut short, a build-up never closed, or a hatch scale that is not a
// finite real.
std::optional<CMuro> parseMxt(const std::vector<std::string>& lines);

// The file's text, each line ended by a newline.
std::string formatMxt(const CMuro& type);

}  // namespace trlv
