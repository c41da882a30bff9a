// Closed outlines chained from the segments of one state: around free segments, across the
// jambs of an opening, and no outline beyond the depth limit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "utilities/fullonly/overlay/state_outlines.h"
#include "utilities/fullonly/overlay/tests/overlay_fixture.h"

namespace trlv::test {
namespace {

using OverlayOutlines = OverlayGeometryTest;

std::vector<int> marksOf(const StateSegment* head) {
  std::vector<int> marks;
  for (; head != nullptr; head = head->next) marks.push_back(head->mark);
  return marks;
}

StateSegment* nth(StateSegment* head, int n) {
  while (n-- > 0) head = head->next;
  return head;
}

TEST_F(OverlayOutlines, ARectangleOfFreeSegmentsClosesThroughItsFarEnds) {
  // The second segment is stored the other way round; a drawn shortcut is passed over.
  SegmentsPtr list(segmentList({{{0, 0, 0}, {100, 0, 0}},
                                {{100, 0, 0}, {0, 0, 0}},
                                {{100, 30, 0}, {100, 0, 0}},
                                {{100, 30, 0}, {0, 30, 0}},
                                {{0, 30, 0}, {0, 0, 0}},
                                {{500, 0, 0}, {600, 0, 0}}}));
  nth(list.get(), 1)->mark = kSegmentDrawn;
  StateSegment* first = list.get();
  PointList outline(chainClosedOutline(1, list.get(), first, first->start));
  EXPECT_EQ(pointsOf(outline.get()),
            (std::vector<Point3>{{100, 0, 0}, {100, 30, 0}, {0, 30, 0}, {0, 0, 0}}));
  EXPECT_EQ(marksOf(list.get()), (std::vector<int>{-1, 1, -1, -1, -1, 0}));
  EXPECT_EQ(nth(list.get(), 2)->start, (Point3{100, 0, 0}));
}

TEST_F(OverlayOutlines, AnOpenChainGivesNoOutlineAndTakesNothing) {
  SegmentsPtr list(segmentList({{{0, 0, 0}, {100, 0, 0}}, {{100, 30, 0}, {100, 0, 0}}, {{100, 30, 0}, {0, 30, 0}}}));
  EXPECT_EQ(chainClosedOutline(1, list.get(), list.get(), list->start), nullptr);
  EXPECT_EQ(marksOf(list.get()), (std::vector<int>{0, 0, 0}));
}

// A closed polygon of n segments, each from vertex i to vertex i + 1 of a circle.
StateSegment* polygonOfSegments(int n) {
  std::vector<Point3> vertices;
  for (int i = 0; i < n; ++i) {
    double a = 2.0 * piValue * i / n;
    vertices.push_back({1000.0 * std::cos(a), 1000.0 * std::sin(a), 0});
  }
  std::vector<Seg> segs;
  for (int i = 0; i < n; ++i) segs.push_back({vertices[i], vertices[(i + 1) % n]});
  return segmentList(segs);
}

TEST_F(OverlayOutlines, AChainNeedingMoreThanAHundredStepsGivesNoOutline) {
  struct Case {
    const char* name;
    int segments;
    bool closes;
  };
  const Case cases[] = {
      {"the last segment found at depth 100", kMaxChainDepth + 1, true},
      {"the last segment beyond depth 100", kMaxChainDepth + 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SegmentsPtr list(polygonOfSegments(c.segments));
    PointList closed(chainClosedOutline(1, list.get(), list.get(), list->start));
    PointList through(chainOutlineThroughOpenings(1, list.get(), nullptr, list.get(), list.get()));
    EXPECT_EQ(closed != nullptr, c.closes);
    if (closed) {
      EXPECT_EQ(countNodes(closed.get()), c.segments);
    }
    EXPECT_EQ(through, nullptr);  // no opening to close through
  }
}

// A demolished wall from x 0 to 300, start face y 0, end face y 30, with an opening from x 100
// to 200: the face lines stop at its jambs.
struct WallWithOpening {
  SegmentsPtr segments{segmentList({{{0, 30, 0}, {100, 30, 0}},
                                    {{200, 30, 0}, {300, 30, 0}},
                                    {{0, 0, 0}, {100, 0, 0}},
                                    {{200, 0, 0}, {300, 0, 0}},
                                    {{0, 0, 0}, {0, 30, 0}},
                                    {{300, 0, 0}, {300, 30, 0}}})};
  OpeningPtr opening{wallOpening(100, 200)};
};

TEST_F(OverlayOutlines, AChainFromAJambClosesAcrossTheOpening) {
  struct Case {
    const char* name;
    Point3 jamb;
    std::vector<Point3> outline;
    std::vector<int> marks;
  };
  const Case cases[] = {
      {"from E1 round the left part and back along jamb 1", {100, 30, 0},
       {{0, 30, 0}, {0, 0, 0}, {100, 0, 0}, {100, 30, 0}}, {-1, 0, -1, 0, -1, 0}},
      {"from E2 round the right part and back along jamb 2", {200, 30, 0},
       {{300, 30, 0}, {300, 0, 0}, {200, 0, 0}, {200, 30, 0}}, {0, -1, 0, -1, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WallWithOpening wall;
    StateSegment* first = findSegmentAt(c.jamb, wall.segments.get());
    ASSERT_NE(first, nullptr);
    PointList outline(chainOutlineThroughOpenings(1, wall.segments.get(), wall.opening.get(), first, first));
    EXPECT_EQ(pointsOf(outline.get()), c.outline);
    EXPECT_EQ(marksOf(wall.segments.get()), c.marks);
  }
}

TEST_F(OverlayOutlines, AChainCrossesAnOpeningFromItsEndFaceToTheSegmentBeyond) {
  // Two openings in one wall: from E2 of the first the chain meets E1 of the second, crosses
  // it to the start face and comes back across the first.
  SegmentsPtr segments(segmentList({{{200, 30, 0}, {300, 30, 0}}, {{300, 0, 0}, {200, 0, 0}}}));
  StateOpening* tags = wallOpening(100, 200);
  tags->next = wallOpening(300, 400);
  OpeningPtr openings(tags);
  StateSegment* first = segments.get();
  PointList outline(chainOutlineThroughOpenings(1, segments.get(), openings.get(), first, first));
  EXPECT_EQ(pointsOf(outline.get()),
            (std::vector<Point3>{{300, 30, 0}, {300, 0, 0}, {200, 0, 0}, {200, 30, 0}}));
  // The first segment is the caller's to mark.
  EXPECT_EQ(marksOf(segments.get()), (std::vector<int>{0, -1}));
}

TEST_F(OverlayOutlines, AJambPointWithNoSegmentBeyondGivesNoOutline) {
  SegmentsPtr segments(segmentList({{{0, 30, 0}, {100, 30, 0}}}));
  OpeningPtr opening(wallOpening(100, 200));
  StateSegment* first = segments.get();
  EXPECT_EQ(chainOutlineThroughOpenings(1, segments.get(), opening.get(), first, first), nullptr);
  EXPECT_EQ(marksOf(segments.get()), (std::vector<int>{0}));
}

TEST(OverlayPointCopies, CopiesKeepOnlyThePointsInEitherOrder) {
  PointList source(pointList({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  source->userValue = 5;
  source->edgeCode = 1;
  PointList same(copyPointsOrdered(source.get(), false));
  PointList reversed(copyPointsOrdered(source.get(), true));
  EXPECT_EQ(pointsOf(same.get()), (std::vector<Point3>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(pointsOf(reversed.get()), (std::vector<Point3>{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
  EXPECT_EQ(same->userValue, 0.0);
  EXPECT_EQ(same->edgeCode, 0);
  EXPECT_EQ(copyPointsOrdered(nullptr, true), nullptr);
}

}  // namespace
}  // namespace trlv::test
