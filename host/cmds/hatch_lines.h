// The pattern lines of a hatch: each family's parallel lines cut to the inside of the hatch's
// loops (even-odd: an island inside the outer loop is left out, an island in it hatched
// again) and broken into the family's dashes. Points are in the hatch's own plane (OCS).
#pragma once

#include <vector>

#include "dbapi.h"

namespace trlvhost {

// A hatch whose families would need more lines than this across its extents is refused.
inline constexpr int kMaxHatchLines = 10000;
// Dashes in all, beyond which the hatch is refused the same way (a dot pattern at a tiny scale
// stays under the line count but would never end).
inline constexpr int kMaxHatchSegments = 500000;

enum class HatchLinesError { None, NoLoops, ZeroSpacing, ZeroDashPeriod, TooTight };

struct HatchLines {
  std::vector<AcGePoint2d> starts;
  std::vector<AcGePoint2d> ends;  // a dot ends where it starts
  HatchLinesError why = HatchLinesError::None;
  bool ok() const { return why == HatchLinesError::None; }
};

// The lines of the pattern over the loops; none for a solid fill. A loop of fewer than three
// points, or none at all, is NoLoops.
HatchLines computeHatchLines(const HatchData& hatch);

// The loops as closed polygons (arcs and bulges followed closely by chords), in loop order.
std::vector<std::vector<AcGePoint2d>> hatchLoopPolygons(const HatchData& hatch);

}  // namespace trlvhost
