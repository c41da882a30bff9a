// Comparison of the wall lines of two states and the reassignment of short joints.
#include "utilities/fullonly/overlay/state_segments.h"

#include "core/geometry/collinear.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"

namespace trlv {
namespace {

double lengthOf(const StateSegment& s) { return distance3d(s.start, s.end); }

bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

bool onSegment(const Point3& p, const StateSegment& s) { return isPointOnSegment(p, s.start, s.end); }

void pushFront(StateSegment** head, StateSegment* segment) {
  segment->next = *head;
  *head = segment;
}

void reshape(StateSegment& s, const Point3& start, const Point3& end) {
  s.start = start;
  s.end = end;
}

// Collinear, and overlapping by more than EPS: the farthest two of the four ends lie closer
// together than the two lengths added.
bool overlaps(const StateSegment& a, const StateSegment& b) {
  if (!collinear4(a.start, a.end, b.start, b.end, drawingTolerance)) return false;
  Point3 far[2];
  farthestPair(a.start, a.end, b.start, b.end, far);
  return distance3d(far[0], far[1]) - lengthOf(a) - lengthOf(b) < -EPS;
}

// Turns b when the cosine from a's direction to b's is below the tolerance.
void alignWith(const StateSegment& a, StateSegment& b) {
  double ax = a.end.x - a.start.x, ay = a.end.y - a.start.y, az = a.end.z - a.start.z;
  double bx = b.end.x - b.start.x, by = b.end.y - b.start.y, bz = b.end.z - b.start.z;
  double cosine = (ax * bx + ay * by + az * bz) / (lengthOf(a) * lengthOf(b));
  if (cosine < drawingTolerance) swapPoint(b.start, b.end);
}

// What a comparison leaves of the pair: which of the two goes on.
enum class PairOutcome { Unchanged, BothTaken, ProjectTaken, CurrentTaken };

// Takes the inner segment, lying on the outer one, out of it: the outer keeps the part
// beyond the inner's end, and the part before its start goes to the end of the outer's list
// when both remain.
void cutOut(StateSegment& outer, const StateSegment& inner, StateSegment** outerList) {
  if (!same(inner.start, outer.start) && !same(inner.end, outer.end)) {
    appendStateSegment(outerList, newStateSegment(outer.start, inner.start));
    reshape(outer, inner.end, outer.end);
  } else if (same(inner.start, outer.start)) {
    reshape(outer, inner.end, outer.end);
  } else {
    reshape(outer, outer.start, inner.start);
  }
}

// The first case that applies to an overlapping, aligned pair; pieces shared go to common,
// pieces split off go to the end of their list.
PairOutcome splitPair(StateSegment& a, StateSegment& b, StateSegment** common, StateSegment** current,
                      StateSegment** project) {
  if (same(b.start, a.start) && same(b.end, a.end)) {
    Point3 far[2];
    farthestPair(a.start, a.end, b.start, b.end, far);
    pushFront(common, newStateSegment(far[0], far[1]));
    return PairOutcome::BothTaken;
  }
  if (onSegment(b.start, a) && onSegment(b.end, a)) {
    cutOut(a, b, current);
    return PairOutcome::ProjectTaken;
  }
  if (onSegment(a.start, b) && onSegment(a.end, b)) {
    cutOut(b, a, project);
    return PairOutcome::CurrentTaken;
  }
  const StateSegment oldA = a;
  if (onSegment(a.end, b)) {
    pushFront(common, newStateSegment(b.start, a.end));
    reshape(a, a.start, b.start);
    reshape(b, oldA.end, b.end);
  } else if (onSegment(b.end, a)) {
    pushFront(common, newStateSegment(a.start, b.end));
    reshape(a, b.end, a.end);
    reshape(b, b.start, oldA.start);
  }
  return PairOutcome::Unchanged;
}

StateSegment* unlink(StateSegment** link) {
  StateSegment* node = *link;
  *link = node->next;
  node->next = nullptr;
  return node;
}

// Compares a with the project list from its head; true when a was taken (and freed).
bool compareWithProject(StateSegment** aLink, StateSegment** common, StateSegment** current,
                        StateSegment** project) {
  StateSegment& a = **aLink;
  for (StateSegment** bLink = project; *bLink != nullptr;) {
    StateSegment& b = **bLink;
    if (!overlaps(a, b)) {
      bLink = &b.next;
      continue;
    }
    alignWith(a, b);
    switch (splitPair(a, b, common, current, project)) {
      case PairOutcome::BothTaken:
        delete unlink(bLink);
        delete unlink(aLink);
        return true;
      case PairOutcome::ProjectTaken:
        pushFront(common, unlink(bLink));
        break;
      case PairOutcome::CurrentTaken:
        pushFront(common, unlink(aLink));
        return true;
      case PairOutcome::Unchanged:
        bLink = &b.next;
        break;
    }
  }
  return false;
}

bool endsAt(const StateSegment& s, const Point3& p) { return same(s.start, p) || same(s.end, p); }

// Each end of s meets an end of a different segment of the list.
bool bridgesTwoSegments(const StateSegment& s, const StateSegment* others) {
  for (const StateSegment* x = others; x != nullptr; x = x->next) {
    if (!endsAt(*x, s.start)) continue;
    for (const StateSegment* y = others; y != nullptr; y = y->next)
      if (y != x && endsAt(*y, s.end)) return true;
  }
  return false;
}

void moveShortJoints(StateSegment** from, StateSegment** to, double maxThickness) {
  StateSegment* moved = nullptr;
  for (StateSegment** link = from; *link != nullptr;) {
    StateSegment& s = **link;
    if (lengthOf(s) <= maxThickness && bridgesTwoSegments(s, *to)) {
      pushFront(&moved, unlink(link));
    } else {
      link = &s.next;
    }
  }
  appendStateSegment(to, moved);
}

}  // namespace

StateSegment* newStateSegment(const Point3& start, const Point3& end) {
  StateSegment* s = new StateSegment;
  s->start = start;
  s->end = end;
  return s;
}

StateSegment* freeStateSegments(StateSegment* head) {
  while (head != nullptr) delete unlink(&head);
  return nullptr;
}

void appendStateSegment(StateSegment** head, StateSegment* segment) {
  StateSegment** link = head;
  while (*link != nullptr) link = &(*link)->next;
  *link = segment;
}

StateSegment* compareStateSegments(StateSegment** current, StateSegment** project) {
  StateSegment* common = nullptr;
  for (StateSegment** aLink = current; *aLink != nullptr;) {
    if (!compareWithProject(aLink, &common, current, project)) aLink = &(*aLink)->next;
  }
  return common;
}

void reassignShortJoints(StateSegment** current, StateSegment** project, double maxThickness) {
  moveShortJoints(current, project, maxThickness);
  moveShortJoints(project, current, maxThickness);
}

StateSegment* findSegmentAt(const Point3& point, StateSegment* segments) {
  for (StateSegment* s = segments; s != nullptr; s = s->next) {
    if (same(s->start, point)) return s;
    if (same(s->end, point)) {
      swapPoint(s->start, s->end);
      return s;
    }
  }
  return nullptr;
}

}  // namespace trlv
