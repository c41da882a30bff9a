// The overlap pass over the final segments: collinear stretches covered twice keep one.
#include "views/segment_overlaps.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/geometry/points.h"
#include "views/hidden_line_index.h"
#include "views/view_segments.h"
#include "views/view_state.h"

namespace trlv {
namespace {

using Interval = std::pair<double, double>;

// Which of two segments wins a stretch both cover; a total order, so that the result does
// not depend on the order in which the segments were made.
bool wins(const ViewSegment* a, const ViewSegment* b) {
  auto key = [](const ViewSegment* s) {
    return std::make_tuple(s->colour >= 0, s->start.z + s->end.z, -s->colour,
                           std::min(s->start.x, s->end.x), std::min(s->start.y, s->end.y),
                           std::max(s->start.x, s->end.x), std::max(s->start.y, s->end.y));
  };
  return key(a) < key(b);
}

// The stretch of g (as distances from its start in plan) that e covers, when e lies on g's
// line within the tolerance.
bool coveredStretch(const ViewSegment& g, const ViewSegment& e, double tol, Interval& out) {
  double length = distance2d(g.start, g.end);
  double ux = (g.end.x - g.start.x) / length, uy = (g.end.y - g.start.y) / length;
  auto along = [&](const Point3& p) { return (p.x - g.start.x) * ux + (p.y - g.start.y) * uy; };
  auto off = [&](const Point3& p) {
    return std::fabs((p.x - g.start.x) * uy - (p.y - g.start.y) * ux);
  };
  if (off(e.start) > tol || off(e.end) > tol) return false;
  double a = along(e.start), b = along(e.end);
  out = {std::max(0.0, std::min(a, b)), std::min(length, std::max(a, b))};
  return out.second > out.first;
}

Point3 pointAt(const ViewSegment& g, double t, double length) {
  double f = t / length;
  return {g.start.x + f * (g.end.x - g.start.x), g.start.y + f * (g.end.y - g.start.y),
          g.start.z + f * (g.end.z - g.start.z)};
}

// The parts of g outside the covered stretches, each at least minLength long.
std::vector<ViewSegment*> uncoveredPieces(const CSezione& view, ViewSegment* g,
                                          std::vector<Interval> covered) {
  double length = distance2d(g->start, g->end);
  std::sort(covered.begin(), covered.end());
  std::vector<Interval> free;
  double from = 0.0;
  for (const Interval& c : covered) {
    if (c.first > from) free.emplace_back(from, c.first);
    from = std::max(from, c.second);
  }
  if (from < length) free.emplace_back(from, length);
  std::vector<ViewSegment*> pieces;
  for (const Interval& f : free) {
    if (f.second - f.first < view.minLength) continue;
    auto* piece = new ViewSegment(*g);
    piece->start = pointAt(*g, f.first, length);
    piece->end = pointAt(*g, f.second, length);
    setSegmentBounds(*piece, view.cellSize);
    pieces.push_back(piece);
  }
  delete g;
  return pieces;
}

}  // namespace

void removeSegmentOverlaps(CSezione& view) {
  std::vector<ViewSegment*> order;
  for (ViewSegment* s = view.finalSegments; s; s = s->next) order.push_back(s);
  std::sort(order.begin(), order.end(), wins);
  std::vector<ViewSegment*> kept;
  PlanGrid<ViewSegment> keptNear;
  spanViewGrid(keptNear, view, order.size());
  auto keep = [&kept, &keptNear](ViewSegment* s) {
    kept.push_back(s);
    keptNear.insert(s, s->bounds, 0, kept.size());
  };
  for (ViewSegment* g : order) {
    std::vector<Interval> covered;
    Interval stretch;
    for (const auto& filed : keptNear.near(g->bounds))
      if (overlapXY(filed.item->bounds, g->bounds) &&
          coveredStretch(*g, *filed.item, view.minLength, stretch))
        covered.push_back(stretch);
    if (covered.empty()) {
      keep(g);
      continue;
    }
    for (ViewSegment* piece : uncoveredPieces(view, g, covered)) keep(piece);
  }
  view.finalSegments = nullptr;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    (*it)->next = view.finalSegments;
    view.finalSegments = *it;
  }
}

}  // namespace trlv
