// Holes and notches that objects and stairs cut into coverings, from the polygon of their data
// "TRLV5$_$POLIGFALDA-": an optional leading 1070 notch flag (present when the first two
// groups are both 1070s), then per vertex a 1070 edge code and a 1011 world point.
//
// A hole lies inside the covering and becomes a new hole contour; a notch meets the covering's
// edge with its first edge and is spliced into the outer contour.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

// The polygon of hole data (the chain from its 1001, or any list holding it), its vertices in
// the reverse of their stored order with their codes; null when the data has no 1070 group.
// notch (when given) is set false, then true when the flag is there and above 0.
PointNode* readHolePolygon(const resbuf* chain, bool* notch);

// [working drawing] Puts every vertex of the entity's hole polygon on the plane a x + b y +
// c z + d = 0 (c not 0) and writes the entity back; other data stays. Nothing without hole data.
void projectHolePolygon(const ads_name entity, const double plane[4]);

// [in a command] Asks for a stair or parametric object that defines a hole until one is
// picked; its polygon (as readHolePolygon gives it) and name. Null on cancel or error.
PointNode* pickHoleObject(ads_name picked);

// [in a command] Adds the object's hole or notch to the covering and rebuilds it. Nothing
// happens (and nothing is printed) for a null covering, an object without a polygon of three
// vertices, an entity that is no covering or a Z-profile, a hole vertex outside the outer
// contour, or an outer contour without a plane.
void cutSlabHole(const ads_name object, const ads_name covering);

// [in a command] Takes the polygon (as read from an object) out of the first covering holding
// it and rebuilds that covering; 1 with its name in coveringOut (when given), 0 when none
// holds it.
int removeSlabHole(PointNode* polygon, ads_name coveringOut, bool notch);

// [in a command] Erases the object and takes its polygon out of the covering holding it; 1
// when the object had a polygon (whatever the removal found), else 0.
int eraseHoleObject(const ads_name object, ads_name coveringOut);

}  // namespace trlv
