// Breaking a curve between two points, or in two at one point (both points equal): lines,
// arcs, circles, lightweight polylines and 2D polylines (old-style POLYLINEs, which give way to
// new 2D polylines of the pieces). The points are taken to the nearest points of the
// curve in the plan. The first piece stays the original entity; a second piece is a copy with
// its properties and extended data. A circle becomes the arc that remains, counter-clockwise
// from the second point to the first.
#pragma once

#include "dbapi.h"

namespace trlvhost {

enum class BreakError {
  None,
  NotBreakable,  // no line, arc, circle, lightweight or 2D polyline
  FullCircle,    // one point on a closed curve: there is no arc to keep
  NotOpened,
};

struct BreakResult {
  BreakError error = BreakError::None;
  AcDbObjectIdArray pieces;  // what remains of the curve (empty when nothing remains)
};

BreakResult breakCurve(AcDbObjectId id, const AcGePoint3d& first, const AcGePoint3d& second);

// True for the entities breakCurve takes.
bool isBreakable(AcDbObjectId id);

}  // namespace trlvhost
