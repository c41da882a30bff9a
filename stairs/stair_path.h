// The walking path the stair definition command draws: straight flights, arcs and landings,
// each with its two sides (mitred with the piece before) and its riser lines.
#pragma once

#include <array>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv {

// Lengths, angles and sweeps below this are taken as none.
inline constexpr double kStairPathEpsilon = 1.1920929e-7;
// The most riser lines of one flight: a flight that asks for more gets none and is refused
// when its end point is given, so that no answer makes the work grow without end.
inline constexpr int kMaxFlightRisers = 1000;

enum StairAlignment : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

using RiserLine = std::array<Point3, 2>;

struct StairPathSegment {
  int kind = 0;                 // 0 straight, 1 arc
  bool counterclockwise = true;
  // Side 1 (right-hand) and side 2 (left-hand): straight start and end; arc centre and
  // (radius, start angle, end angle), the angles counter-clockwise whatever the turning.
  Point3 side1[2], side2[2];
  Point3 start;                 // where the piece begins on the walking path
  double width = 0;
  double tread = 0;             // -1 for a landing
  double endAngle = 0;          // arcs: where the walking path leaves the arc
  std::vector<RiserLine> risers;
  // The riser lines its tread asks for besides the start line (infinite for a tread that is
  // no length); above kMaxFlightRisers none is built.
  double askedRisers = 0;
};

// The path in drawing order; the last piece is the head, the one being drawn.
using StairPath = std::vector<StairPathSegment>;

// The angle of one tread as a chord on the mean radius of the arc's sides.
double ArcTreadAngle(const StairPathSegment& segment, double tread);
// The straight piece from its start to the end point, its sides placed by the alignment.
void placeStraight(StairPathSegment& s, const Point3& end, int alignment, double width);
// The side radii of an arc from its walking radius, by alignment and turning sense.
void setArcRadii(StairPathSegment& s, double walkingRadius, int alignment, double width);
// The arc through the piece's start, the second and the third point; false (nothing changed)
// when two points coincide or the three are collinear. Sets ccw for the turn.
bool placeArcThrough(StairPathSegment& s, const Point3& second, const Point3& third, int alignment,
                     double width);
// The arc about the centre from the piece's start through the sweep; false for no sweep.
bool placeArcSweep(StairPathSegment& s, const Point3& centre, double sweep, int alignment, double width);
// Mitres the head's sides with the piece before it.
void joinWithPrevious(StairPathSegment& previous, StairPathSegment& head);
// Rebuilds the riser lines of the piece for its tread (none for a landing); first adds the
// start line of the path. A flight that asks for more than kMaxFlightRisers gets no riser
// lines but the start line; askedRisers says so.
void buildRisers(StairPathSegment& s, double tread, bool first);
// The walking radius of an accepted arc by alignment, and the point where the walk leaves it.
double walkingRadius(const StairPathSegment& s, int alignment);
void arcExit(StairPathSegment& s, int alignment, Point3& next);

}  // namespace trlv
