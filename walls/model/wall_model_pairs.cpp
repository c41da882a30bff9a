// Pairing wall sides into walls: the partner that faces a side across at most the largest wall
// thickness over the longest overlap, highest priorities first, and the junctions where the
// newest wall passes through or takes the corner of a wall of lower priority.
#include <cmath>

#include "core/geometry/angles.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"
#include "walls/model/wall_model.h"

namespace trlv {
namespace {

constexpr double kPartnerCos = 0.93;   // |cos| below this: too far from parallel to face each other
constexpr double kJunctionCos = 0.95;  // |cos| above this: nearly parallel, no junction

double cosBetween(const WallSide* a, const WallSide* b) {
  return std::cos(angleBetween(a->start, a->end, b->start, b->end));
}

bool isEndOf(const Point3& p, const WallSide* s) { return samePoint(p, s->start, true) || samePoint(p, s->end, true); }

bool isInside(const Point3& p, const WallSide* s) { return isPointWithinSegment(p, s->start, s->end); }

bool isOn(const Point3& p, const WallSide* s) { return isPointOnSegment(p, s->start, s->end); }

// The end of the side at the point: its start when the start is there, else its end.
Point3& endAt(WallSide* s, const Point3& p) { return samePoint(s->start, p, true) ? s->start : s->end; }

bool faceHoldsBoth(const WallSide* s, const Point3& p, const Point3& q) {
  for (const WallFace* f = s->faces; f != nullptr; f = f->next) {
    if (isPointOnSegment(p, f->start, f->end) && isPointOnSegment(q, f->start, f->end)) return true;
  }
  return false;
}

// The four crossings of the infinite lines of the newest wall (a, b) and of the wall (s, t).
struct Junction {
  Point3 p1, p2, p3, p4;  // a^s, a^t, b^s, b^t
};

bool junctionOf(const WallSide* a, const WallSide* b, const WallSide* s, const WallSide* t, Junction& j) {
  return intersectHostLines(a->start, a->end, s->start, s->end, false, j.p1) &&
         intersectHostLines(a->start, a->end, t->start, t->end, false, j.p2) &&
         intersectHostLines(b->start, b->end, s->start, s->end, false, j.p3) &&
         intersectHostLines(b->start, b->end, t->start, t->end, false, j.p4);
}

// The wall (a, b) stops against an uninterrupted face of s or t.
bool onlyTouches(const WallSide* a, const WallSide* b, const WallSide* s, const WallSide* t, const Junction& j) {
  return (isEndOf(j.p1, a) && isEndOf(j.p3, b) && faceHoldsBoth(s, j.p1, j.p3)) ||
         (isEndOf(j.p2, a) && isEndOf(j.p4, b) && faceHoldsBoth(t, j.p2, j.p4));
}

bool meetsAtEnds(const WallSide* a, const WallSide* b, const Junction& j) {
  return isEndOf(j.p1, a) || isEndOf(j.p2, a) || isEndOf(j.p3, b) || isEndOf(j.p4, b);
}

// Moves the side's end that lies at p or q to the one of them farther from its other end.
void runThrough(WallSide* side, const Point3& p, const Point3& q) {
  for (Point3* end : {&side->start, &side->end}) {
    if (!samePoint(*end, p, true) && !samePoint(*end, q, true)) continue;
    const Point3 other = end == &side->start ? side->end : side->start;
    fartherPoint(other, p, q, *end);
    return;
  }
}

// Moves the end of `first` at `at` and the end of `second` at `secondAt` to `to`.
void moveEnds(WallSide* first, const Point3& at, WallSide* second, const Point3& secondAt, const Point3& to) {
  Point3& e1 = endAt(first, at);
  Point3& e2 = endAt(second, secondAt);
  e1 = to;
  e2 = to;
}

}  // namespace

WallSide* DEFMURI::findPartnerSide(const WallSide* side) const {
  WallSide* best = nullptr;
  double bestOverlap = 0.0;
  for (WallSide* t = sides; t != nullptr; t = t->next) {
    if (t == side || t->priority != side->priority) continue;
    if (std::fabs(cosBetween(side, t)) < kPartnerCos) continue;
    Point3 f1, f2, span[2];
    perpendicularFoot(t->start, side->start, side->end, f1);
    perpendicularFoot(t->end, side->start, side->end, f2);
    if (distance3d(t->start, f1) > maxThickness || distance3d(t->end, f2) > maxThickness) continue;
    farthestPair(side->start, side->end, f1, f2, span);
    const double overlap = distance3d(side->end, side->start) + distance3d(f2, f1) - distance3d(span[1], span[0]);
    if (overlap >= bestOverlap) {
      bestOverlap = overlap;
      best = t;
    }
  }
  return bestOverlap > maxThickness ? best : nullptr;
}

void DEFMURI::pairSides(bool split) {
  for (std::int32_t p = highestPriority; p >= 0; --p) {
    bool paired = true;
    while (paired && sides != nullptr) {
      paired = false;
      for (WallSide* s = sides; s != nullptr; s = s->next) {
        if (s->priority != p) continue;
        WallSide* t = findPartnerSide(s);
        if (t == nullptr) continue;
        makePair(s, t);
        if (split) splitAtJunctions();
        paired = true;
        break;
      }
    }
  }
}

void DEFMURI::splitAtJunctions() {
  if (pairs == nullptr) return;
  WallSide* a = pairs->side;
  WallSide* b = pairs->partner;
  for (WallSide* s = sides; s != nullptr; s = s->next) {
    if (s->priority > a->priority) continue;
    if (std::fabs(cosBetween(s, a)) > kJunctionCos || std::fabs(cosBetween(s, b)) > kJunctionCos) continue;
    WallSide* t = findPartnerSide(s);
    Junction j;
    if (t == nullptr || !junctionOf(a, b, s, t, j) || onlyTouches(a, b, s, t, j)) continue;
    if (s->priority == a->priority && meetsAtEnds(a, b, j)) continue;
    const bool crossing = isInside(j.p1, s) && isInside(j.p3, s) && isInside(j.p2, t) && isInside(j.p4, t) &&
                          ((isOn(j.p1, a) && isOn(j.p3, b)) || (isOn(j.p2, a) && isOn(j.p4, b)));
    if (crossing) {
      WallSide* u = newSide();
      WallSide* v = newSide();
      u->faces = s->faces;
      v->faces = t->faces;
      u->end = s->end;
      v->end = t->end;
      nearerPoint(s->start, j.p1, j.p3, s->end);
      nearerPoint(t->start, j.p2, j.p4, t->end);
      nearerPoint(u->end, j.p1, j.p3, u->start);
      nearerPoint(v->end, j.p2, j.p4, v->start);
      u->priority = s->priority;
      u->typeName = s->typeName;
      v->priority = t->priority;
      v->typeName = t->typeName;
      v->next = sides;
      u->next = v;
      sides = u;
      runThrough(a, j.p1, j.p2);
      runThrough(b, j.p3, j.p4);
    } else if (s->priority < a->priority) {
      if (isEndOf(j.p1, s) && isEndOf(j.p1, a) && isEndOf(j.p4, t) && isEndOf(j.p4, b)) {
        if (isInside(j.p3, s)) moveEnds(s, j.p1, b, j.p4, j.p3);
        if (isInside(j.p2, t)) moveEnds(t, j.p4, a, j.p1, j.p2);
      } else if (isEndOf(j.p2, t) && isEndOf(j.p2, a) && isEndOf(j.p3, s) && isEndOf(j.p3, b)) {
        if (isInside(j.p4, t)) moveEnds(t, j.p2, b, j.p3, j.p4);
        if (isInside(j.p1, s)) moveEnds(s, j.p3, a, j.p2, j.p1);
      }
    }
  }
}

}  // namespace trlv
