// Clipping a room outline to a pitch outline: crossings inserted into both copies, then the
// boundary of the common region traced from one copy to the other.
#include "rooms/attic/polygon_clip.h"

#include <cstdint>

#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

// Marks of a vertex while clipping.
constexpr std::uint8_t kCrossing = 1;
constexpr std::uint8_t kUsable = 2;
constexpr std::uint8_t kUsed = 4;

bool isEndOf(const Point3& x, const PointNode* p, const PointNode* q) {
  return samePoint(x, p->point, false) || samePoint(x, q->point, false);
}

void insertCrossing(PointNode* after, const Point3& x) {
  PointNode* node = newPointNode(x.x, x.y, after->point.z, kEdgeStraight, 0, 0, kCrossing);
  node->next = after->next;
  after->next = node;
}

// Inserts the first crossing found that lies inside an edge of either copy away from its
// ends; false when every crossing is already a vertex of both.
bool insertOneCrossing(PointNode* a, PointNode* b) {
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
      if (intoA) insertCrossing(p, x);
      if (intoB) insertCrossing(r, x);
      if (intoA || intoB) return true;
    }
  }
  return false;
}

// A vertex is usable when it is a crossing or lies inside the other outline, its boundary
// included. True when some vertex is.
bool markUsable(PointNode* polygon, PointNode* other) {
  bool any = false;
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    if ((p->mark & kCrossing) != 0 || pointInPolygonArea(p->point, other, 1) != 0) {
      p->mark |= kUsable;
      any = true;
    }
  }
  return any;
}

bool usable(const PointNode* p) { return (p->mark & kUsable) != 0; }

PointNode* coinciding(PointNode* polygon, const Point3& point) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) {
    if (samePoint(p->point, point, false)) return p;
  }
  return nullptr;
}

// The first usable pitch vertex that is no room vertex; null when there is none.
PointNode* traceStart(PointNode* pitch, PointNode* room) {
  for (PointNode* p = pitch; p != nullptr; p = p->next) {
    if (usable(p) && coinciding(room, p->point) == nullptr) return p;
  }
  return nullptr;
}

// Follows usable vertices from the start, passing to the other copy where a vertex meets one
// of its usable vertices whose successor is usable too, up to a vertex used or not usable.
PointNode* traceRegion(PointNode* start, PointNode* pitch, PointNode* room) {
  PointNode* result = nullptr;
  PointNode* polygon = pitch;
  PointNode* other = room;
  PointNode* at = start;
  while (usable(at) && (at->mark & kUsed) == 0) {
    at->mark |= kUsed;
    appendPoint(&result, at->point, kEdgeStraight, 0, 0);
    PointNode* twin = coinciding(other, at->point);
    if (twin != nullptr && usable(twin) && (twin->mark & kUsed) == 0 &&
        usable(nextVertex(other, twin))) {
      twin->mark |= kUsed;
      std::swap(polygon, other);
      at = nextVertex(polygon, twin);
    } else {
      at = nextVertex(polygon, at);
    }
  }
  return result;
}

PointNode* usableVertices(const PointNode* polygon) {
  PointNode* result = nullptr;
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    if (usable(p)) appendPoint(&result, p->point, kEdgeStraight, 0, 0);
  }
  return result;
}

// Two edges cross once, so the copies take at most two vertices per pair of their edges; the
// bound holds the loop should round-off make a crossing miss the vertex made for it.
void insertCrossings(PointNode* pitch, PointNode* room) {
  for (int left = 2 * countNodes(pitch) * countNodes(room); left > 0; --left) {
    if (!insertOneCrossing(pitch, room)) return;
  }
}

PointNode* commonRegion(PointNode* pitch, PointNode* room) {
  insertCrossings(pitch, room);
  const bool pitchUsable = markUsable(pitch, room);
  const bool roomUsable = markUsable(room, pitch);
  if (pitchUsable && roomUsable) {
    PointNode* start = traceStart(pitch, room);
    return start != nullptr ? traceRegion(start, pitch, room) : usableVertices(room);
  }
  if (pitchUsable) return copyPointList(pitch);
  for (const PointNode* p = room; p != nullptr; p = p->next) {
    if (pointInPolygonArea(p->point, pitch, 1) == 0) return nullptr;
  }
  return copyPointList(room);
}

PointNode* withoutMarks(PointNode* polygon) {
  for (PointNode* p = polygon; p != nullptr; p = p->next) p->mark = 0;
  return polygon;
}

}  // namespace

PointNode* clipPolygonToPolygon(const PointNode* pitch, const PointNode* room) {
  PointList pitchCopy(copyPointList(pitch));
  PointList roomCopy(copyPointList(room));
  if (!pitchCopy || !roomCopy) return nullptr;
  PointList region(withoutMarks(commonRegion(pitchCopy.get(), roomCopy.get())));
  if (countNodes(region.get()) < 3) return nullptr;
  return region.release();
}

}  // namespace trlv
