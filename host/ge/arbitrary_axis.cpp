// The arbitrary-axis rule of plane coordinate systems.
#include "ge/arbitrary_axis.h"

#include <cmath>

namespace trlvhost {

// Builds a right-handed orthonormal frame; the output is preset so that a zero normal leaves the
// world axes.
bool arbitraryAxes(const AcGeVector3d& normal, PlaneAxes& axes) {
  axes = {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis};
  if (normal.isZeroLength()) return false;
  AcGeVector3d n = normal.normal();
  bool nearZ = std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit;
  // For n = (0, 0, 1), worldZ x n would vanish; worldY gives X = (1, 0, 0).
  AcGeVector3d world = nearZ ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis;
  AcGeVector3d x = world.crossProduct(n).normal();
  axes = {x, n.crossProduct(x), n};
  return true;
}

}  // namespace trlvhost
