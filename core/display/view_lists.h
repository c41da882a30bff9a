// The display lists: VXD.LST names the layers of the 2D plan and of the 3D model by wildcard
// patterns, after the header lines "V2D" and "V3D" and up to "END"; VLSOLAI.LST and
// VLTETTI.LST hold one pattern a line for the floor and the roof slabs. All are found on the
// support path and read at every use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trlv {

inline constexpr const char* kViewListFile = "VXD.LST";
inline constexpr const char* kFloorSlabListFile = "VLSOLAI.LST";
inline constexpr const char* kRoofSlabListFile = "VLTETTI.LST";
inline constexpr const char* kFileNotFound = "File not found";

// The patterns of VXD.LST as written. Lines before the V2D header are not read; header
// words count by their first three characters, letter case ignored.
struct ViewLists {
  bool hasV2d = false;  // a V2D header was found (else both lists are empty)
  std::vector<std::string> patterns2d;
  std::vector<std::string> patterns3d;
  bool ended = false;  // the END line was reached after V3D
};

// [main thread] VXD.LST found on the support path and read; nullopt when it is not there.
std::optional<ViewLists> readViewLists();

// [main thread] Every line of a pattern list found on the support path; nullopt when the
// file is not there.
std::optional<std::vector<std::string>> readPatternList(const char* fileName);

// True when the name matches the wildcard pattern with both upper-cased (letter case ignored).
bool matchesNoCase(std::string_view name, std::string_view pattern);

}  // namespace trlv
