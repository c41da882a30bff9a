// Test support of the geometry library: a document's tolerance, polygons from coordinate
// lists, and oracles.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/geometry/contour_list.h"
#include "core/geometry/point_list.h"
#include "core/geometry/tolerance.h"

namespace trlv {

namespace geotest {

// The tolerance of a drawing in metres (unit factor 1), as a current document sets it.
constexpr double kDocTolerance = 0.001;
// A binary-exact tolerance near the document's, for cases that sit exactly at the tolerance
// (1 + tol - 1 is then tol itself).
constexpr double kExactTolerance = 1.0 / 1024.0;
// Round-off allowed where a result is recomputed through trigonometry (values up to 1e3).
constexpr double kRoundOff = 1e-9;

// Whether this run sets the host's global tolerance to the drawing tolerance too. The module
// leaves it at the host's default, and so does a run by default; ctest runs the geometry
// tests a second time with TRLV_HOST_TOLERANCE=drawing, since both settings occur in hosts.
inline bool hostToleranceFollowsDrawing() {
  const char* setting = std::getenv("TRLV_HOST_TOLERANCE");
  return setting != nullptr && std::string(setting) == "drawing";
}

// Sets drawingTolerance and drawingGeTol as the document reactor does (and the host's global
// tolerance in the drawing-tolerance run), and restores them after the test.
class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { setTolerance(kDocTolerance); }
  void TearDown() override {
    drawingTolerance = m_saved;
    drawingGeTol = m_savedGe;
    AcGeContext::gTol = m_savedHost;
  }
  static void setTolerance(double tol) {
    drawingTolerance = tol;
    drawingGeTol.setEqualPoint(tol);
    drawingGeTol.setEqualVector(tol);
    if (!hostToleranceFollowsDrawing()) return;
    AcGeContext::gTol.setEqualPoint(tol);
    AcGeContext::gTol.setEqualVector(tol);
  }

 private:
  double m_saved = drawingTolerance;
  AcGeTol m_savedGe = drawingGeTol;
  AcGeTol m_savedHost = AcGeContext::gTol;
};

struct XY {
  double x, y;
};

// A polygon of the points (z = 0), edge code 1, vertex indices 0 upward, contour index c.
inline PointList polygonOf(std::initializer_list<XY> points, int contour = 0) {
  PointNode* head = nullptr;
  int i = 0;
  for (const XY& p : points) appendPoint(&head, {p.x, p.y, 0.0}, 1, i++, contour);
  return PointList(head);
}

inline PointList polygonOf(const std::vector<Point3>& points, int contour = 0) {
  PointNode* head = nullptr;
  int i = 0;
  for (const Point3& p : points) appendPoint(&head, p, 1, i++, contour);
  return PointList(head);
}

// A contour list of the contours (the outline first), contour indices 0 upward.
inline ContourList contourListOf(const std::vector<std::vector<Point3>>& contours) {
  ContourNode* head = nullptr;
  ContourNode** at = &head;
  for (std::size_t c = 0; c < contours.size(); ++c) {
    *at = newContour(polygonOf(contours[c], static_cast<int>(c)).release());
    at = &(*at)->next;
  }
  return ContourList(head);
}

inline std::vector<Point3> pointsOf(const PointNode* head) {
  std::vector<Point3> out;
  for (; head != nullptr; head = head->next) out.push_back(head->point);
  return out;
}

inline std::vector<int> codesOf(const PointNode* head) {
  std::vector<int> out;
  for (; head != nullptr; head = head->next) out.push_back(head->edgeCode);
  return out;
}

// The shoelace area in plan, positive counter-clockwise.
inline double signedArea(const std::vector<Point3>& p) {
  double twice = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point3& a = p[i];
    const Point3& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

inline bool near(const Point3& a, const Point3& b, double tol = kRoundOff) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

inline double degrees(double d) { return d * std::acos(-1.0) / 180.0; }

// A wavy outline of n vertices and radius about r: a few random waves, and on each vertex a
// random jitter of twice the vertex spacing, which makes about half of them reflex and lets
// the ear clipping cut fans of long diagonals; on a grid of the given step when it is not 0.
// With crowd above 0, the vertices of all but the first tenth of the turn crowd into an arc
// of that angle.
inline std::vector<Point3> wavyOutline(std::mt19937& rng, double r, int n, double grid,
                                       double crowd) {
  constexpr int kWaves = 8;
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  double amplitude[kWaves], phase[kWaves];
  for (int k = 0; k < kWaves; ++k) {
    amplitude[k] = 0.3 * r / kWaves * unit(rng);
    phase[k] = std::acos(-1.0) * unit(rng);
  }
  const double turn = 2.0 * std::acos(-1.0), step = turn / n, jitter = 2.0 * r * step;
  std::vector<Point3> c;
  for (int i = 0; i < n; ++i) {
    double a = step * i, q = r + jitter * unit(rng);
    if (crowd > 0.0 && a > 0.1 * turn) a = 0.1 * turn + crowd * (a - 0.1 * turn) / (0.9 * turn);
    for (int k = 0; k < kWaves; ++k) q += amplitude[k] * std::sin((k + 1) * a + phase[k]);
    Point3 p{q * std::cos(a), q * std::sin(a), 0.0};
    if (grid > 0) p = {std::round(p.x / grid) * grid, std::round(p.y / grid) * grid, 0};
    c.push_back(p);
  }
  return c;
}

}  // namespace geotest

}  // namespace trlv
