// Chaining the segments of one state into closed outlines.
#include "utilities/fullonly/overlay/state_outlines.h"

#include "core/geometry/points.h"

namespace trlv {
namespace {

bool same(const Point3& a, const Point3& b) { return samePoint(a, b, true); }

PointNode* pointNode(const Point3& p) { return newPointNode(p.x, p.y, p.z, 0, 0, 0, 0); }

PointNode* prepend(const Point3& p, PointNode* rest) {
  PointNode* head = pointNode(p);
  head->next = rest;
  return head;
}

// Turns n to start at the point when it ends there; true when it then starts there.
bool turnToStartAt(StateSegment& n, const Point3& point) {
  if (same(n.end, point)) swapPoint(n.start, n.end);
  return same(n.start, point);
}

// Which jamb point of an opening the chain reached, and what crossing it means.
struct JambCrossing {
  const Point3 StateOpening::*reached;
  const Point3 StateOpening::*farSide;
  PointNode* StateOpening::*outline;
  bool reversed;  // crossing from E to S runs the outline backwards
};

// In the order the jamb points are tried.
constexpr JambCrossing kCrossings[] = {
    {&StateOpening::S1, &StateOpening::E1, &StateOpening::outline1, false},
    {&StateOpening::S2, &StateOpening::E2, &StateOpening::outline2, false},
    {&StateOpening::E1, &StateOpening::S1, &StateOpening::outline1, true},
    {&StateOpening::E2, &StateOpening::S2, &StateOpening::outline2, true},
};

// Crosses the opening from the jamb point reached to its far side: closes when the far side
// of an S point is where the chain began, else goes on from the segment there.
PointNode* crossOpening(int depth, StateSegment* segments, StateOpening* tags, StateSegment* from,
                        StateSegment* first, const StateOpening& tag, const JambCrossing& crossing) {
  const Point3& farSide = tag.*crossing.farSide;
  if (!crossing.reversed && same(first->start, farSide)) {
    from->mark = kSegmentInOutline;
    return copyPointsOrdered(tag.*crossing.outline, false);
  }
  StateSegment* beyond = findSegmentAt(farSide, segments);
  if (beyond == nullptr) return nullptr;
  PointNode* rest = chainOutlineThroughOpenings(depth + 1, segments, tags, beyond, first);
  if (rest == nullptr) return nullptr;
  beyond->mark = kSegmentInOutline;
  return joinPoints(copyPointsOrdered(tag.*crossing.outline, crossing.reversed), rest);
}

}  // namespace

PointNode* chainClosedOutline(int depth, StateSegment* segments, StateSegment* from, const Point3& target) {
  if (depth > kMaxChainDepth) return nullptr;
  for (StateSegment* n = segments; n != nullptr; n = n->next) {
    if (n == from || n->mark != kSegmentFree) continue;
    if (!turnToStartAt(*n, from->end)) continue;
    if (same(n->end, target) || same(n->start, target)) {
      n->mark = from->mark = kSegmentInOutline;
      return prepend(n->start, pointNode(n->end));
    }
    PointNode* rest = chainClosedOutline(depth + 1, segments, n, target);
    if (rest != nullptr) {
      from->mark = kSegmentInOutline;
      return prepend(from->end, rest);
    }
  }
  return nullptr;
}

PointNode* chainOutlineThroughOpenings(int depth, StateSegment* segments, StateOpening* tags,
                                       StateSegment* from, StateSegment* first) {
  if (depth > kMaxChainDepth) return nullptr;
  for (StateSegment* n = segments; n != nullptr; n = n->next) {
    if (n == from || !turnToStartAt(*n, from->end)) continue;
    PointNode* rest = chainOutlineThroughOpenings(depth + 1, segments, tags, n, first);
    if (rest == nullptr) return nullptr;
    from->mark = kSegmentInOutline;
    return prepend(from->end, rest);
  }
  for (const StateOpening* tag = tags; tag != nullptr; tag = tag->next)
    for (const JambCrossing& crossing : kCrossings)
      if (same(from->end, tag->*crossing.reached))
        return crossOpening(depth, segments, tags, from, first, *tag, crossing);
  return nullptr;
}

PointNode* joinPoints(PointNode* head, PointNode* rest) {
  if (head == nullptr) return rest;
  lastNode(head)->next = rest;
  return head;
}

PointNode* copyPointsOrdered(const PointNode* list, bool reversed) {
  PointNode* head = nullptr;
  PointNode** tail = &head;
  for (; list != nullptr; list = list->next) {
    if (reversed) {
      head = prepend(list->point, head);
    } else {
      *tail = pointNode(list->point);
      tail = &(*tail)->next;
    }
  }
  return head;
}

}  // namespace trlv
