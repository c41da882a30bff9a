// Chaining lines and arcs into a polygon: any order and direction, open chains, arcs and the
// list of used curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/geometry/angles.h"
#include "core/geometry/chain_curves.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Checks how chainCurves extends a starting segment with loose lines and arcs until it closes into
// a polygon. Each test builds a linked list of curves, passes it with a two-point chain and that
// chain's ends, then looks at the returned points, edge codes and, where asked for, the list of
// used curves. The ends are passed as variables because the call can move them, and the results go
// into owning list types. Failure is a null polygon.
class ChainCurves : public GeometryTest {};

namespace {

// A line fills the six values with its two end points. The new node goes in front of next, so
// nested calls list the outermost line first.
CurveNode* lineNode(Point3 a, Point3 b, CurveNode* next) {
  double values[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
  return newCurveNode(values, nullptr, kCurveLine, next);
}

// An arc uses the same six values differently: centre, radius, then start and end angle in
// radians.
CurveNode* arcNode(Point3 centre, double radius, double start, double end, CurveNode* next) {
  double values[6] = {centre.x, centre.y, centre.z, radius, start, end};
  return newCurveNode(values, nullptr, kCurveArc, next);
}

// The chain handed to chainCurves must already hold both ends of the first side, in the order of
// the start and end passed beside it.
PointNode* segmentChain(Point3 a, Point3 b) {
  PointNode* head = nullptr;
  appendPoint(&head, a, kEdgeStraight, 0, 0);
  appendPoint(&head, b, kEdgeStraight, 0, 0);
  return head;
}

// Side i runs from corner i to corner (i + 1) % 4, counter-clockwise, so side 3 returns to corner
// 0. The area is 100.
const Point3 kSquare[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

}  // namespace

// The first side starts the chain; the other three come in every order, each side in either
// direction.
TEST_F(ChainCurves, SquareClosesFromAnyOrderAndDirection) {
  // Must start sorted: next_permutation stops after the last ordering, so a later start would skip
  // some of the six.
  std::array<int, 3> order{1, 2, 3};
  int runs = 0;
  do {
    for (int flips = 0; flips < 8; ++flips) {
      SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2]
                                      << " flips " << flips);
      CurveList curves;
      // Runs backwards because each node is put in front, which leaves order[0] at the head of the
      // list.
      for (int k = 2; k >= 0; --k) {
        int side = order[k];
        Point3 a = kSquare[side], b = kSquare[(side + 1) % 4];
        // Bit k reverses the side at position k of the order, not side k: with order 2, 3, 1 and
        // flips 5, sides 2 and 1 are reversed.
        if (flips & (1 << k)) std::swap(a, b);
        // release() empties the owner before reset() stores the new head, so the tail now linked
        // behind that head is not freed.
        curves.reset(lineNode(a, b, curves.release()));
      }
      Point3 start = kSquare[0], end = kSquare[1];
      PointList polygon(chainCurves(0, curves.get(), start, end, segmentChain(start, end), 3,
                                    false, 1, nullptr));
      ASSERT_TRUE(polygon);
      // Four nodes, not five: the closing corner is not repeated.
      EXPECT_EQ(countNodes(polygon.get()), 4);
      EXPECT_NEAR(std::fabs(signedArea(pointsOf(polygon.get()))), 100, kRoundOff);
      for (int code : codesOf(polygon.get())) EXPECT_EQ(code, kEdgeStraight);
      ++runs;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  // 6 orders times 8 flip patterns; a loop that ended early would otherwise pass unnoticed.
  EXPECT_EQ(runs, 48);
}

TEST_F(ChainCurves, MissingSideFailsOrStaysOpen) {
  for (bool allowOpen : {false, true}) {
    SCOPED_TRACE(allowOpen ? "allow open" : "closed only");
    // Both sides point against the chain, and the side from corner 3 back to corner 0 is left out.
    CurveList curves(lineNode(kSquare[2], kSquare[1], lineNode(kSquare[3], kSquare[2], nullptr)));
    Point3 start = kSquare[0], end = kSquare[1];
    PointList polygon(chainCurves(0, curves.get(), start, end, segmentChain(start, end), 3,
                                  allowOpen, 1, nullptr));
    if (!allowOpen) {
      EXPECT_FALSE(polygon);
      continue;
    }
    ASSERT_TRUE(polygon);
    EXPECT_EQ(countNodes(polygon.get()), 4);
    EXPECT_TRUE(near(start, kSquare[0]));
    // The end has moved from corner 1 along the two joined sides to corner 3, while the start
    // stayed put.
    EXPECT_TRUE(near(end, kSquare[3]));
  }
}

TEST_F(ChainCurves, TooFewPointsFails) {
  CurveList curves(lineNode(kSquare[1], kSquare[0], nullptr));  // closes a two-point chain
  Point3 start = kSquare[0], end = kSquare[1];
  EXPECT_EQ(chainCurves(0, curves.get(), start, end, segmentChain(start, end), 3, false, 1,
                        nullptr),
            nullptr);
}

// A half disc: the diameter from (-10, 0) to (10, 0) and the upper half circle.
TEST_F(ChainCurves, ArcIsApproximatedCodedAndOrientedInTheUsedList) {
  for (bool arcReversed : {false, true}) {
    SCOPED_TRACE(arcReversed ? "arc met at its end" : "arc met at its start");
    Point3 start{-10, 0, 0}, end{10, 0, 0};
    // The arc runs from (10, 0) to (-10, 0). Unswapped, the chain ends at (10, 0) and meets the
    // arc's start; swapped, it meets the arc's end.
    if (arcReversed) std::swap(start, end);
    CurveList curves(arcNode({0, 0, 0}, 10, 0, piValue, nullptr));
    CurveNode* used = nullptr;
    // The first argument, 4, decides the division: chords of length 1 on this half circle would
    // need about 32 steps.
    PointList polygon(chainCurves(4, curves.get(), start, end, segmentChain(start, end), 3, false,
                                  1, &used));
    // Takes ownership before the first ASSERT, which would leave the test and leak the list.
    CurveList usedList(used);
    ASSERT_TRUE(polygon);
    // Four equal divisions: 5 arc points, less the two shared with the diameter's ends.
    EXPECT_EQ(countNodes(polygon.get()), 5);
    // Four triangles from the centre, each 0.5 * 10 * 10 * sin(45 degrees) = 35.36, give 141.42.
    // The diameter passes through the centre, so they fill the whole polygon.
    EXPECT_NEAR(std::fabs(signedArea(pointsOf(polygon.get()))),
                4 * 0.5 * 100 * std::sin(piValue / 4), 1e-9);
    ASSERT_EQ(countNodes(usedList.get()), 1);
    EXPECT_EQ(usedList->kind, arcReversed ? kCurveArcReversed : kCurveArc);
    std::vector<int> codes = codesOf(polygon.get());
    // Of the five edges, the four along the arc carry the arc code; the diameter does not.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), kEdgeArc), 4);
  }
}

TEST_F(ChainCurves, UsedLinesFollowTheChain) {
  // Sides given against the chain's direction come back reversed.
  CurveList curves(lineNode(kSquare[2], kSquare[1],
                            lineNode(kSquare[2], kSquare[3], lineNode(kSquare[0], kSquare[3], nullptr))));
  Point3 start = kSquare[0], end = kSquare[1];
  CurveNode* used = nullptr;
  PointList polygon(chainCurves(0, curves.get(), start, end, segmentChain(start, end), 3, false,
                                1, &used));
  CurveList usedList(used);
  ASSERT_TRUE(polygon);
  // The starting segment is not a curve of the list, so three entries come back, not four.
  ASSERT_EQ(countNodes(usedList.get()), 3);
  const CurveNode* u = usedList.get();
  EXPECT_TRUE(near(curveStart(*u), kSquare[1]));
  EXPECT_TRUE(near(curveEnd(*u), kSquare[2]));
  u = u->next;
  EXPECT_TRUE(near(curveStart(*u), kSquare[2]));
  u = u->next;
  EXPECT_TRUE(near(curveStart(*u), kSquare[3]));
  EXPECT_TRUE(near(curveEnd(*u), kSquare[0]));
  // The curves that did not close the chain are marked as used.
  EXPECT_EQ(curves->kind, kCurveAttached);
}

// The arc's ends fit the chain, so it would close; what fails is turning the arc into points, with
// 0 for both the first argument and the chord.
TEST_F(ChainCurves, ArcThatCannotBeApproximatedFails) {
  CurveList curves(arcNode({0, 0, 0}, 10, 0, piValue, nullptr));
  Point3 start{10, 0, 0}, end{-10, 0, 0};
  EXPECT_EQ(chainCurves(0, curves.get(), start, end, segmentChain(start, end), 3, false, 0, nullptr),
            nullptr);
}

}  // namespace trlv
