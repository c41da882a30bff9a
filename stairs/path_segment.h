// The path of a handrail or parapet body: lines and arcs in plan, walked in list order, each
// with the heights of the bar's underside and top at both ends.
#pragma once

#include <cstdint>
#include <memory>

#include "core/geometry/point3.h"

namespace trlv {

struct PathSegment {
  PathSegment* next = nullptr;
  int kind = 0;                       // 0 line, 1 arc
  std::uint8_t counterClockwise = 1;  // an arc is walked from its start angle to its end angle
  std::uint8_t smoothSides = 0;       // an arc's side faces hide the edges between their facets
  // Line: start and end. Arc: the centre, then (radius, start angle, end angle), the angles
  // counter-clockwise as in an ARC entity whatever the walking direction.
  Point3 geometry[2];
  Point3 offsetGeometry[2];           // the same layout, the segment offset by the bar's width
  std::int64_t source[2] = {0, 0};    // the LINE or ARC the segment came from
  double heightStart = 0, heightEnd = 0;
  double baseStart = 0, baseEnd = 0;  // the underside; the top is base + height
  double riseAfter = 0;               // the riser that follows the segment, 0 when none
  double savedBase = 0;               // the underside before a handrail lowered the bar
};

inline constexpr int kPathLine = 0;
inline constexpr int kPathArc = 1;

// Clears every field but savedBase: a straight segment, counter-clockwise, no offset, no height.
PathSegment* initPathSegment(PathSegment* segment);
// Frees the list from head on; returns null.
PathSegment* freePathSegments(PathSegment* head);

struct PathSegmentDeleter {
  void operator()(PathSegment* head) const { freePathSegments(head); }
};
using PathList = std::unique_ptr<PathSegment, PathSegmentDeleter>;

// The point where the segment's walk begins and where it ends (z 0), on its geometry or, with
// offset, on its offset geometry.
void pathStart(const PathSegment& s, bool offset, Point3& out);
void pathEnd(const PathSegment& s, bool offset, Point3& out);
// The plan length of the segment's geometry.
double pathSegmentLength(const PathSegment& s);

}  // namespace trlv
