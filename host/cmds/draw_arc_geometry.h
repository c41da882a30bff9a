// Arcs of the plan from the points the ARC command takes, counter-clockwise about +Z as the
// platform draws them.
#pragma once

#include <optional>

#include "geapi.h"

namespace trlvhost {

struct PlanArc {
  AcGePoint3d center;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
};

// Through three points, from the first to the third; none when they are collinear.
std::optional<PlanArc> arcThroughPoints(const AcGePoint3d& start, const AcGePoint3d& second,
                                        const AcGePoint3d& end);
// From a start point about a centre, ending on the ray to end; none when start is the centre.
std::optional<PlanArc> arcStartCenterEnd(const AcGePoint3d& start, const AcGePoint3d& center,
                                         const AcGePoint3d& end);
// From a start point about a centre through an included angle (negative: clockwise).
std::optional<PlanArc> arcStartCenterAngle(const AcGePoint3d& start, const AcGePoint3d& center,
                                           double included);
// From a start point about a centre to the end of a chord of that length; none when the chord
// is longer than the diameter.
std::optional<PlanArc> arcStartCenterChord(const AcGePoint3d& start, const AcGePoint3d& center,
                                           double chord);

}  // namespace trlvhost
