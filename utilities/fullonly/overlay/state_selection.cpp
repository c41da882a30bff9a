// Selecting the states of the overlay.
#include "utilities/fullonly/overlay/state_selection.h"

#include "core/geometry/entity_access.h"
#include "core/geometry/wall_entity.h"
#include "edapi.h"
#include "utilities/common/selection_set.h"
#include "utilities/overlay/overlay_services.h"

namespace trlv {
namespace {

bool isWallLine(const ads_name entity) {
  double floor = 0.0;
  return checkWallEntity(entity, "LINE", false, floor, false, false);
}

// The opening of a straight wall at the head of the list; nothing for another entity.
void takeOpening(const ads_name entity, OverlayState& state) {
  // Bound by reference, so nothing is copied for each selected entity.
  const auto& read = overlayServices().readStraightOpening;
  Point3 insertion;
  PointNode* jamb1 = nullptr;
  PointNode* jamb2 = nullptr;
  // The reader is optional: with none set, every entity that is not taken as a wall line is
  // skipped and the state gets no openings.
  if (!read || !read(entity, insertion, jamb1, jamb2)) return;
  // Both outlines pass to newStateOpening here. It frees them itself when it refuses an outline
  // with fewer than two points, so the null return below has nothing to clean up.
  StateOpening* tag = newStateOpening(entity, insertion, jamb1, jamb2);
  if (tag == nullptr) return;
  // Put in front of the list, so openings, like segments, end up in the reverse of the order in
  // which the set gives them.
  tag->next = state.tags;
  state.tags = tag;
}

void takeEntity(const ads_name entity, OverlayState& state) {
  Point3 ends[2];
  // A wall line whose end points cannot be read is not dropped here but goes on to the opening
  // reader.
  if (isWallLine(entity) && getLinePoints(entity, ends)) {
    StateSegment* segment = newStateSegment(ends[0], ends[1]);
    segment->next = state.segments;
    state.segments = segment;
    return;
  }
  takeOpening(entity, state);
}

void movePoint(Point3& p, double dx, double dy) {
  p.x += dx;
  p.y += dy;
}

void moveOutline(PointNode* outline, double dx, double dy) {
  for (; outline != nullptr; outline = outline->next) movePoint(outline->point, dx, dy);
}

}  // namespace

OverlayState::~OverlayState() {
  freeStateSegments(segments);
  freeStateOpenings(tags);
}

StateSelection selectStateLines(const StatePrompts& prompts, bool askForOpenings, OverlayState& state) {
  acutPrintf("%s", prompts.select);
  SelectionSet set;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set.fill()) != RTNORM) return StateSelection::Nothing;
  set.held();
  ads_name entity;
  for (std::int32_t i = 0; set.at(i, entity); ++i) takeEntity(entity, state);
  // Remembered before the reference point is asked, as it also decides the answer at the end.
  const bool lines = state.segments != nullptr;
  if (!lines) {
    acutPrintf("\nYou don't have valid lines in the selection set");
    // Openings already read stay in the state on this return and are freed by its destructor.
    if (!askForOpenings || state.tags == nullptr) return StateSelection::Nothing;
  }
  // Applies to the next input call only, so it must stay directly before acedGetPoint; an empty
  // Enter is then refused.
  acedInitGet(RSG_NONULL, nullptr);
  ads_point reference;
  if (acedGetPoint(nullptr, prompts.reference, reference) != RTNORM) {
    // The head becomes null, so the destructor does not free the segments again. The openings are
    // kept.
    state.segments = freeStateSegments(state.segments);
    return StateSelection::Cancelled;
  }
  state.reference = {reference[0], reference[1], reference[2]};
  return lines ? StateSelection::Lines : StateSelection::OpeningsOnly;
}

// With reference (100, 50) and insertion (400, 70) everything moves by (300, 20). The reference
// itself is not updated, so a second call with the same insertion would move the state again.
void moveStateOnto(OverlayState& state, const Point3& insertion) {
  const double dx = insertion.x - state.reference.x;
  const double dy = insertion.y - state.reference.y;
  for (StateSegment* s = state.segments; s != nullptr; s = s->next) {
    movePoint(s->start, dx, dy);
    movePoint(s->end, dx, dy);
  }
  for (StateOpening* t = state.tags; t != nullptr; t = t->next) {
    // The jamb points are copies of the outline ends, not links to them, so both need the same
    // shift to keep matching.
    for (Point3* p : {&t->E1, &t->E2, &t->S1, &t->S2}) movePoint(*p, dx, dy);
    moveOutline(t->outline1, dx, dy);
    moveOutline(t->outline2, dx, dy);
  }
}

}  // namespace trlv
