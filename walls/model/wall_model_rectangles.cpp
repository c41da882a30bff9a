// Rectangle walls: the four LINEs of one rectangle become one wall, its two long sides facing
// each other across the shorter distance; the two end lines are dropped.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

constexpr double kSameRectangle = 0.1;  // rectangle numbers within this are one rectangle

bool sameRectangle(const FaceSegment* a, const FaceSegment* b) {
  return std::fabs(a->rectangleNumber - b->rectangleNumber) <= kSameRectangle;
}

void freeSegment(FaceSegment*& list, FaceSegment* segment) {
  if (segment == nullptr) return;
  unlinkNode(list, segment);
  freeFaceSegments(segment);
}

// The distance from c's midpoint to where the probe across c meets `other`; negative when
// it misses.
double probeDistance(const FaceSegment* c, const FaceSegment* other, double reach) {
  Point3 m, probe[2], x;
  midPoint(c->start, c->end, m);
  offsetPoints(c->start, c->end, m, reach, probe);
  if (!intersectHostLines(probe[0], probe[1], other->start, other->end, true, x)) return -1.0;
  return distance3d(x, m);
}

// Another line of the rectangle from `from` to `to`, turned to start at `from`; `closes` says
// whether it reaches `to`.
FaceSegment* joining(FaceSegment* list, const FaceSegment* c, const FaceSegment* d, const Point3& from,
                     const Point3& to, bool& closes) {
  closes = false;
  for (FaceSegment* e = list; e != nullptr; e = e->next) {
    if (e == c || e == d || !sameRectangle(e, c)) continue;
    if (samePoint(e->end, from, true)) swapPoint(e->start, e->end);
    if (!samePoint(e->start, from, true)) continue;
    closes = samePoint(e->end, to, true);
    return e;
  }
  return nullptr;
}

struct RectanglePair {
  FaceSegment* side = nullptr;
  FaceSegment* partner = nullptr;
};

// Takes one rectangle out of the list: its facing pair stays in the list for the caller, its
// end lines are freed; lines without a facing line are freed on the way.
RectanglePair findRectanglePair(FaceSegment*& list, double reach) {
  while (FaceSegment* c = list) {
    FaceSegment* d = nullptr;
    double dist = 0.0;
    for (FaceSegment* later = c->next; later != nullptr && d == nullptr; later = later->next) {
      if (!sameRectangle(later, c)) continue;
      dist = probeDistance(c, later, reach);
      if (dist >= 0.0) d = later;
    }
    if (d == nullptr) {
      freeSegment(list, c);
      continue;
    }
    if (std::cos(angleBetween(c->start, c->end, d->start, d->end)) < 0.0) swapPoint(d->start, d->end);
    bool closesE = false, closesF = false;
    FaceSegment* e = joining(list, c, d, c->end, d->end, closesE);
    FaceSegment* f = joining(list, c, d, c->start, d->start, closesF);
    if (f == e) f = nullptr;  // one line joining both ends of c is no end line at either
    RectanglePair pair{c, d};
    if (e != nullptr && f != nullptr && closesE && closesF) {
      const double across = probeDistance(e, f, reach);
      if (across >= 0.0 && across < dist) pair = {e, f};
    }
    for (FaceSegment* end : {c, d, e, f}) {
      if (end != pair.side && end != pair.partner) freeSegment(list, end);
    }
    return pair;
  }
  return {};
}

}  // namespace

void DEFMURI::pairRectangleLines(FaceSegment* segments) {
  while (segments != nullptr) {
    const RectanglePair found = findRectanglePair(segments, maxThickness);
    if (found.side == nullptr) break;
    WallSide* made[2] = {nullptr, nullptr};
    int i = 0;
    for (const FaceSegment* s : {found.side, found.partner}) {
      WallSide* side = newSide();
      side->start = s->start;
      side->end = s->end;
      side->typeName = s->wallType;
      side->external = s->external == 1 ? 1 : 0;
      side->topZ = s->topZ;
      side->rectangleNumber = found.side->rectangleNumber;
      lookUpType(side);
      made[i++] = side;
    }
    makePair(made[0], made[1]);
    freeSegment(segments, found.side);
    freeSegment(segments, found.partner);
  }
}

}  // namespace trlv
