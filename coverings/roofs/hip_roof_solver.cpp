// The solver's sequence, the normalisation of the eaves, the planes and their intersections.
#include "coverings/roofs/hip_roof_solver.h"

#include <cmath>
#include <utility>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/user_break.h"
#include "coverings/roofs/hip_roof_solver_steps.h"
#include "edapi.h"

namespace trlv {

namespace {

constexpr double kNormalisedExtent = 10.0;
// A half interior angle below this is raised to it, so that the wedges at sharp eave
// vertices stay wide enough to hold their hips.
constexpr double kHalfAngleFloor = 1.0471975511965976;  // pi / 3

struct FailureMessage {
  HipRoofStatus status;
  const char* text;
};
constexpr FailureMessage kFailureMessages[] = {
    {HipRoofStatus::TooFewPoints, "\nThere are not enough points"},
    {HipRoofStatus::ParallelPlane, "\nThere is a plane parallel to a coordinate plane!"},
    {HipRoofStatus::SegmentsRemoved, "\nCannot create the roof! Too much segments removed."},
    {HipRoofStatus::TooManyAlignments, "\nCannot create the roof! Too much alignments."},
    {HipRoofStatus::Cancelled, "\nRoof generation has been canceled!"},
    {HipRoofStatus::Unclosed, "\nCannot create the roof! Its pitches do not close."},
};

HipRoofResult failed(HipRoofStatus status) { return {status, {}}; }

double atLeastFloor(double halfAngle) {
  return halfAngle < kHalfAngleFloor ? kHalfAngleFloor : halfAngle;
}

// Segments meet at a point within the host's point tolerance of both; boxes that stand apart
// by more than this many times that tolerance hold no such point, round-off included. Most
// pairs the face search and the filter test are such, and skip the host's intersection.
constexpr double kApartInPointTolerances = 4.0;

bool boxesApart(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const double reach = kApartInPointTolerances * AcGeContext::gTol.equalPoint();
  return std::fmin(a.x, b.x) - std::fmax(c.x, d.x) > reach || std::fmin(c.x, d.x) - std::fmax(a.x, b.x) > reach ||
         std::fmin(a.y, b.y) - std::fmax(c.y, d.y) > reach || std::fmin(c.y, d.y) - std::fmax(a.y, b.y) > reach;
}

bool anyPlaneWithoutSegments(const RoofPlaneList& planes) {
  for (const RoofPlane& p : planes)
    if (p.segments.empty()) return true;
  return false;
}

}  // namespace

namespace hiproof {

const RoofPlane& planeBefore(const RoofPlaneList& planes, RoofPlaneList::const_iterator p) {
  return p == planes.begin() ? planes.back() : *std::prev(p);
}

const RoofPlane& planeAfter(const RoofPlaneList& planes, RoofPlaneList::const_iterator p) {
  auto next = std::next(p);
  return next == planes.end() ? planes.front() : *next;
}

bool planSegmentsMeet(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  if (boxesApart(a, b, c, d)) return false;
  AcGePoint2d hit;
  return AcGeLineSeg2d({a.x, a.y}, {b.x, b.y}).intersectWith(AcGeLineSeg2d({c.x, c.y}, {d.x, d.y}),
                                                             hit, AcGeContext::gTol);
}

void pollBreak(bool& cancelled) {
  if (userBreak()) cancelled = true;
}

ProgressMeter::ProgressMeter(const char* label, int maxPos) {
  acedSetStatusBarProgressMeter(label, 0, maxPos);
}

ProgressMeter::~ProgressMeter() { acedRestoreStatusBar(); }

// The meter only shows progress: a refused position changes nothing the solver relies on.
void ProgressMeter::setPosition(int pos) { acedSetStatusBarProgressMeterPos(pos); }

void ProgressMeter::step() { acedSetStatusBarProgressMeterPos(-1); }

}  // namespace hiproof

void printHipRoofFailure(HipRoofStatus status) {
  for (const FailureMessage& m : kFailureMessages)
    if (m.status == status) acutPrintf("%s", m.text);
}

HipRoofResult HipRoofSolver::solve(std::vector<Point3> eaves) {
  HipRoofResult result = search(std::move(eaves));
  printHipRoofFailure(result.status);
  return result;
}

HipRoofResult HipRoofSolver::search(std::vector<Point3> eaves) {
  struct FreeAtEnd {
    HipRoofSolver& solver;
    ~FreeAtEnd() { solver.freeRoofPlanes(); }
  } freeAtEnd{*this};
  const int n = static_cast<int>(eaves.size());
  if (n < 3) return failed(HipRoofStatus::TooFewPoints);
  normaliseEaves(eaves.data(), n);
  if (!buildRoofPlanes(eaves.data(), n)) return failed(HipRoofStatus::ParallelPlane);
  intersectRoofPlanes();
  initOutlines();
  computeRoofSegments();
  if (cancelled) return failed(HipRoofStatus::Cancelled);
  filterRoofSegments();
  if (anyPlaneWithoutSegments(planes)) return failed(HipRoofStatus::SegmentsRemoved);
  for (RoofPlane& p : planes) joinStraightSegments(p);
  const HipRoofStatus searched = searchRoofFaces();
  if (searched != HipRoofStatus::Solved) return failed(searched);
  return {HipRoofStatus::Solved, roofFaces()};
}

HipRoofStatus HipRoofSolver::searchRoofFaces() {
  // A search that failed because of the break key reports the break, whatever the
  // alignments would have said.
  if (!traceFromHead() && resolveAlignedEaves() == 0 && !cancelled)
    return HipRoofStatus::TooManyAlignments;
  return cancelled ? HipRoofStatus::Cancelled : HipRoofStatus::Solved;
}

EaveNormalisation HipRoofSolver::normaliseEaves(Point3* points, int n) {
  EaveNormalisation norm;
  if (n <= 0) return norm;
  int reference = 0;
  for (int i = 1; i < n; ++i)
    if (std::hypot(points[i].x, points[i].y) < std::hypot(points[reference].x, points[reference].y))
      reference = i;
  norm.translation = {points[reference].x, points[reference].y, points[0].z};
  for (int i = 0; i < n; ++i)
    points[i] = {points[i].x - norm.translation.x, points[i].y - norm.translation.y,
                 points[i].z - norm.translation.z};
  double extent = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) extent = std::fmax(extent, distance2d(points[i], points[j]));
  // Coincident points have no extent to scale: they are left as they are, and the planes
  // then refuse them as degenerate.
  norm.factor = extent > 0.0 ? kNormalisedExtent / extent : 1.0;
  for (int i = 0; i < n; ++i)
    points[i] = {points[i].x * norm.factor, points[i].y * norm.factor, points[i].z * norm.factor};
  m_normalisation = norm;
  return norm;
}

void HipRoofSolver::denormalisePoint(Point3& point) const {
  const EaveNormalisation& norm = m_normalisation;
  point = {point.x / norm.factor + norm.translation.x, point.y / norm.factor + norm.translation.y,
           point.z / norm.factor + norm.translation.z};
}

bool HipRoofSolver::buildRoofPlanes(const Point3* e, int n) {
  planes.clear();
  for (int i = 0; i < n; ++i) {
    const Point3& p = e[i];
    const Point3& q = e[(i + 1) % n];
    const Point3& previous = e[(i + n - 1) % n];
    const Point3& afterQ = e[(i + 2) % n];
    RoofPlane plane;
    plane.start = p;
    plane.end = q;
    plane.halfStart = atLeastFloor(angleBetween(p, q, p, previous) / 2.0);
    plane.halfEnd = atLeastFloor(angleBetween(q, afterQ, q, p) / 2.0);
    const double run = distance2d(p, q);
    Point3 r;
    polarPoint(p, std::atan2(q.y - p.y, q.x - p.x) + piValue / 2.0, run, r);
    r.z = p.z + slope / 100.0 * run;
    const AcGeVector3d edge(q.x - p.x, q.y - p.y, q.z - p.z);
    const AcGeVector3d rise(r.x - p.x, r.y - p.y, r.z - p.z);
    const AcGeVector3d normal = edge.crossProduct(rise);
    const bool vertical = std::fabs(normal.z) < drawingTolerance;
    const bool horizontal =
        std::fabs(normal.x) < drawingTolerance && std::fabs(normal.y) < drawingTolerance;
    if (vertical || horizontal) return false;
    plane.plane = AcGePlane(AcGePoint3d(p.x, p.y, p.z), normal);
    planes.push_front(std::move(plane));
  }
  return true;
}

void HipRoofSolver::intersectRoofPlanes() {
  for (auto p = planes.begin(); p != planes.end(); ++p) {
    for (auto q = std::next(p); q != planes.end(); ++q) {
      AcGeLine3d line;
      if (!p->plane.intersectWith(q->plane, line, AcGeContext::gTol)) continue;
      p->lines.push_front(line);
      q->lines.push_front(line);
    }
  }
}

void HipRoofSolver::initOutlines() {
  for (RoofPlane& p : planes) p.outline = {p.start, p.end};
}

std::vector<std::vector<Point3>> HipRoofSolver::roofFaces() const {
  std::vector<std::vector<Point3>> faces;
  for (const RoofPlane& p : planes) {
    if (p.merged != 0 || p.outline.size() < 3) continue;  // the latter only before a search
    // The outline runs start, end, P1 ... Pk with Pk equal to start: the face is P1 ... Pk-1
    // followed by start and end.
    std::vector<Point3> face(p.outline.begin() + 2, p.outline.end() - 1);
    face.push_back(p.start);
    face.push_back(p.end);
    for (Point3& point : face) denormalisePoint(point);
    faces.push_back(std::move(face));
  }
  return faces;
}

void HipRoofSolver::freeRoofPlanes() { planes.clear(); }

}  // namespace trlv
