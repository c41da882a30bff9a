// The holes of a contour list as the hole bridging searches them.
#include "core/geometry/hole_set.h"

#include "core/geometry/polygon_orientation.h"

namespace trlv {

// Flattens the holes into arrays indexed by vertex id, so that a search can go from a vertex to
// its hole and its neighbours without walking lists. The contours pointer must not be null, and
// its first contour is skipped as the outer one. Holes of 4 and 3 vertices give first = 0, 4, 7.
HoleSet::HoleSet(ContourNode* contours) {
  for (ContourNode* hole = contours->next; hole != nullptr; hole = hole->next) {
    const int id = static_cast<int>(holes.size());
    holes.push_back(hole);
    forward.push_back(isClockwise(hole->head) ? 1 : 0);
    first.push_back(vertexCount());
    for (PointNode* p = hole->head; p != nullptr; p = p->next) {
      vertex.push_back(p);
      holeOf.push_back(id);
    }
  }
  first.push_back(vertexCount());
  rank.resize(holes.size());
  for (std::size_t h = 0; h < holes.size(); ++h) rank[h] = static_cast<int>(h);
}

int HoleSet::clockwiseStep(int v) const {
  const int h = holeOf[v], lo = first[h], hi = first[h + 1];
  // With ids 4 to 6, a clockwise hole steps from 6 to 4, the other kind from 4 to 6.
  if (forward[h] != 0) return v + 1 < hi ? v + 1 : lo;
  return v > lo ? v - 1 : hi - 1;
}

void HoleSet::movedToFront(int hole) {
  for (int& r : rank)
    if (r < rank[hole]) ++r;
  // Set last, because the loop compares against the old rank: moving hole 2 turns ranks 0, 1, 2
  // into 1, 2, 0.
  rank[hole] = 0;
}

bool HoleSet::before(int a, int b) const {
  if (holeOf[a] != holeOf[b]) return rank[holeOf[a]] < rank[holeOf[b]];
  return a < b;
}

}  // namespace trlv
