// The overlap pass of the view output and its helpers: where a point lies on a segment's
// line, the depth along a segment, the stretch one segment gives up to another, and which of
// two collinear segments keeps a stretch both cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "views/segment_overlaps.h"
#include "views/tests/view_fixture.h"
#include "views/view_output.h"

namespace trlv::test {
namespace {

using SegmentOverlaps = ViewTest;

// Exercises the pass that removes overlaps from a view's final segment list, and the geometric
// helpers for it. The helper tests pass single segments by value; the tests of the pass build a
// linked list from pieces on the x axis, run the pass on the view and read the list back. Reading
// back turns every piece to run in +x and sorts by x, so neither a segment's direction nor its
// place in the list affects the comparison. Throughout, a smaller z is nearer, and a segment in
// the section colour wins over any depth.
ViewSegment segmentOf(Point3 a, Point3 b, int colour = 7) {
  ViewSegment s;
  s.start = a;
  s.end = b;
  s.colour = colour;
  return s;
}

// A stretch of the x axis: its ends in x, the depths there, its colour.
struct Piece {
  // z0 belongs to x0 and z1 to x1, so {0, 6, 12, 0, 7} falls from depth 12 to depth 0 over six
  // units.
  double x0, x1, z0, z1;
  int colour;
};

// The view's final list made of the pieces, in their order.
void fillFinalList(CSezione& view, const std::vector<Piece>& pieces) {
  // The tail is the link to fill next, so segments are appended in table order; the cases depend
  // on that, as at equal depth the earlier piece wins.
  ViewSegment** tail = &view.finalSegments;
  for (const Piece& p : pieces) {
    auto* s = new ViewSegment(segmentOf({p.x0, 0, p.z0}, {p.x1, 0, p.z1}, p.colour));
    // The bounds are worked out from the segment's ends and the view's cell size, so this has to
    // follow the setting of the ends and come before the pass runs.
    setSegmentBounds(*s, view.cellSize);
    *tail = s;
    tail = &s->next;
  }
}

// The final list as pieces running in +x, sorted along x.
std::vector<Piece> finalPieces(const CSezione& view) {
  std::vector<Piece> out;
  for (const ViewSegment* s = view.finalSegments; s != nullptr; s = s->next) {
    // Both ends are swapped together, which keeps each depth with its own x.
    const bool forward = s->start.x <= s->end.x;
    const Point3& a = forward ? s->start : s->end;
    const Point3& b = forward ? s->end : s->start;
    out.push_back({a.x, b.x, a.z, b.z, s->colour});
  }
  // Pieces split off by the pass may stand anywhere in the list. The order by x0 is definite
  // because no expected result holds two pieces with the same start.
  std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
  return out;
}

// The tolerance of 0.01 applies along the line, at the ends: x = 10.005 still counts as within.
// Across the line the test is stricter, as a point only 0.001 off gives 0.
TEST_F(SegmentOverlaps, CollinearPositionTellsWhereThePointLies) {
  struct Case {
    const char* name;
    Point3 a, b, c;
    bool detail;
    int expected;
  };
  // Start and end follow the segment's own direction: on the one from x = 10 to x = 0, the point x
  // = 11 is beyond the start. Vertical segments have no extent in x, so their cases need the
  // position taken from y. Depth plays no part, as the point at z = 9 shows, and without detail
  // even x = 25 is just on the line.
  const Case cases[] = {
      {"within", {0, 0, 0}, {10, 0, 0}, {5, 0, 9}, true, kWithinSegment},
      {"on the line without detail", {0, 0, 0}, {10, 0, 0}, {25, 0, 0}, false, kOnSegmentLine},
      {"beyond the start", {0, 0, 0}, {10, 0, 0}, {-1, 0, 0}, true, kBeyondSegmentStart},
      {"beyond the end", {0, 0, 0}, {10, 0, 0}, {11, 0, 0}, true, kBeyondSegmentEnd},
      {"past the end within the tolerance", {0, 0, 0}, {10, 0, 0}, {10.005, 0, 0}, true, kWithinSegment},
      {"beyond the start of a reversed segment", {10, 0, 0}, {0, 0, 0}, {11, 0, 0}, true, kBeyondSegmentStart},
      {"beyond the start of a vertical segment", {0, 0, 0}, {0, 10, 0}, {0, -1, 0}, true, kBeyondSegmentStart},
      {"beyond the end of a vertical segment", {0, 0, 0}, {0, 10, 0}, {0, 12, 0}, true, kBeyondSegmentEnd},
      {"beyond the end of a diagonal", {0, 0, 0}, {4, 4, 0}, {6, 6, 0}, true, kBeyondSegmentEnd},
      {"off the line", {0, 0, 0}, {10, 0, 0}, {5, 0.001, 0}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(collinearPosition(c.a, c.b, c.c, c.detail, 0.01), c.expected);
  }
}

TEST_F(SegmentOverlaps, DepthIsInterpolatedByPlanDistance) {
  // The plan length is 10 and the depth rises by 10, so depth grows by one per unit of plan
  // distance: (3, 4) is 5 from the start and gives 2 + 5 = 7, and (1.5, 2) is 2.5 away and gives
  // 4.5.
  const ViewSegment s = segmentOf({0, 0, 2}, {6, 8, 12});
  struct Case {
    double x, y, depth;
  };
  for (const Case& c : {Case{0, 0, 2}, Case{3, 4, 7}, Case{6, 8, 12}, Case{1.5, 2, 4.5}}) {
    EXPECT_DOUBLE_EQ(depthAtPlanPoint(s, c.x, c.y), c.depth) << c.x << "," << c.y;
  }
  // With no plan length there is nothing to interpolate by, and the start's depth is the answer.
  EXPECT_DOUBLE_EQ(depthAtPlanPoint(segmentOf({1, 1, 3}, {1, 1, 9}), 1, 1), 3.0);
}

TEST_F(SegmentOverlaps, CollinearSegmentsShareOneLineWithinTheTolerance) {
  struct Case {
    const char* name;
    Point3 b0, b1;
    bool expected;
  };
  // Sharing a line does not mean overlapping: 12 to 20 passes although the other segment ends at
  // 10, and the depths are ignored. A segment of no length has no direction and is refused even
  // when it lies on the line.
  const Case cases[] = {
      {"on the line", {12, 0, 5}, {20, 0, 0}, true},
      {"reversed and overlapping", {8, 0, 0}, {-3, 0, 0}, true},
      {"off by less than the tolerance", {5, 0.004, 0}, {20, 0.004, 0}, true},
      {"parallel and apart", {5, 1, 0}, {20, 1, 0}, false},
      {"crossing", {5, -1, 0}, {6, 1, 0}, false},
      {"a point", {5, 0, 0}, {5, 0, 0}, false},
  };
  const ViewSegment a = segmentOf({0, 0, 0}, {10, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(collinearSegments2d(a, segmentOf(c.b0, c.b1), 0.01), c.expected);
  }
}

// The first segment is shortened in place, and a second piece is returned only when the cut falls
// in its middle: giving up 3 to 5 leaves 0 to 3 in the segment and returns 5 to 10. When all of it
// is covered, the segment keeps its ends and only the flag tells the caller to drop it.
TEST_F(SegmentOverlaps, SplitAtOverlapGivesUpTheCoveredStretch) {
  struct Case {
    const char* name;
    double o0, o1;
    bool covered;
    Piece kept;
    bool far;
    Piece farPiece;
  };
  const Case cases[] = {
      {"from the start", 0, 4, false, {4, 10, 4, 10, 7}, false, {}},
      {"to the end", 10, 6, false, {0, 6, 0, 6, 7}, false, {}},
      {"in the middle", 3, 5, false, {0, 3, 0, 3, 7}, true, {5, 10, 5, 10, 7}},
      {"in the middle, reversed", 5, 3, false, {0, 3, 0, 3, 7}, true, {5, 10, 5, 10, 7}},
      {"all of it", -1, 11, true, {0, 10, 0, 10, 7}, false, {}},
      {"nothing of it", 12, 15, false, {0, 10, 0, 10, 7}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Depth equals x along this segment, so a cut at x = 4 must show depth 4; a depth of 50 would
    // have come from the other segment.
    ViewSegment s = segmentOf({0, 0, 0}, {10, 0, 10});
    bool covered = false;
    ViewSegment* far = splitAtOverlap(s, segmentOf({c.o0, 0, 50}, {c.o1, 0, 50}), covered, 0.01);
    EXPECT_EQ(covered, c.covered);
    EXPECT_DOUBLE_EQ(s.start.x, c.kept.x0);
    EXPECT_DOUBLE_EQ(s.end.x, c.kept.x1);
    EXPECT_DOUBLE_EQ(s.start.z, c.kept.z0);
    EXPECT_DOUBLE_EQ(s.end.z, c.kept.z1);
    ASSERT_EQ(far != nullptr, c.far);
    // The expected far piece is a mere filler in the cases without one, so it is not compared
    // there.
    if (far == nullptr) continue;
    EXPECT_DOUBLE_EQ(far->start.x, c.farPiece.x0);
    EXPECT_DOUBLE_EQ(far->end.x, c.farPiece.x1);
    EXPECT_DOUBLE_EQ(far->start.z, c.farPiece.z0);
    EXPECT_DOUBLE_EQ(far->end.z, c.farPiece.z1);
    // The far piece comes back unlinked, and the caller has to link it into a list or delete it.
    EXPECT_EQ(far->next, nullptr);
    delete far;
  }
}

// The winner is picked by section colour first, then by the smaller depth, then by the earlier
// place in the list. The loser is dropped, shortened or split in two, depending on where the
// common stretch lies.
TEST_F(SegmentOverlaps, TheNearerOrTheSectionEdgeKeepsTheStretch) {
  constexpr int kSection = kSectionColour;
  struct Case {
    const char* name;
    std::vector<Piece> in;
    std::vector<Piece> out;
  };
  // In the case that compares depths in the middle, the common stretch is 4 to 6. At x = 5 the
  // sloping piece has depth 12 - 12 x 5 / 6 = 2, nearer than 3, so it wins, although at x = 4 its
  // depth of 4 is the farther one.
  const Case cases[] = {
      {"a farther piece within a nearer one goes",
       {{0, 10, 1, 1, 7}, {3, 5, 5, 5, 2}},
       {{0, 10, 1, 1, 7}}},
      {"a nearer piece within a farther one splits it",
       {{0, 10, 5, 5, 7}, {3, 5, 1, 1, 2}},
       {{0, 3, 5, 5, 7}, {3, 5, 1, 1, 2}, {5, 10, 5, 5, 7}}},
      {"equal depths: the later piece within goes",
       {{0, 10, 1, 1, 7}, {3, 5, 1, 1, 2}},
       {{0, 10, 1, 1, 7}}},
      {"a longer later piece loses where it is farther",
       {{3, 5, 1, 1, 2}, {0, 10, 5, 5, 7}},
       {{0, 3, 5, 5, 7}, {3, 5, 1, 1, 2}, {5, 10, 5, 5, 7}}},
      {"a shorter earlier piece within a nearer one goes",
       {{3, 5, 5, 5, 2}, {0, 10, 1, 1, 7}},
       {{0, 10, 1, 1, 7}}},
      {"a visible piece within a section edge goes, however near",
       {{0, 10, 0, 0, kSection}, {3, 5, -1, -1, 7}},
       {{0, 10, 0, 0, kSection}}},
      {"a section edge cuts the visible piece it lies on",
       {{0, 10, 0, 0, 7}, {3, 5, 0, 0, kSection}},
       {{0, 3, 0, 0, 7}, {3, 5, 0, 0, kSection}, {5, 10, 0, 0, 7}}},
      {"a section edge over a whole visible piece removes it",
       {{0, 10, 0, 0, 7}, {-1, 11, 0, 0, kSection}},
       {{-1, 11, 0, 0, kSection}}},
      {"overlapping: the farther later piece is cut back",
       {{0, 6, 1, 1, 7}, {4, 10, 5, 5, 2}},
       {{0, 6, 1, 1, 7}, {6, 10, 5, 5, 2}}},
      {"overlapping: the farther earlier piece is cut back",
       {{0, 6, 5, 5, 7}, {4, 10, 1, 1, 2}},
       {{0, 4, 5, 5, 7}, {4, 10, 1, 1, 2}}},
      {"overlapping from the start side",
       {{4, 10, 5, 5, 7}, {0, 6, 1, 1, 2}},
       {{0, 6, 1, 1, 2}, {6, 10, 5, 5, 7}}},
      {"overlapping: a section edge wins at equal depth",
       {{0, 6, 0, 0, 7}, {4, 10, 0, 0, kSection}},
       {{0, 4, 0, 0, 7}, {4, 10, 0, 0, kSection}}},
      {"overlapping: depths compared in the middle of the common stretch",
       {{0, 6, 12, 0, 7}, {4, 10, 3, 3, 2}},
       {{0, 6, 12, 0, 7}, {6, 10, 3, 3, 2}}},
      {"what is left shorter than the shortest length goes",
       {{0, 10, 5, 5, 7}, {0.005, 15, 1, 1, 2}},
       {{0.005, 15, 1, 1, 2}}},
      {"touching end to end, both stay",
       {{0, 5, 1, 1, 7}, {5, 10, 5, 5, 2}},
       {{0, 5, 1, 1, 7}, {5, 10, 5, 5, 2}}},
      {"apart on one line, both stay",
       {{0, 4, 1, 1, 7}, {6, 10, 5, 5, 2}},
       {{0, 4, 1, 1, 7}, {6, 10, 5, 5, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSezione view;
    fillFinalList(view, c.in);
    removeSegmentOverlaps(view);
    const std::vector<Piece> out = finalPieces(view);
    // The loop below uses positions in one list to index the other, so a difference in size has to
    // end the test here.
    ASSERT_EQ(out.size(), c.out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(out[i].x0, c.out[i].x0, 1e-9);
      EXPECT_NEAR(out[i].x1, c.out[i].x1, 1e-9);
      EXPECT_NEAR(out[i].z0, c.out[i].z0, 1e-9);
      EXPECT_NEAR(out[i].z1, c.out[i].z1, 1e-9);
      EXPECT_EQ(out[i].colour, c.out[i].colour);
    }
  }
}

TEST_F(SegmentOverlaps, SegmentsOffTheLineAreLeftAlone) {
  CSezione view;
  auto* a = new ViewSegment(segmentOf({0, 0, 1}, {10, 0, 1}));
  // In x this lies within the first segment and is farther away, so it would vanish if the pass
  // took 0.005 off the line as collinear.
  auto* b = new ViewSegment(segmentOf({2, 0.005, 5}, {8, 0.005, 5}));
  auto* c = new ViewSegment(segmentOf({5, -3, 5}, {5, 3, 5}));
  for (ViewSegment* s : {a, b, c}) setSegmentBounds(*s, view.cellSize);
  a->next = b;
  b->next = c;
  view.finalSegments = a;
  removeSegmentOverlaps(view);
  // Pointers are compared, not values: the same nodes must still be linked in the same order.
  EXPECT_EQ(view.finalSegments, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(c->next, nullptr);
  EXPECT_DOUBLE_EQ(b->start.x, 2.0);
  EXPECT_DOUBLE_EQ(b->end.x, 8.0);
}

TEST_F(SegmentOverlaps, ProgressRunsFromEightyAndTheBreakKeyCancelsTheOutput) {
  // Only the second piece shares a stretch with another: 3 to 5 at depth 5 lies behind 0 to 10 at
  // depth 1, so the pass removes exactly one of the five.
  const std::vector<Piece> pieces = {
      {0, 10, 1, 1, 7}, {3, 5, 5, 5, 2}, {20, 30, 1, 1, 7}, {40, 50, 1, 1, 7}, {60, 70, 1, 1, 7}};
  {
    CSezione view;
    fillFinalList(view, pieces);
    removeSegmentOverlaps(view);
    EXPECT_FALSE(view.cancelled);
    // The last of the five handled shows 80 + 4 x 20 / 5.
    EXPECT_EQ(view.progress, 96);
  }
  CSezione view;
  fillFinalList(view, pieces);
  // The break has to be waiting in the input before the call, since the pass and the output both
  // run inside it.
  input << "*break*";
  writeViewLines(view, false);
  EXPECT_TRUE(view.cancelled);
  EXPECT_FALSE(view.wroteLine);
  // The pass ran to its end before the output stopped: the covered piece is gone.
  EXPECT_EQ(finalPieces(view).size(), pieces.size() - 1);
}

}  // namespace
}  // namespace trlv::test
