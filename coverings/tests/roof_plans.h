// The plans of the hip roof tests: named house plans, seeded random simple plans (star-shaped
// and orthogonal, the latter made of rectangles on a grid, full of equal widths and collinear
// eaves), and the checks of a roof against the reference skeleton.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/point3.h"

namespace trlv::test {

struct RoofPlan {
  std::string name;
  std::vector<Point3> points;  // counter-clockwise, at z 0
};

// Rectangle, L, T, equal-width T, U, H of both widths, cross, Z, a 12-point star, a 23-gon,
// jogs of 5 and 1 in a 10 m eave, a T with a porch, a cross-shaped plan with collinear arms.
std::vector<RoofPlan> namedPlans();
// Star-shaped about the origin, 3 to maxVertices vertices, radii 300 to 1000. The solver's
// candidate segments grow with the fifth power of the count on such irregular plans, so
// tests that run it keep the count lower than the skeleton's tests.
RoofPlan randomStarPlan(unsigned seed, int maxVertices = 23);
// Columns of whole hundreds side by side, each overlapping its neighbour; at most 23 vertices.
RoofPlan randomOrthogonalPlan(unsigned seed);

// The roof's faces against the reference skeleton of the eave polygon: every ridge, hip and
// valley of the roof lies on the reference's arcs within tol, and every reference arc (but
// those between coplanar faces) on the roof's edges. Failures name the point.
void expectMatchesReference(const std::vector<Point3>& eaves, const std::vector<std::vector<Point3>>& faces,
                            double slope, double tol);

}  // namespace trlv::test
