// Openings of the two states: equal ones, and the class of a changed one, which leaves both
// openings where the class's own test holds.
#include <gtest/gtest.h>

#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "utilities/fullonly/overlay/tests/overlay_fixture.h"

namespace trlv::test {
namespace {

using OverlayOpenings = OverlayGeometryTest;

// The shift classes are checked with this test and the containing classes with the one below,
// which has to accept an end point: a project jamb at 100 lies on a current span of 100 to 200.
bool inside(const Point3& x, const Point3& u, const Point3& v) { return isPointInsideSegment(x, u, v); }
bool on(const Point3& x, const Point3& u, const Point3& v) { return isPointOnSegment(x, u, v); }

// The class tests in the form the drawing of the overlay reads them.
bool holdsInStatedForm(int cls, const StateOpening& c, const StateOpening& p) {
  switch (cls) {
    // With the current opening from 100 to 200 and the project from 150 to 250, project jamb 1 at
    // 150 lies in the current span and current jamb 2 at 200 in the project's. The E and S points
    // are tested apart, so both openings must also name their faces the same way.
    case kShiftedTowardsJamb2:
      return inside(p.E1, c.E1, c.E2) && inside(p.S1, c.S1, c.S2) && inside(c.E2, p.E1, p.E2) &&
             inside(c.S2, p.S1, p.S2);
    case kShiftedTowardsJamb1:
      return inside(c.E1, p.E1, p.E2) && inside(c.S1, p.S1, p.S2) && inside(p.E2, c.E1, c.E2) &&
             inside(p.S2, c.S1, c.S2);
    case kProjectWithinCurrent:
      // Containment alone would hold with the inner jambs in either order. The distances settle
      // it: the inner opening's jamb 1 may not be farther from the outer jamb 1 than its jamb 2
      // is. For 120 to 180 in 100 to 200 that is 20 against 80.
      return on(p.E1, c.E1, c.E2) && on(p.S1, c.S1, c.S2) && on(p.E2, c.E1, c.E2) && on(p.S2, c.S1, c.S2) &&
             distance3d(p.E1, c.E1) <= distance3d(p.E2, c.E1);
    case kCurrentWithinProject:
      return on(c.E1, p.E1, p.E2) && on(c.S1, p.S1, p.S2) && on(c.E2, p.E1, p.E2) && on(c.S2, p.S1, p.S2) &&
             distance3d(c.E1, p.E1) <= distance3d(c.E2, p.E1);
    default:
      return true;
  }
}

// Each outline still runs from its S point to its E point.
bool outlinesMatchJambs(const StateOpening& t) {
  // Both outlines must have at least one node, as their first points are read without a test.
  return t.outline1->point == t.S1 && lastNode(t.outline1)->point == t.E1 && t.outline2->point == t.S2 &&
         lastNode(t.outline2)->point == t.E2;
}

struct ClassCase {
  const char* name;
  double currentFrom, currentTo;  // jamb 1 and jamb 2 along the wall
  double projectFrom, projectTo;
  bool projectFacesTurned;  // the project's outlines drawn from the end face
  int expected;
};

TEST_F(OverlayOpenings, AChangedOpeningGetsTheClassOfItsChange) {
  // In the third row the project is stored as 250 to 150. The class's form needs current E1 inside
  // the project span, which 100 is not and 200 is, so the current opening must end with its jambs
  // exchanged, running 200 to 100 against 250 to 150.
  const ClassCase cases[] = {
      {"moved towards the current jamb 2", 100, 200, 150, 250, false, kShiftedTowardsJamb2},
      {"moved towards the current jamb 1", 100, 200, 50, 150, false, kShiftedTowardsJamb1},
      {"moved, the project jambs stored the other way", 100, 200, 250, 150, false, kShiftedTowardsJamb1},
      {"moved, the project drawn from the other face", 100, 200, 150, 250, true, kShiftedTowardsJamb2},
      {"narrowed inside the old span", 100, 200, 120, 180, false, kProjectWithinCurrent},
      {"narrowed keeping jamb 1: a shared jamb counts as inside", 100, 200, 100, 180, false,
       kProjectWithinCurrent},
      {"narrowed keeping jamb 2, jambs stored the other way", 100, 200, 180, 200, false,
       kProjectWithinCurrent},
      {"narrowed, drawn from the other face", 100, 200, 180, 120, true, kProjectWithinCurrent},
      {"widened on both sides", 100, 200, 50, 250, false, kCurrentWithinProject},
      {"widened on one side: a shared jamb", 100, 200, 250, 100, false, kCurrentWithinProject},
      {"widened, drawn from the other face", 100, 200, 50, 250, true, kCurrentWithinProject},
      {"two openings apart", 100, 200, 300, 400, false, kUnrelated},
      {"two openings touching at a jamb", 100, 200, 200, 300, false, kUnrelated},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpeningPtr current(wallOpening(c.currentFrom, c.currentTo));
    OpeningPtr project(wallOpening(c.projectFrom, c.projectTo));
    // Puts the project's E points on y 0 and its S points on y 30, against the current opening's
    // 30 and 0.
    if (c.projectFacesTurned) exchangeFaces(*project);
    // The call may exchange jambs or faces in both openings, so the checks below read them as it
    // leaves them. Code that uses the class must do the same and not keep jamb points read
    // earlier.
    int cls = classifyOpeningPair(*current, *project);
    EXPECT_EQ(cls, c.expected);
    EXPECT_TRUE(holdsInStatedForm(cls, *current, *project));
    EXPECT_TRUE(outlinesMatchJambs(*current));
    EXPECT_TRUE(outlinesMatchJambs(*project));
  }
}

TEST_F(OverlayOpenings, EqualOpeningsHaveTheSameOutlinesInTheSameOrder) {
  OpeningPtr a(wallOpening(100, 200));
  OpeningPtr same(wallOpening(100, 200));
  OpeningPtr jambsSwapped(wallOpening(200, 100));
  OpeningPtr otherFloor(wallOpening(100, 200));
  // Only the nodes of the second outline are raised; the first outline and the jamb points stay
  // equal. The comparison therefore has to reach outline2 and include z.
  for (PointNode* n = otherFloor->outline2; n != nullptr; n = n->next) n->point.z = 300;
  OpeningPtr threePoints(wallOpening(100, 200));
  // One more node after E1, so the first outlines agree up to the end of the shorter one and
  // differ in length only.
  appendPoint(&threePoints->outline1, {100, 40, 0}, 0, 0, 0);
  EXPECT_TRUE(openingTagsEqual(*a, *same));
  EXPECT_FALSE(openingTagsEqual(*a, *jambsSwapped));
  EXPECT_FALSE(openingTagsEqual(*a, *otherFloor));
  EXPECT_FALSE(openingTagsEqual(*a, *threePoints));
}

TEST_F(OverlayOpenings, ExchangesKeepEachOutlineRunningFromItsStartFace) {
  OpeningPtr tag(wallOpening(100, 200));
  // Jamb 1 goes from x 200 to x 200's place in the tag: E1 was (100,30) and becomes (200,30),
  // while S2 becomes (100,0).
  exchangeJambs(*tag);
  EXPECT_EQ(tag->E1, (Point3{200, 30, 0}));
  EXPECT_EQ(tag->S2, (Point3{100, 0, 0}));
  // Now the y values change places too. S1 is (200,30) and E1 (200,0), so outline1 has to be
  // turned round to run from S1 to E1 again.
  exchangeFaces(*tag);
  EXPECT_EQ(tag->S1, (Point3{200, 30, 0}));
  EXPECT_EQ(tag->E2, (Point3{100, 0, 0}));
  EXPECT_TRUE(outlinesMatchJambs(*tag));
}

TEST_F(OverlayOpenings, RemovingAnOpeningGivesTheOneAfterIt) {
  // Raw pointers are used because a removal may rewrite head. The later openings are noted before
  // the first removal, so that a removed one is never read for its next.
  StateOpening* head = wallOpening(0, 10);
  head->next = wallOpening(20, 30);
  head->next->next = wallOpening(40, 50);
  StateOpening* middle = head->next;
  StateOpening* last = middle->next;
  EXPECT_EQ(removeOpeningTag(middle, &head), last);
  EXPECT_EQ(head->next, last);
  // Removing the first opening has to move head itself, which is why its address is passed.
  EXPECT_EQ(removeOpeningTag(head, &head), last);
  EXPECT_EQ(head, last);
  EXPECT_EQ(removeOpeningTag(last, &head), nullptr);
  EXPECT_EQ(head, nullptr);
}

TEST_F(OverlayOpenings, AnOutlineOfOnePointMakesNoOpening) {
  // An outline gives a jamb its S point at one end and its E point at the other, and with a single
  // point the two would coincide. The second outline is a proper one, so the first alone causes
  // the refusal.
  ads_name none = {0, 0};
  EXPECT_EQ(newStateOpening(none, Point3{}, pointList({{0, 0, 0}}), pointList({{10, 0, 0}, {10, 30, 0}})),
            nullptr);
}

}  // namespace
}  // namespace trlv::test
