// The covering planes over a floor as the wall-face hatches walk them along a wall: where
// their outlines cut a segment and how high the lowest of them lies over a stretch. The
// coverings subsystem gives them (its planes and outlines stay behind this interface); tests
// give planes of their own.
#pragma once

#include "core/geometry/point3.h"
#include "core/geometry/point_list.h"

namespace trlv {

class CoveringWalk {
 public:
  virtual ~CoveringWalk() = default;
  // The segment split where covering outlines cross it: its points from end to start (the
  // ends included, each point with the segment's own z there).
  virtual PointList split(const Point3& start, const Point3& end) const = 0;
  // The z at p of the lowest covering whose outline holds the midpoint of a-b; false when
  // none covers that stretch.
  virtual bool heightOver(const Point3& a, const Point3& b, const Point3& p, double& z) const = 0;
};

}  // namespace trlv
