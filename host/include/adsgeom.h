// The geometry utilities of the C-style API: distances, angles and polar points on ads_point,
// the intersection of two lines, and the conversion between world and entity (object)
// coordinates by the arbitrary-axis rule.
//
// Tolerance rule: acdbInters takes two lines as meeting when the distance between them is
// within AcGeContext::gTol.equalPoint().
#pragma once

#include "adsapi.h"

// [any] The 3D distance between the two points.
ads_real acutDistance(const ads_point pt1, const ads_point pt2);
// [any] The angle of pt1->pt2 in the XY plane (z ignored), counter-clockwise from the X
// axis, in [0, 2pi); 0 when the two coincide in plan.
ads_real acutAngle(const ads_point pt1, const ads_point pt2);
// [any] The point at dist from pt along angle in the XY plane; its z is pt's z.
void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result);
// [any] The intersection of the lines from1-to1 and from2-to2 in 3D. With teston non-zero
// the point must lie on both segments (ends included). RTNORM with the point in result;
// RTNONE when the lines are parallel, overlap, miss each other or a line has no length.
int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2,
               const ads_point to2, int teston, ads_point result);
// [any] Converts a world point (or, with vec set, a direction) to the coordinate system of
// the normal. RTNORM; RTERROR with result unchanged when the normal has no length.
int acdbWcs2Ecs(const ads_point p, ads_point result, const ads_point normal, bool vec);
// [any] The reverse of acdbWcs2Ecs.
int acdbEcs2Wcs(const ads_point p, ads_point result, const ads_point normal, bool vec);
