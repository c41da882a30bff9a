// The path of a profile sweep.
#include "coverings/profiles/sweep_path.h"

#include <cmath>

#include "core/geometry/host_services.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_cleanup.h"
#include "core/geometry/tolerance.h"

namespace trlv {

// Prepares a path for the sweep and shows it. preparePath first settles whether the path is
// closed, since the removal of straight vertices and both checks depend on that, and it stops at
// the first check that fails with its message printed. The path may already be shortened by then.
const char* const kVerticalSegmentMessage =
    "\nThere cannot be vertical segments in the definition curve";
const char* const kTurnsBackMessage = "\nThe definition curve cannot turn back on itself";
const char* const kClosedGenerationHint =
    "\nAfter the last point select once more the first point if you want a closed generation";
const char* const kTooFewPointsMessage = "\nYou must select at least two points";

namespace {

constexpr int kPathColour = 8;

// Opposite plan directions: the cross product vanishes beside the lengths and the dot
// product is negative.
bool turnsBack(const Point3& p, const Point3& v, const Point3& n) {
  const double ax = v.x - p.x, ay = v.y - p.y, bx = n.x - v.x, by = n.y - v.y;
  const double cross = ax * by - ay * bx;
  const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
  // Comparing with the product of the lengths makes this a test of the angle, whatever the size of
  // the segments. From (0,0) over (10,0) to (4,0) the cross product is 0 and the dot product -60,
  // so the path turns back; going on to (15,0) gives +50 and passes.
  return std::fabs(cross) <= drawingTolerance * lengths && ax * bx + ay * by < 0.0;
}

bool hasVerticalSegment(const PointNode* path, bool closed) {
  for (const PointNode* p = path; p != nullptr; p = p->next) {
    const PointNode* q = p->next != nullptr ? p->next : (closed ? path : nullptr);
    // A single point on a closed path would be its own successor, hence q != p.
    if (q != nullptr && q != p && samePoint(p->point, q->point, false)) return true;
  }
  return false;
}

bool hasTurnBack(PointNode* path, bool closed) {
  for (PointNode* v = path; v != nullptr; v = v->next) {
    const bool end = v == path || v->next == nullptr;
    if (end && !closed) continue;
    if (turnsBack(prevVertex(path, v)->point, v->point, nextVertex(path, v)->point)) return true;
  }
  return false;
}

}  // namespace

bool preparePath(PointList& path, bool& closed) {
  PointNode* last = lastNode(path.get());
  if (last != path.get() && samePoint(last->point, path->point, true)) {
    PointNode* second = path->next;
    // Cut off before the reset so that only the first node goes with it: A, B, C, A becomes B, C,
    // A, and the path now starts at B.
    path->next = nullptr;
    path.reset(second);
    closed = true;
  }
  path.reset(removeStraightVertices(path.release(), closed));
  if (countNodes(path.get()) < 2) {
    printMessage(kTooFewPointsMessage);
    return false;
  }
  if (hasVerticalSegment(path.get(), closed)) {
    printMessage(kVerticalSegmentMessage);
    return false;
  }
  if (hasTurnBack(path.get(), closed)) {
    printMessage(kTurnsBackMessage);
    return false;
  }
  return true;
}

void movePathToOrigin(PointNode* path, const Point3& base) {
  // The base is read again for every point, so it must not refer to a point of this path.
  for (PointNode* p = path; p != nullptr; p = p->next) {
    p->point = {p->point.x - base.x, p->point.y - base.y, p->point.z - base.z};
  }
}

void drawPath(const PointNode* path, bool closed) {
  for (const PointNode* p = path; p != nullptr; p = p->next) {
    if (p->next != nullptr) {
      drawVector(p->point, p->next->point, kPathColour, true);
    } else if (closed && p != path) {
      drawVector(p->point, path->point, kPathColour, true);
    }
  }
}

}  // namespace trlv
