// The solver's roof, checked, or the straight skeleton's.
#include "coverings/roofs/hip_roof_solve.h"

#include "coverings/roofs/roof_check.h"
#include "coverings/roofs/roof_skeleton.h"
#include "edapi.h"

namespace trlv {

namespace {

// Perturbations of the skeleton tried before giving up: events closer than one perturbation
// tells apart are rare, closer than three almost never.
constexpr unsigned kSkeletonVariants = 3;

// Failures that no other method mends: the user broke off, there is no polygon, or the
// pitches are level (a slope of exactly 0; any other slope rises).
bool isFinal(const HipRoofResult& r, double slope) {
  return r.status == HipRoofStatus::Cancelled || r.status == HipRoofStatus::TooFewPoints ||
         (r.status == HipRoofStatus::ParallelPlane && slope == 0.0);
}

}  // namespace

HipRoofResult solveHipRoof(HipRoofSolver& solver, const std::vector<Point3>& eaves) {
  HipRoofResult found = solver.search(eaves);
  if (isFinal(found, solver.slope)) {
    printHipRoofFailure(found.status);
    return found;
  }
  if (found.status == HipRoofStatus::Solved && checkHipRoof(eaves, found.faces, solver.slope) == RoofFault::None)
    return found;
  for (unsigned variant = 0; variant < kSkeletonVariants; ++variant) {
    HipRoofResult skeleton{HipRoofStatus::Solved, hipRoofSkeleton(eaves, solver.slope, variant)};
    if (checkHipRoof(eaves, skeleton.faces, solver.slope) == RoofFault::None) return skeleton;
  }
  printHipRoofFailure(HipRoofStatus::Unclosed);
  return {HipRoofStatus::Unclosed, {}};
}

}  // namespace trlv
