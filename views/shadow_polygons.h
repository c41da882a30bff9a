// Clipping of the planar polygons of cast shadows: the tolerant point test, polygon
// containment, bridge marks, the shadow of a caster on a receiving outline and the part of a
// shadow that a nearer contour leaves visible.
//
// Polygons are closed PointNode lists compared in plan (x, y); z is carried along. While an
// operation runs, a node's fields hold: userValue the height above the receiving plane;
// edgeCode the flag "the edge from here to the next vertex is still to be walked";
// vertexIndex 1 for the polygon being clipped and 0 for the clipping one; contourIndex the
// vertex number, kept by every copy, by which a walk knows a vertex it already took; mark the
// bridge mark of the edge that starts here.
//
// The caller owns every list it passes in; the operations insert crossing nodes into them and
// return newly allocated pieces (ContourNode lists) that the caller owns.
#pragma once

#include "core/geometry/contour_list.h"

namespace trlv {

// The wide tolerance of shadow polygons, in drawing tolerances: vertices this close in plan
// are one vertex of the outline.
constexpr double kShadowWideFactor = 100.0;
double shadowWideTolerance();

// Where a point lies against a polygon in plan, with the boundary modes of pointInPolygon:
// a point within the wide tolerance of an edge (its true distance to the segment) is on the
// boundary; otherwise the ray test decides. pointInPolygon's own band, a distance-sum rule,
// widens toward the middle of long edges (half a unit beside a nine-unit edge), which would
// take edges running well inside a polygon for its boundary.
int shadowPointInPolygon(const Point3& point, PointNode* polygon, int boundaryMode);

// |a.x - b.x| <= tol and |a.y - b.y| <= tol (both bounds inclusive); z is ignored.
bool samePointXY(const Point3& a, const Point3& b, double tol);

// 1 when polygon a lies inside polygon b in plan, contact with b's boundary allowed; else 0.
int isPolygonInside(PointNode* a, PointNode* b);

// Sets the mark of both edges of every pair of opposite coincident edges (samePoint in plan),
// as a hole's bridge makes them; true when it marked any.
bool markBridgeEdges(PointNode* polygon);

// The parts of polygon a (a caster outline projected onto the receiving plane, heights above
// it in the user values) inside polygon b (the receiving outline); (pa, pb, pc, pd) is the
// caster's own plane. Pieces dipping below the receiving plane are dropped. b may lose the
// crossing nodes again (its head can change). Null when nothing of b is shaded.
ContourNode* intersectShadowPolygon(PointNode* a, PointNode*& b, double pa, double pb, double pc,
                                    double pd);

// A plane a*x + b*y + c*z + d = 0 in view coordinates.
struct PlaneCoefficients {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
};

// The parts of shadow polygon s that contour h (lying in the hiding plane) leaves visible
// when looked at along z, s lying in the receiving plane. Null when s is not cut (s may still
// be wholly covered: the caller tests that with isPolygonInside). A hider wholly inside s
// gives one ring with the hider as a bridged hole, its bridge edges marked. Never returns a
// piece of fewer than three vertices. s may lose the crossing nodes again.
ContourNode* subtractHidingContour(PointNode*& s, PointNode* h, const PlaneCoefficients& hiding,
                                   const PlaneCoefficients& receiving);

}  // namespace trlv
