// Section edge merging and the visible pieces they cover.
#include "views/section_edges.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/tolerance.h"
#include "views/view_segments.h"

namespace trlv {
namespace {

bool isSection(const ViewSegment& s) { return s.colour == kSectionColour; }

// The parameter of p's foot along a -> b.
double along(const Point3& a, const Point3& b, const Point3& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

Point3 at(const Point3& a, const Point3& b, double t) {
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

double planLength(const ViewSegment& s) { return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y); }

bool collinearSegments(const ViewSegment& a, const ViewSegment& b) {
  return planLength(a) > 0.0 && onLine(a.start, a.end, b.start) && onLine(a.start, a.end, b.end);
}

// The stretch of b along a, as parameters of a, low first.
void stretchOn(const ViewSegment& a, const ViewSegment& b, double& low, double& high) {
  const double t0 = along(a.start, a.end, b.start);
  const double t1 = along(a.start, a.end, b.end);
  low = std::min(t0, t1);
  high = std::max(t0, t1);
}

// a grows over b when they overlap or touch within the tolerance.
bool absorb(ViewSegment& a, const ViewSegment& b, double tolerance) {
  if (!collinearSegments(a, b)) return false;
  double low = 0.0, high = 0.0;
  stretchOn(a, b, low, high);
  const double slack = tolerance / planLength(a);
  if (high < -slack || low > 1.0 + slack) return false;
  const Point3 start = low < 0.0 ? at(a.start, a.end, low) : a.start;
  const Point3 end = high > 1.0 ? at(a.start, a.end, high) : a.end;
  a.start = start;
  a.end = end;
  return true;
}

bool mergeOnce(ViewSegment* segments, double tolerance, bool sameGroup) {
  for (ViewSegment* a = segments; a != nullptr; a = a->next) {
    if (!isSection(*a)) continue;
    for (ViewSegment* prev = a; prev->next != nullptr; prev = prev->next) {
      ViewSegment* b = prev->next;
      if (!isSection(*b) || (sameGroup && b->group != a->group) || !absorb(*a, *b, tolerance)) continue;
      prev->next = b->next;
      delete b;
      return true;
    }
  }
  return false;
}

ViewSegment* pieceOf(const ViewSegment& s, double from, double to) {
  auto* piece = new ViewSegment(s);
  piece->start = at(s.start, s.end, from);
  piece->end = at(s.start, s.end, to);
  return piece;
}

// The pieces of v that the edge leaves, in place of v; false when the edge does not touch it.
bool cutCovered(ViewSegment*& v, const ViewSegment& edge, double tolerance) {
  if (!collinearSegments(*v, edge)) return false;
  double low = 0.0, high = 0.0;
  stretchOn(*v, edge, low, high);
  const double length = planLength(*v);
  const double slack = tolerance / length;
  if (high <= slack || low >= 1.0 - slack) return false;
  ViewSegment* next = v->next;
  ViewSegment* pieces = next;
  if ((1.0 - high) * length >= tolerance) {
    ViewSegment* piece = pieceOf(*v, high, 1.0);
    piece->next = pieces;
    pieces = piece;
  }
  if (low * length >= tolerance) {
    ViewSegment* piece = pieceOf(*v, 0.0, low);
    piece->next = pieces;
    pieces = piece;
  }
  delete v;
  v = pieces;
  return true;
}

}  // namespace

bool onLine(const Point3& a, const Point3& b, const Point3& p) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length <= 0.0) return false;
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return std::fabs(cross) / length <= drawingTolerance;
}

void mergeTouchingSectionEdges(ViewSegment*& segments, double tolerance, bool sameGroup) {
  while (mergeOnce(segments, tolerance, sameGroup)) {
  }
}

void removeCoveredLines(ViewSegment*& segments, double tolerance) {
  for (const ViewSegment* edge = segments; edge != nullptr; edge = edge->next) {
    if (!isSection(*edge)) continue;
    for (ViewSegment** link = &segments; *link != nullptr;) {
      if (*link == edge || isSection(**link) || !cutCovered(*link, *edge, tolerance)) link = &(*link)->next;
    }
  }
}

}  // namespace trlv
