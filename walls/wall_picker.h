// The wall picker many commands use: a pick of a wall LINE or ARC (or either), snapped to the
// nearest point, with a small crossing window around the pick when the pick itself hit no
// wall entity.
#pragma once

#include <string>

#include "adsapi.h"
#include "core/geometry/point3.h"

namespace trlv {

inline constexpr int kPickFound = 1;
inline constexpr int kPickNoWall = 0;
inline constexpr int kPickKeyword = -1;
inline constexpr int kPickCancelled = -2;
inline constexpr int kPickError = -3;

// [in a command] kind is "LINE", "ARC" or "TUTTO" (both). elevation and checkElevation are
// those of checkWallEntity: with checkElevation the floor must be elevation, otherwise it
// receives the entity's floor, and a wall entity of the current floor (SQPAV) under the pick
// is taken before one of another floor that lies over it. keywords, when given, holds the keyword list of the prompt and
// receives the keyword typed (kPickKeyword). pick, when given, receives the (snapped) pick
// point. Returns kPickFound with the entity, kPickNoWall, kPickKeyword, kPickCancelled, or
// kPickError for Enter and any other failure; a missed pick asks again.
int pickWallEntity(const char* kind, const char* prompt, ads_name entity, double& elevation, bool checkElevation,
                   std::string* keywords, Point3* pick);

}  // namespace trlv
