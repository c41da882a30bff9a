// VLSSOVRA.LST: the layer patterns of the current state (after a "VSA" line) and of the
// project state (after "VSP"), up to "END", for the demolition and reconstruction views.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trlv {

inline constexpr const char* kOverlayViewListFile = "VLSSOVRA.LST";

enum class OverlayState { Current, Project };

// One pattern line and the list it belongs to, in file order.
struct OverlayPattern {
  OverlayState state;
  std::string pattern;
};

// [main thread] The patterns of the file found on the support path, in file order; nullopt
// when it is not there. Header words count by their first three characters, case ignored;
// lines before the first header belong to no list and are passed over.
std::optional<std::vector<OverlayPattern>> readOverlayViewList();

}  // namespace trlv
