// Openings of straight walls as the renovation overlay compares them: the two jamb outlines
// with their end points, equality, the classes of a changed opening and the list of openings.
//
// Jamb outline k runs from Sk, on one face of the wall, to Ek, on the other: E1-E2 is the
// opening's span on the end face and S1-S2 its span on the start face.
#pragma once

#include "adsapi.h"
#include "core/geometry/point_list.h"

namespace trlv {

struct StateOpening {
  ads_name entity = {0, 0};
  Point3 insertion;
  PointNode* outline1 = nullptr;
  PointNode* outline2 = nullptr;
  Point3 E1, E2, S1, S2;
  StateOpening* next = nullptr;
};

// A new opening of the two outlines (the caller gives up their ownership); its jamb points are
// their ends. Null, with the outlines freed, when either outline has fewer than two points.
StateOpening* newStateOpening(const ads_name entity, const Point3& insertion, PointNode* outline1,
                              PointNode* outline2);
// Frees the openings with their outlines; null, for the caller's head.
StateOpening* freeStateOpenings(StateOpening* head);
// Unlinks the opening from the list and frees it; the opening that followed it.
StateOpening* removeOpeningTag(StateOpening* tag, StateOpening** head);

// Swaps outline 1 with outline 2, E1 with E2 and S1 with S2.
void exchangeJambs(StateOpening& tag);
// Swaps E1 with S1 and E2 with S2 and reverses both outlines, each still running S to E.
void exchangeFaces(StateOpening& tag);

// The same number of points in each outline and the points equal pairwise in order.
bool openingTagsEqual(const StateOpening& a, const StateOpening& b);

// How a project opening relates to a current one.
enum OpeningClass {
  kShiftedTowardsJamb2 = 0,  // the wall between the jambs 1 is new, between the jambs 2 demolished
  kShiftedTowardsJamb1 = 1,  // the wall between the jambs 1 is demolished, between the jambs 2 new
  kProjectWithinCurrent = 2,
  kCurrentWithinProject = 3,
  kUnrelated = 4,
};

// The class of the pair, trying the jambs and faces of both in turn; both openings are left in
// the correspondence found, where the class's test holds as stated for it (for classes 2 and
// 3 with each jamb 1 of the project facing jamb 1 of the current).
int classifyOpeningPair(StateOpening& current, StateOpening& project);

}  // namespace trlv
