// Geometry on the stair model's element lists, in plan: where a line meets a side and how far
// along it, the order of riser ends, the side element at a point, point runs along the sides,
// the step outlines, and small constructions the plan and the 3D generation share.
// Comparisons use drawingTolerance unless a constant is named.
#pragma once

#include <vector>

#include "core/geometry/point3.h"
#include "stairs/stair_model.h"

namespace trlv {

// Steps ordered along a side closer than this are taken as equal.
inline constexpr double kTreadOrderTolerance = 1.1920929e-7;

// The crossing of the infinite lines a-b and c-d; collinear lines answer c or d when it
// coincides with a or b, else false.
bool lineIntersection(const Point3& a, const Point3& b, const Point3& c, const Point3& d,
                      Point3& out);
// The distance along the side, from its start, of the crossing nearest to the line's
// midpoint, with that crossing in out; 0 (out unchanged) when the line crosses no piece.
// crossed, when given, tells whether a crossing was found.
double distanceAlongSide(Point3& out, const StairElements& side, const Point3 line[2],
                         bool* crossed = nullptr);
// The point lies on one of the arc element's chords.
bool onArcApproximation(const StairDefinitionElement& arc, const Point3& point);
// Sorts the treads' P1 along sideA and their P2 along sideB.
void orderTreadEnds(const StairElements& sideB, StairElements& treads, const StairElements& sideA);
// The index of the first element holding end `index` (0 or 1) of the line, with the point on
// it in out (for an arc, the crossing of the line with its circle nearer to that end); -1.
int findSideElementAt(const StairElements& side, int index, const Point3 line[2], Point3& out);
// The vertices strictly between p (on element first) and q (on element last) along the side,
// at height z with edge code `code`.
PointList sidePointsBetween(const StairElements& side, const Point3& p, int first, int code,
                            int last, const Point3& q, double z);
// Each step outline's side chain, step after step: forward the sideB profile, backward the
// sideA profile. The references point into the outlines; dropped vertices are left out.
std::vector<PointNode*> sideRun(const StairOutlines& outlines, bool forward);
// One closed outline per tread but the last (see the stair model): edge code 2 the front
// edge, 3 the back edge, kStairSideCode the sides; a vertex with mark kDroppedMark is left out
// of faces and tests.
StairOutlines buildStepOutlines(const CSCALA& model, const StairElements& treads,
                                bool withNosing, double lowering);
inline constexpr std::int32_t kFrontCode = 2;
inline constexpr std::int32_t kBackCode = 3;
inline constexpr std::int32_t kStairSideCode = 1;
inline constexpr std::uint8_t kDroppedMark = 1;
// The height of step i's top (from 1): i R + B - lowering, not below B; step 1 lowered lies
// at B unless the structure is only treads.
double stepHeight(const CSCALA& model, int i, double lowering);
// When cos(angle) is at least the tolerance: p1 towards p2 by a / cos, p2 towards p1 by b / cos.
void shortenSegment(Point3& p1, Point3& p2, double a, double b, double angle);
// kind 0: the line's first point is the point; 1: the arc's start point; 2: its end point.
bool curveEndAt(int kind, const StairPlanCurve& curve, const Point3& point);
// Trims the arc where the segment crosses it (see the geometry services); false when it
// does not.
bool trimArcAtLine(const Point3 line[2], ArcData& arc, int end, bool counterclockwise);
// The plane through t's two points and the end of s farther from its counterpart in t.
void planeFromSegments(const Point3 s[2], const Point3 t[2], Point3 out[3]);
// The depth of a flight's underside below the tread surface at the riser face.
double flightUndersideDepth(const CSCALA& model, double flightThickness, double treadDepth);

}  // namespace trlv
