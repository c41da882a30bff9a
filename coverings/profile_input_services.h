// The contour input the profile commands call: the profile picker, the curves of a selection
// of lines and arcs, and a floor's wall perimeter. The covering commands' contour input
// installs them at load; an empty member makes the command end with kInputNotAvailable.
#pragma once

#include <functional>

#include "adsapi.h"
#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct ProfileInputServices {
  // [in a command] A closed polygon picked with the prompt; ok 0 on cancel. Caller owns it.
  std::function<PointNode*(int& ok, const char* prompt, int segments, bool acceptOpen)>
      selectContourEntities;
  // The curves of the selection's LINEs and ARCs, the picked entity's first. Caller owns it.
  std::function<CurveNode*(const ads_name picked, const ads_name selection)> curvesFromSelection;
  // [in a command] The external wall perimeter of a floor, the picked wall entity and point;
  // null on cancel or when none was traced. Caller owns it.
  std::function<PointNode*(int segments, double maxChord, ads_name entityOut, Point3* pointOut)>
      selectFloorPerimeter;
};

ProfileInputServices& profileInputServices();

extern const char* const kInputNotAvailable;

}  // namespace trlv
