// CGAL's interior straight skeleton as the tests' reference.
#include "coverings/tests/reference_skeleton.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>

#include <cmath>

namespace trlv::test {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// Directions of two eave edges this close (radians) and lines this close (in plan) are one
// line: the test plans' coordinates are exact to far below it.
constexpr double kSameLine = 1e-9;

// A CGAL halfedge ends at its vertex() and starts at its opposite's, so p to q and r to s both
// follow the outline's direction. Opposite walls fail sameWay.
template <class Halfedge>
bool onOneLine(const Halfedge& e1, const Halfedge& e2) {
  const auto p = e1->opposite()->vertex()->point(), q = e1->vertex()->point();
  const auto r = e2->opposite()->vertex()->point(), s = e2->vertex()->point();
  const double dx = q.x() - p.x(), dy = q.y() - p.y(), length = std::hypot(dx, dy);
  const double ex = s.x() - r.x(), ey = s.y() - r.y();
  const bool sameWay = (dx * ex + dy * ey) > 0.0;
  // The cross product over both lengths is the sine of the angle, which equals the angle at this
  // size.
  const double turn = std::fabs(dx * ey - dy * ex) / (length * std::hypot(ex, ey));
  const double offset = std::fabs((r.x() - p.x()) * dy - (r.y() - p.y()) * dx) / length;
  // The offset bound scales with the first edge: 1e-6 for one 1000 long.
  return sameWay && turn < kSameLine && offset < kSameLine * length;
}

}  // namespace

std::vector<ReferenceArc> referenceSkeleton(const std::vector<Point3>& polygon, double slope) {
  CGAL::Polygon_2<Kernel> outline;
  for (const Point3& p : polygon) outline.push_back(Kernel::Point_2(p.x, p.y));
  const auto skeleton = CGAL::create_interior_straight_skeleton_2(outline.vertices_begin(), outline.vertices_end());
  std::vector<ReferenceArc> arcs;
  // No skeleton gives an empty list, which expectMatchesReference reports as a failure.
  if (!skeleton) return arcs;
  const double z = polygon.front().z;
  // Time is the plan distance from the eaves: at 30 percent, time 320 lies 96 above them.
  const auto at = [&](const auto& v) {
    return Point3{v->point().x(), v->point().y(), z + slope / 100.0 * v->time()};
  };
  for (auto h = skeleton->halfedges_begin(); h != skeleton->halfedges_end(); ++h) {
    // Each bisector is stored as two opposite halfedges; the one with the lower id stands for
    // both.
    if (!h->is_bisector() || h->id() > h->opposite()->id()) continue;
    arcs.push_back({at(h->opposite()->vertex()), at(h->vertex()),
                    onOneLine(h->defining_contour_edge(), h->opposite()->defining_contour_edge())});
  }
  return arcs;
}

}  // namespace trlv::test
