// Clipping a room outline to a pitch outline: crossings inserted into both copies, then the
// boundary of the common region traced from one copy to the other.
#include "rooms/attic/polygon_clip.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// What is known of a vertex while clipping. Kept beside the copies: the containment test
// uses the vertices' own marks.
constexpr std::uint8_t kCrossing = 1;
constexpr std::uint8_t kUsable = 2;
constexpr std::uint8_t kUsed = 4;
using VertexStates = std::unordered_map<const PointNode*, std::uint8_t>;

bool isEndOf(const Point3& x, const PointNode* p, const PointNode* q) {
  return samePoint(x, p->point, false) || samePoint(x, q->point, false);
}

void insertCrossing(PointNode* after, const Point3& x, VertexStates& states) {
  PointNode* node = newPointNode(x.x, x.y, after->point.z, kEdgeStraight, 0, 0, 0);
  node->next = after->next;
  after->next = node;
  states[node] = kCrossing;
}

// Inserts the first crossing found that lies inside an edge of either copy away from its
// ends; false when every crossing is already a vertex of both.
bool insertOneCrossing(PointNode* a, PointNode* b, VertexStates& states) {
  for (PointNode* p = a; p != nullptr; p = p->next) {
    const PointNode* pn = nextVertex(a, p);
    for (PointNode* r = b; r != nullptr; r = r->next) {
      const PointNode* rn = nextVertex(b, r);
      Point3 x;
      if (!intersectLines2d(p->point, pn->point, r->point, rn->point, x, drawingGeTol, true)) {
        continue;
      }
      const bool intoA = !isEndOf(x, p, pn);
      const bool intoB = !isEndOf(x, r, rn);
      if (intoA) insertCrossing(p, x, states);
      if (intoB) insertCrossing(r, x, states);
      if (intoA || intoB) return true;
    }
  }
  return false;
}

// A vertex is usable when it is a crossing or lies inside the other outline, its boundary
// included. True when some vertex is.
bool markUsable(PointNode* polygon, PointNode* other, VertexStates& states) {
  bool any = false;
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    if ((states[p] & kCrossing) != 0 || pointInPolygonArea(p->point, other, 1) != 0) {
      states[p] |= kUsable;
      any = true;
    }
  }
  return any;
}

bool has(const VertexStates& states, const PointNode* p, std::uint8_t state) {
  auto it = states.find(p);
  return it != states.end() && (it->second & state) != 0;
}

PointNode* coinciding(PointNode* polygon, const Point3& point) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    if (samePoint(p->point, point, false)) return p;
  }
  return nullptr;
}

// The first usable pitch vertex that is no room vertex; null when there is none.
PointNode* traceStart(PointNode* pitch, PointNode* room, const VertexStates& states) {
  for (PointNode* p = pitch; p != nullptr; p = p->next) {
    if (has(states, p, kUsable) && coinciding(room, p->point) == nullptr) return p;
  }
  return nullptr;
}

// Follows usable vertices from the start, passing to the other copy where a vertex meets one
// of its usable vertices whose successor is usable too, up to a vertex used or not usable.
PointNode* traceRegion(PointNode* start, PointNode* pitch, PointNode* room, VertexStates& states) {
  PointNode* result = nullptr;
  PointNode* polygon = pitch;
  PointNode* other = room;
  PointNode* at = start;
  while (has(states, at, kUsable) && !has(states, at, kUsed)) {
    states[at] |= kUsed;
    appendPoint(&result, at->point, kEdgeStraight, 0, 0);
    PointNode* twin = coinciding(other, at->point);
    if (twin != nullptr && has(states, twin, kUsable) && !has(states, twin, kUsed) &&
        has(states, nextVertex(other, twin), kUsable)) {
      states[twin] |= kUsed;
      std::swap(polygon, other);
      at = nextVertex(polygon, twin);
    } else {
      at = nextVertex(polygon, at);
    }
  }
  return result;
}

PointNode* usableVertices(const PointNode* polygon, const VertexStates& states) {
  PointNode* result = nullptr;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    if (has(states, p, kUsable)) appendPoint(&result, p->point, kEdgeStraight, 0, 0);
  }
  return result;
}

// Two edges cross once, so the copies take at most two vertices per pair of their edges; the
// bound holds the loop should round-off make a crossing miss the vertex made for it.
void insertCrossings(PointNode* pitch, PointNode* room, VertexStates& states) {
  for (int left = 2 * countNodes(pitch) * countNodes(room); left > 0; --left) {
    if (!insertOneCrossing(pitch, room, states)) return;
  }
}

PointNode* commonRegion(PointNode* pitch, PointNode* room) {
  VertexStates states;
  insertCrossings(pitch, room, states);
  const bool pitchUsable = markUsable(pitch, room, states);
  const bool roomUsable = markUsable(room, pitch, states);
  if (pitchUsable && roomUsable) {
    PointNode* start = traceStart(pitch, room, states);
    return start != nullptr ? traceRegion(start, pitch, room, states)
                            : usableVertices(room, states);
  }
  if (pitchUsable) return copyPointList(pitch);
  for (const PointNode* p = room; p != nullptr; p = p->next) {
    if (pointInPolygonArea(p->point, pitch, 1) == 0) return nullptr;
  }
  return copyPointList(room);
}

}  // namespace

PointNode* clipPolygonToPolygon(const PointNode* pitch, const PointNode* room) {
  PointList pitchCopy(copyPointList(pitch));
  PointList roomCopy(copyPointList(room));
  if (!pitchCopy || !roomCopy) return nullptr;
  PointList region(commonRegion(pitchCopy.get(), roomCopy.get()));
  if (countNodes(region.get()) < 3) return nullptr;
  return region.release();
}

}  // namespace trlv
