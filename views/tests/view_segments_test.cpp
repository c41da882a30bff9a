// The pieces of the hidden-line step on exact cases: the region of points among the nine
// cells, integer cell bounds, the common part of two chords and the merge of duplicates.
#include <gtest/gtest.h>

#include <vector>

#include "views/tests/view_fixture.h"
#include "views/view_segments.h"

namespace trlv::test {
namespace {

// Exercises the small geometric steps of hidden-line removal one by one, on inputs whose results
// can be worked out by hand. Regions and cell bounds narrow down what is compared; chord overlap
// and duplicate merging work on the segments themselves.
class ViewSegments : public ViewTest {};

// Cells are numbered by rows from the lower left, 1 to 9, and 0 means no single cell. The outer
// cells are open-ended, so (-10, 120) is still in 7. A first point on a dividing line gives 0,
// while a later one there does not change the region.
TEST_F(ViewSegments, RegionIsTheCellAllPointsShare) {
  CSezione view;
  view.widenExtents({0, 0, 0});
  view.widenExtents({100, 100, 10});  // dividing lines at 37 and 62 in x and y
  struct Case {
    const char* name;
    std::vector<Point3> points;
    int region;
  };
  const Case cases[] = {
      {"lower left", {{10, 10, 0}, {20, 30, 0}}, 1},
      {"lower middle", {{50, 10, 0}}, 2},
      {"middle", {{50, 50, 0}, {40, 60, 0}}, 5},
      {"upper right", {{90, 90, 0}, {63, 63, 0}}, 9},
      {"spanning two cells", {{10, 10, 0}, {50, 10, 0}}, 0},
      {"first on a dividing line", {{37, 10, 0}, {10, 10, 0}}, 0},
      {"later on a dividing line", {{10, 10, 0}, {37, 10, 0}, {20, 20, 0}}, 1},
      {"outside the extents", {{-10, 120, 0}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewRegion(view, c.points.data(), static_cast<int>(c.points.size())), c.region);
  }
  // Region 0 may reach into several cells, so it is compared with every region; two numbered
  // regions must be equal.
  EXPECT_TRUE(comparedRegions(3, 3));
  EXPECT_TRUE(comparedRegions(0, 7));
  EXPECT_TRUE(comparedRegions(7, 0));
  EXPECT_FALSE(comparedRegions(3, 4));
}

// With cells of 10, x from -5 to 25 gives -1 to 3: the low bound is a floor, where truncation
// would give 0. An exact multiple is not pushed further, so z 20 gives 2.
TEST_F(ViewSegments, CellBoundsRoundOutward) {
  const Point3 points[3] = {{-5, 10, 0.5}, {25, 19.9, 3}, {0, 0, 20}};
  int low[3], high[3];
  cellBounds(low, high, 3, points, 10.0);
  EXPECT_EQ(low[0], -1);
  EXPECT_EQ(high[0], 3);
  EXPECT_EQ(low[1], 0);
  EXPECT_EQ(high[1], 2);
  EXPECT_EQ(low[2], 0);
  EXPECT_EQ(high[2], 2);
}

// Of the four ends on the line the middle two bound the common part: 0, 4, 10, 15 gives 4 to 10.
TEST_F(ViewSegments, CommonChordPartIsTheInnerPairWhenTheChordsOverlap) {
  struct Case {
    const char* name;
    Point3 c[2], w[2];
    bool overlap;
    Point3 inner[2];
  };
  const Case cases[] = {
      {"overlapping", {{0, 0, 0}, {10, 0, 0}}, {{4, 0, 0}, {15, 0, 0}}, true,
       {{10, 0, 0}, {4, 0, 0}}},
      {"one inside the other", {{0, 0, 0}, {10, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, true,
       {{2, 0, 0}, {3, 0, 0}}},
      {"apart", {{0, 0, 0}, {10, 0, 0}}, {{12, 0, 0}, {15, 0, 0}}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 out[2];
    ASSERT_EQ(commonChordPart(c.c, c.w, out), c.overlap);
    if (!c.overlap) continue;
    // The two ends may come in either order, and x is enough because the chords lie on the x axis.
    bool same = (std::fabs(out[0].x - c.inner[0].x) < 1e-12 &&
                 std::fabs(out[1].x - c.inner[1].x) < 1e-12) ||
                (std::fabs(out[0].x - c.inner[1].x) < 1e-12 &&
                 std::fabs(out[1].x - c.inner[0].x) < 1e-12);
    EXPECT_TRUE(same);
  }
}

// The ends differ by 0.004, within the tolerance of 0.01, once the second segment is turned round.
// So the held start takes depth 1 from the other's end, and the held end takes 2 from its start;
// the colour comes along.
TEST_F(ViewSegments, DuplicateTakesTheNearerDepthsEitherDirection) {
  ViewSegment held;
  held.start = {0, 0, 8};
  held.end = {10, 0, 6};
  held.colour = 3;
  setSegmentBounds(held, 10.0);
  ViewSegment reversed;
  reversed.start = {10.004, 0, 2};
  reversed.end = {0, 0.004, 1};
  reversed.colour = 5;
  setSegmentBounds(reversed, 10.0);
  ASSERT_TRUE(mergeDuplicateSegment(reversed, &held, 0.01, true));
  EXPECT_DOUBLE_EQ(held.start.z, 1);
  EXPECT_DOUBLE_EQ(held.end.z, 2);
  EXPECT_EQ(held.colour, 5);
  // One end now lies 1 away from its partner, far over the tolerance, so sharing a line is not
  // enough to be a duplicate.
  ViewSegment shorter = reversed;
  shorter.end = {1, 0, 1};
  EXPECT_FALSE(mergeDuplicateSegment(shorter, &held, 0.01, true));
}

}  // namespace
}  // namespace trlv::test
