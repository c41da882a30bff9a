// Plan geometry of picks and snaps: what an entity drew, as segments and arcs, their distance
// from a pick point, and their snap points (ends, middles, centres, nearest points,
// perpendicular feet, intersections).
//
// The headless editor looks at the drawing from above: distances are measured in plan (x, y);
// snapped points keep the z of the geometry they lie on. Arcs whose plane is not horizontal
// are taken as short chords.
#pragma once

#include <vector>

#include "ed/drawn_geometry.h"

namespace trlvhost {

// Radians: a point this close to an arc's end angle lies on the arc.
inline constexpr double kOnArcAngleTol = 1e-9;
// Chords per full turn for an arc whose plane is not horizontal.
inline constexpr int kTiltedArcChords = 72;

struct Piece {
  enum class Kind { Segment, Arc };
  Kind kind = Kind::Segment;
  AcGePoint3d a, b;        // segment ends
  AcGePoint3d center;      // arc
  double radius = 0.0;
  double start = 0.0;      // plan angle of the arc's start
  double sweep = 0.0;      // signed: counter-clockwise in plan when positive
  bool full = false;       // a circle
  bool snaps = true;       // false for the box of a text: it is picked, not snapped to
};

std::vector<Piece> piecesOf(const DrawnPrimitive& primitive);

// The plan distance from p to the piece, and the nearest point on it.
double planDistance(const Piece& piece, const AcGePoint3d& p, AcGePoint3d& nearest);

// The smallest plan distance from p to any piece of the primitives; a large value for none.
double planDistance(const std::vector<DrawnPrimitive>& primitives, const AcGePoint3d& p);

enum class SnapMode { Near, End, Mid, Int, Cen, Per };

// The snap points one piece offers for a mode (not Int). Per measures from the point from.
std::vector<AcGePoint3d> snapPoints(const Piece& piece, SnapMode mode, const AcGePoint3d& from);
// Where two pieces cross in plan (the z of the first piece).
std::vector<AcGePoint3d> intersections(const Piece& first, const Piece& second);

}  // namespace trlvhost
