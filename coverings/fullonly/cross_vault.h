// The cross (groin) vault over a convex quadrilateral: an elliptical arch over each side, its
// web running towards the centre until it meets the groins along the diagonals.
#pragma once

#include <array>
#include <vector>

#include "core/geometry/point3.h"
#include "geapi.h"

namespace trlv {

struct CrossVaultShape {
  double angle = 180.0;  // of each arch, degrees
  double rise = 140.0;
  double baseElevation = 200.0;
};

enum class CrossVertices { Valid, SamePoints, Butterfly };

// Two equal vertices, or sides that cross or diagonals that do not (a quadrilateral that is
// crossed or not convex), make no vault.
CrossVertices checkCrossVertices(const std::array<Point3, 4>& vertices);

// One face of the vault with the corners its vault data holds (3 for a triangle, whose
// fourth corner repeats the first).
struct CrossFace {
  std::array<AcGePoint3d, 4> corners;
  int flags = 0;
  int cornerCount = 4;
};

// The arch over the side from b to a in world coordinates, springing at the base elevation;
// chord is the length that sets the number of its segments (at least 10).
std::vector<AcGePoint3d> crossArch(const Point3& b, const Point3& a, const CrossVaultShape& shape, double chord);

// Every face of the vault over checked vertices (at z = 0), side after side.
std::vector<CrossFace> crossVaultFaces(const std::array<Point3, 4>& vertices, const CrossVaultShape& shape,
                                       double chord);

}  // namespace trlv
