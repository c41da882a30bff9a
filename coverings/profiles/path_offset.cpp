// The offset of a sweep path to its right.
#include "coverings/profiles/path_offset.h"

#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"

namespace trlv {

namespace {

constexpr double kSquareLineLength = 10.0;  // the auxiliary point of an end's square line

struct Line {
  Point3 a, b;
};

Point3 inPlan(const Point3& p) { return {p.x, p.y, 0.0}; }

// The segment from p to q moved to its right by the offset, in plan.
Line movedRight(const Point3& p, const Point3& q, double offset) {
  const double right = planAngle(p, q) - piValue / 2.0;
  Line line;
  polarPoint(inPlan(p), right, offset, line.a);
  polarPoint(inPlan(q), right, offset, line.b);
  return line;
}

// The line through v square to the segment p->q.
Line squareThrough(const Point3& v, const Point3& p, const Point3& q) {
  Line line{inPlan(v), {}};
  polarPoint(line.a, planAngle(p, q) - piValue / 2.0, kSquareLineLength, line.b);
  return line;
}

}  // namespace

bool offsetPath(PointNode* path, bool closed, double offset) {
  if (offset == 0.0) return true;  // exact: the stored option says no offset
  std::vector<PointNode*> nodes;
  for (PointNode* p = path; p != nullptr; p = p->next) nodes.push_back(p);
  const std::size_t n = nodes.size();
  std::vector<Point3> moved(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point3& v = nodes[i]->point;
    const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    const Point3& prev = nodes[(i + n - 1) % n]->point;
    const Point3& next = nodes[(i + 1) % n]->point;
    const Line in = hasIn ? movedRight(prev, v, offset) : squareThrough(v, v, next);
    const Line out = hasOut ? movedRight(v, next, offset) : squareThrough(v, prev, v);
    if (!intersectHostLines(in.a, in.b, out.a, out.b, false, moved[i])) return false;
    moved[i].z = v.z;
  }
  for (std::size_t i = 0; i < n; ++i) nodes[i]->point = moved[i];
  return true;
}

}  // namespace trlv
