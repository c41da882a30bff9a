// The path of a profile sweep picked as a chain of lines and arcs or as a lightweight
// polyline, started at the end nearer to the pick.
#pragma once

#include "core/geometry/curve_node.h"
#include "core/geometry/point_list.h"

namespace trlv {

extern const char* const kPathPickPrompt;
extern const char* const kPathEntityKindMessage;

// [in a command] Asks for an entity of the path until a LINE, ARC or LWPOLYLINE gives one;
// a missed pick asks again, another kind of entity is refused with its message. The first
// curve starts at its end nearer to the pick (a line's start on a tie, an arc's end whose
// angle is nearer to the pick's); the chain grows from it through the drawing's lines and
// arcs (or the polyline's other segments) with arcs cut at the longest chord
// arcsApproximation. curvesOut, when given, receives every curve used, turned along the
// path (an arc run against its direction has kind -1). RTCAN when the user cancelled or no
// path was made (the message of the chaining printed), else RTNORM with the path. The
// caller owns what it receives.
int selectPathEntities(double arcsApproximation, PointList& pathOut, CurveList* curvesOut);

}  // namespace trlv
