// Openings of the two states: equality and the classes of a changed opening.
#include "utilities/fullonly/overlay/state_openings.h"

#include <utility>

#include "core/geometry/points.h"
#include "core/geometry/segments.h"

namespace trlv {
namespace {

bool inside(const Point3& x, const Point3& u, const Point3& v) { return isPointInsideSegment(x, u, v); }
bool on(const Point3& x, const Point3& u, const Point3& v) { return isPointOnSegment(x, u, v); }

bool shiftedTowardsJamb2(const StateOpening& c, const StateOpening& p) {
  return inside(p.E1, c.E1, c.E2) && inside(p.S1, c.S1, c.S2) && inside(c.E2, p.E1, p.E2) &&
         inside(c.S2, p.S1, p.S2);
}

bool shiftedTowardsJamb1(const StateOpening& c, const StateOpening& p) {
  return inside(c.E1, p.E1, p.E2) && inside(c.S1, p.S1, p.S2) && inside(p.E2, c.E1, c.E2) &&
         inside(p.S2, c.S1, c.S2);
}

// Every jamb point of a lies on b's span of the same face.
bool within(const StateOpening& a, const StateOpening& b) {
  return on(a.E1, b.E1, b.E2) && on(a.S1, b.S1, b.S2) && on(a.E2, b.E1, b.E2) && on(a.S2, b.S1, b.S2);
}

// One of the sixteen correspondences: which of the four exchanges it makes. Exchanges are
// their own inverse and commute, so applying a correspondence twice restores the tags.
void correspond(StateOpening& c, StateOpening& p, int which) {
  if (which & 1) exchangeJambs(c);
  if (which & 2) exchangeFaces(c);
  if (which & 4) exchangeJambs(p);
  if (which & 8) exchangeFaces(p);
}

constexpr int kCorrespondences = 16;

int shiftedClass(StateOpening& c, StateOpening& p) {
  for (int which = 0; which < kCorrespondences; ++which) {
    correspond(c, p, which);
    if (shiftedTowardsJamb2(c, p)) return kShiftedTowardsJamb2;
    if (shiftedTowardsJamb1(c, p)) return kShiftedTowardsJamb1;
    correspond(c, p, which);
  }
  return kUnrelated;
}

// a within b with the faces as stored, or else with turned's faces exchanged (turned is a or
// b); the faces stay as stored when neither holds.
bool withinEitherFace(const StateOpening& a, const StateOpening& b, StateOpening& turned) {
  if (within(a, b)) return true;
  exchangeFaces(turned);
  if (within(a, b)) return true;
  exchangeFaces(turned);
  return false;
}

// Turns the project's jambs when its jamb 1 lies farther from the current's than jamb 2 does
// (measured as the class states it).
void faceJambs(StateOpening& p, const Point3& near, const Point3& far, const Point3& from) {
  if (distance3d(far, from) < distance3d(near, from)) exchangeJambs(p);
}

}  // namespace

StateOpening* newStateOpening(const ads_name entity, const Point3& insertion, PointNode* outline1,
                              PointNode* outline2) {
  if (countNodes(outline1) < 2 || countNodes(outline2) < 2) {
    freePoints(outline1);
    freePoints(outline2);
    return nullptr;
  }
  StateOpening* tag = new StateOpening;
  tag->entity[0] = entity[0];
  tag->entity[1] = entity[1];
  tag->insertion = insertion;
  tag->outline1 = outline1;
  tag->outline2 = outline2;
  tag->S1 = outline1->point;
  tag->E1 = lastNode(outline1)->point;
  tag->S2 = outline2->point;
  tag->E2 = lastNode(outline2)->point;
  return tag;
}

StateOpening* freeStateOpenings(StateOpening* head) {
  return freeNodes(head, [](StateOpening* tag) {
    freePoints(tag->outline1);
    freePoints(tag->outline2);
  });
}

StateOpening* removeOpeningTag(StateOpening* tag, StateOpening** head) {
  StateOpening** link = head;
  while (*link != nullptr && *link != tag) link = &(*link)->next;
  if (*link == nullptr) return nullptr;
  StateOpening* following = tag->next;
  *link = following;
  tag->next = nullptr;
  freeStateOpenings(tag);
  return following;
}

void exchangeJambs(StateOpening& tag) {
  std::swap(tag.outline1, tag.outline2);
  std::swap(tag.E1, tag.E2);
  std::swap(tag.S1, tag.S2);
}

void exchangeFaces(StateOpening& tag) {
  std::swap(tag.E1, tag.S1);
  std::swap(tag.E2, tag.S2);
  tag.outline1 = reversePoints(tag.outline1);
  tag.outline2 = reversePoints(tag.outline2);
}

bool openingTagsEqual(const StateOpening& a, const StateOpening& b) {
  auto sameOutline = [](const PointNode* x, const PointNode* y) {
    if (countNodes(x) != countNodes(y)) return false;
    for (; x != nullptr; x = x->next, y = y->next)
      if (!samePoint(x->point, y->point, true)) return false;
    return true;
  };
  return sameOutline(a.outline1, b.outline1) && sameOutline(a.outline2, b.outline2);
}

int classifyOpeningPair(StateOpening& current, StateOpening& project) {
  int shifted = shiftedClass(current, project);
  if (shifted != kUnrelated) return shifted;
  if (withinEitherFace(project, current, project)) {
    faceJambs(project, project.E1, project.E2, current.E1);
    return kProjectWithinCurrent;
  }
  if (withinEitherFace(current, project, current)) {
    faceJambs(project, current.E1, current.E2, project.E1);
    return kCurrentWithinProject;
  }
  return kUnrelated;
}

}  // namespace trlv
