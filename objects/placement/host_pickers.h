// The host pickers: each asks the user for the host of an object of its type (a straight or
// curved wall, a wall corner, a slab, a side or the corner of a stair, a main object for an
// accessory), checks it, and fits the object to it. refindHost takes an existing object out
// of its host and finds the host again from the geometry.
//
// Outcome of a picker: 1 the host was taken; 0 Enter where the prompt keeps the previous
// position (modes other than 0) or places freely (first cycle of an insertion, types 11 and
// 46); -1 cancelled, or the host cannot be used; 1000 Replace chosen. cycle is the placement
// driver's count of objects placed, 0 for the first of an insertion.
#pragma once

#include "core/geometry/point3.h"
#include "objects/object_context.h"

namespace trlv {

inline constexpr int kPickedReplace = 1000;

// [in a command] Type 11: the inside wall line and its other side (findOtherWallSide).
int pickWallInsideLine(ObjectContext& context, int cycle);
// [in a command] Type 11 at a point the caller gives on a line of the wall layers at the
// context's elevation. The result of findOtherWallSide; -1 when the wall layers hold no line
// or the point lies on none.
int useGivenWallLine(ObjectContext& context, const Point3& point);
// [in a command] Types 12 and 16: the inside arc and the nearest concentric arc at least as
// large that spans the pick, then fitCurvedWall.
int pickWallInsideArc(ObjectContext& context, int cycle);
// [in a command] Type 18: one of the two lines of the corner and the line across it.
int pickWallCorner(ObjectContext& context, int cycle);
// [in a command] Types 19, 47 and 48: a slab and its plane.
int pickSlab(ObjectContext& context, int cycle);
// [in a command] Type 20: the side of the stair picked, its handrail record first.
int pickStairSide(ObjectContext& context, int cycle);
// [in a command] Type 27: the stair's corner handrail record.
int pickStairCorner(ObjectContext& context, int cycle);
// [in a command] Type 46: an end point of a parametric object.
int pickAccessoryPoint(ObjectContext& context, int cycle);

// [in a command] The context filled from the object: takes the object out of its host and
// finds the host again. 1 found or not needed; 0 the host is lost (printed), the object
// left in the drawing.
int refindHost(ObjectContext& context, const ads_name object);

}  // namespace trlv
