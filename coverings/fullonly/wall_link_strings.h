// The controls of dialog 310 and the messages of the wall-slab links.
#pragma once

#include "platformapi.h"

namespace trlv::wall_links {

enum Control : int {
  kByFloor = 1228,
  kClose = 1229,
  kAttachUpper = 1353,
  kDetachUpper = 1354,
  kShowUpper = 1355,
  kUpperRule = 1356,
  kUpperText = 1357,
  kAttachLower = 1358,
  kDetachLower = 1359,
  kShowLower = 1360,
  kLowerRule = 1361,
  kLowerText = 1362,
};

// String table ids.
inline constexpr UINT kAlreadyActive = 3100;
inline constexpr UINT kInvalidHeight = 3101;
inline constexpr UINT kNoAttachments = 3102;
inline constexpr UINT kAttachedDeleted = 3103;
inline constexpr UINT kNotAWallLine = 3104;

}  // namespace trlv::wall_links
