// Splitting a linked outline into simple loops.
#include "views/shadow_loops.h"

#include <cmath>

#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "views/shadow_crossings.h"

namespace trlv {
namespace {

// Two visits of one vertex, i before j, that are not neighbours on the outline.
bool findReturn(const Loop& outline, std::size_t& i, std::size_t& j) {
  const std::size_t n = outline.size();
  for (i = 0; i < n; ++i)
    for (j = i + 2; j < n; ++j)
      if (!(i == 0 && j + 1 == n) && coincideNarrow(outline[i], outline[j])) return true;
  return false;
}

void splitAtReturns(const Loop& outline, std::vector<Loop>& loops) {
  std::size_t i = 0, j = 0;
  if (!findReturn(outline, i, j)) {
    loops.push_back(outline);
    return;
  }
  Loop inner(outline.begin() + static_cast<long>(i), outline.begin() + static_cast<long>(j));
  Loop outer(outline.begin(), outline.begin() + static_cast<long>(i) + 1);
  outer.insert(outer.end(), outline.begin() + static_cast<long>(j) + 1, outline.end());
  splitAtReturns(inner, loops);
  splitAtReturns(outer, loops);
}

// Whether two edges of the loop meet other than at the vertex two neighbours share.
bool meetsItself(const Loop& loop) {
  const std::size_t n = loop.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 2; b < n; ++b) {
      if ((a == 0 && b + 1 == n) ||
          edgeBoxesApart(loop[a], loop[(a + 1) % n], loop[b], loop[(b + 1) % n]))
        continue;
      Point3 x;
      if (intersectLines2d(loop[a], loop[(a + 1) % n], loop[b], loop[(b + 1) % n], x, drawingGeTol,
                           true))
        return true;
    }
  return false;
}

// A loop narrower on average than the drawing tolerance holds nothing an outline could keep:
// the edges of a spike going out and back along one line.
bool holdsNothing(const Loop& loop) {
  double perimeter = 0.0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const Point3& a = loop[k];
    const Point3& b = loop[(k + 1) % loop.size()];
    perimeter += std::hypot(b.x - a.x, b.y - a.y);
  }
  return loop.size() < 3 || std::fabs(twiceSignedArea(loop)) / 2.0 <= drawingTolerance * perimeter / 2.0;
}

}  // namespace

bool outlineLoops(const Loop& outline, std::vector<Loop>& loops) {
  std::vector<Loop> split;
  splitAtReturns(outline, split);
  loops.clear();
  for (Loop& loop : split) {
    if (holdsNothing(loop)) continue;
    if (twiceSignedArea(loop) < 0.0 || meetsItself(loop)) return false;
    loops.push_back(std::move(loop));
  }
  return !loops.empty();
}

}  // namespace trlv
