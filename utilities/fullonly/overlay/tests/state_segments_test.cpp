// The wall lines of two states split into common, demolished and new pieces, and the short
// joints between walls given to the state whose walls they join.
#include <gtest/gtest.h>

#include <vector>

#include "utilities/fullonly/overlay/tests/overlay_fixture.h"

namespace trlv::test {
namespace {

using OverlaySegments = OverlayGeometryTest;

// The expected lists are compared in order, so they also fix where split pieces and common lines
// are put in their lists.
struct CompareCase {
  const char* name;
  std::vector<Seg> current, project;
  std::vector<Seg> common, currentLeft, projectLeft;
};

TEST_F(OverlaySegments, ComparisonSplitsTheLinesIntoCommonAndOwnPieces) {
  const CompareCase cases[] = {
      {"identical lines give one common line and nothing else",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 0, 0}, {100, 0, 0}}},
       {{{0, 0, 0}, {100, 0, 0}}}, {}, {}},
      {"a project line beyond the current one on both sides leaves two project pieces",
       {{{20, 0, 0}, {80, 0, 0}}}, {{{0, 0, 0}, {100, 0, 0}}},
       {{{20, 0, 0}, {80, 0, 0}}}, {}, {{{80, 0, 0}, {100, 0, 0}}, {{0, 0, 0}, {20, 0, 0}}}},
      {"a current line beyond the project one on both sides leaves two current pieces",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{30, 0, 0}, {70, 0, 0}}},
       {{{30, 0, 0}, {70, 0, 0}}}, {{{70, 0, 0}, {100, 0, 0}}, {{0, 0, 0}, {30, 0, 0}}}, {}},
      {"lines that only touch end to end share nothing",
       {{{0, 0, 0}, {50, 0, 0}}}, {{{50, 0, 0}, {100, 0, 0}}},
       {}, {{{0, 0, 0}, {50, 0, 0}}}, {{{50, 0, 0}, {100, 0, 0}}}},
      {"an opposite project line is turned: the common piece runs the current way",
       {{{0, 0, 0}, {60, 0, 0}}}, {{{100, 0, 0}, {40, 0, 0}}},
       {{{40, 0, 0}, {60, 0, 0}}}, {{{0, 0, 0}, {40, 0, 0}}}, {{{60, 0, 0}, {100, 0, 0}}}},
      {"a project line overlapping the current one's start",
       {{{40, 0, 0}, {100, 0, 0}}}, {{{0, 0, 0}, {60, 0, 0}}},
       {{{40, 0, 0}, {60, 0, 0}}}, {{{60, 0, 0}, {100, 0, 0}}}, {{{0, 0, 0}, {40, 0, 0}}}},
      {"a project line sharing the current start shortens it from there",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 0, 0}, {40, 0, 0}}},
       {{{0, 0, 0}, {40, 0, 0}}}, {{{40, 0, 0}, {100, 0, 0}}}, {}},
      {"a piece split off is compared again in the same run",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{30, 0, 0}, {70, 0, 0}}, {{10, 0, 0}, {20, 0, 0}}},
       {{{10, 0, 0}, {20, 0, 0}}, {{30, 0, 0}, {70, 0, 0}}},
       {{{70, 0, 0}, {100, 0, 0}}, {{20, 0, 0}, {30, 0, 0}}, {{0, 0, 0}, {10, 0, 0}}}, {}},
      {"the same line one floor up is not common: points are equal with z",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 0, 300}, {100, 0, 300}}},
       {}, {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 0, 300}, {100, 0, 300}}}},
      {"the other face of the wall is not common",
       {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 30, 0}, {100, 30, 0}}},
       {}, {{{0, 0, 0}, {100, 0, 0}}}, {{{0, 30, 0}, {100, 30, 0}}}},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Plain pointers until the comparison is done: it takes the heads by address and may replace
    // them or leave them null, as identical lines do. An owner made earlier would keep a head that
    // is no longer the list's.
    StateSegment* current = segmentList(c.current);
    StateSegment* project = segmentList(c.project);
    SegmentsPtr common(compareStateSegments(&current, &project));
    // Ownership is taken only now, from the heads as the call left them.
    SegmentsPtr currentLeft(current), projectLeft(project);
    EXPECT_EQ(segmentsOf(common.get()), c.common);
    EXPECT_EQ(segmentsOf(currentLeft.get()), c.currentLeft);
    EXPECT_EQ(segmentsOf(projectLeft.get()), c.projectLeft);
  }
}

// The lists after the call are compared in order, and a joint that changes state is expected
// behind the lines already there.
struct JointCase {
  const char* name;
  std::vector<Seg> current, project;
  double maxThickness;
  std::vector<Seg> currentAfter, projectAfter;
};

TEST_F(OverlaySegments, ShortJointsGoToTheStateWhoseWallsTheyJoin) {
  // The walls lie on y 0 and y 25 and end at x 0, where joint connects them; farJoint connects
  // their other ends at x -200. The own walls start from the same two points but run the other
  // way, to x 50.
  const Seg wallA{{-200, 0, 0}, {0, 0, 0}}, wallB{{-200, 25, 0}, {0, 25, 0}};
  const Seg joint{{0, 0, 0}, {0, 25, 0}};
  // The same layout with the walls 61 apart, just over the limit of 60 that the cases pass.
  const Seg wideA{{-200, 0, 0}, {0, 0, 0}}, wideB{{-200, 61, 0}, {0, 61, 0}};
  const Seg wideJoint{{0, 0, 0}, {0, 61, 0}};
  const Seg farJoint{{-200, 0, 0}, {-200, 25, 0}};
  const Seg ownA{{0, 0, 0}, {50, 0, 0}}, ownB{{0, 25, 0}, {50, 25, 0}};
  // In the fifth case joint first goes to the project, as its ends meet wallA and wallB. The
  // second pass finds the same ends on ownA and ownB and brings it back, now behind them. At 50
  // long ownA is itself within the limit, but its end at x 50 meets no project wall, so it stays.
  const JointCase cases[] = {
      {"a 25 long joint between two project walls is drawn with them", {joint}, {wallA, wallB}, 60.0,
       {}, {wallA, wallB, joint}},
      {"one 61 long stays", {wideJoint}, {wideA, wideB}, 60.0, {wideJoint}, {wideA, wideB}},
      {"a joint touching one wall only stays", {joint}, {wallA}, 60.0, {joint}, {wallA}},
      {"joints moved in one pass join the other list in reverse order", {joint, farJoint},
       {wallA, wallB}, 60.0, {}, {wallA, wallB, farJoint, joint}},
      {"the second pass moves back a joint between two walls of its first state", {joint, ownA, ownB},
       {wallA, wallB}, 60.0, {ownA, ownB, joint}, {wallA, wallB}},
      {"a project joint moves to the current state", {wallA, wallB}, {joint}, 60.0, {wallA, wallB, joint},
       {}},
  };
  for (const JointCase& c : cases) {
    SCOPED_TRACE(c.name);
    StateSegment* current = segmentList(c.current);
    StateSegment* project = segmentList(c.project);
    // The heads are passed by address because either list may be emptied or get its first segment.
    // The current list goes first, and in the last case it is the project's joint that has to
    // move, so both directions are covered.
    reassignShortJoints(&current, &project, c.maxThickness);
    SegmentsPtr currentAfter(current), projectAfter(project);
    EXPECT_EQ(segmentsOf(currentAfter.get()), c.currentAfter);
    EXPECT_EQ(segmentsOf(projectAfter.get()), c.projectAfter);
  }
}

TEST_F(OverlaySegments, FindingASegmentAtAPointTurnsItToStartThere) {
  // The second segment is stored from (20,0) to (10,5), so the point looked for is its end.
  SegmentsPtr list(segmentList({{{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {10, 5, 0}}}));
  StateSegment* found = findSegmentAt({10, 5, 0}, list.get());
  ASSERT_NE(found, nullptr);
  // The result is the list's own segment and not a copy. The list keeps owning it, and the turn
  // changes what other holders of that segment read.
  EXPECT_EQ(found, list->next);
  EXPECT_EQ((Seg{found->start, found->end}), (Seg{{10, 5, 0}, {20, 0, 0}}));
  // The first segment ran from 0 to 10 and is now turned as well, so its start becomes 10. Start
  // and end values read before such a search must not be used after it.
  EXPECT_EQ(findSegmentAt({10, 0, 0}, list.get()), list.get());
  EXPECT_EQ(list->start, (Point3{10, 0, 0}));
  // The same x and y one unit higher finds nothing, because z is part of the match.
  EXPECT_EQ(findSegmentAt({10, 0, 1}, list.get()), nullptr);
}

}  // namespace
}  // namespace trlv::test
