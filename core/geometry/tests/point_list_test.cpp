// Point lists: building, walking the closed polygon, removing, de-duplicating and sorting.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/geometry/point_list.h"
#include "core/geometry/points.h"
#include "core/geometry/tests/geometry_support.h"

namespace trlv {

using namespace geotest;

// Builds linked lists of nodes from coordinates, runs the list operations on them and checks which
// nodes are left, in what order and with which fields. The chain ends in null, yet the polygon
// operations treat the head as following the last node. A PointList owns its nodes: an operation
// that may free or relink them is given the released pointer, and the head it returns goes back in
// through reset. Operations that only read take get() and leave ownership alone.
class PointLists : public GeometryTest {};

TEST_F(PointLists, AppendCopyAndReverseKeepTheFields) {
  PointList list = polygonOf({{0, 0}, {1, 0}, {1, 1}});
  list->userValue = 5;
  list->mark = 1;
  list->next->edgeCode = 101;
  // The copy carries edgeCode and vertexIndex over but starts userValue and mark at 0, so marks
  // set on one list don't show in its copy.
  PointList copy(copyPointList(list.get()));
  ASSERT_EQ(countNodes(copy.get()), 3);
  EXPECT_EQ(copy->userValue, 0);
  EXPECT_EQ(copy->mark, 0);
  EXPECT_EQ(copy->next->edgeCode, 101);
  EXPECT_EQ(copy->next->next->vertexIndex, 2);
  // Reversing consumes the list it is given, hence release. vertexIndex travels with its node, so
  // the indices now read 2, 1, 0.
  PointList reversed(reversePoints(copy.release()));
  EXPECT_EQ(reversed->vertexIndex, 2);
  EXPECT_EQ(lastNode(reversed.get())->vertexIndex, 0);
}

TEST_F(PointLists, NextAndPrevVertexWrapAround) {
  PointList list = polygonOf({{0, 0}, {1, 0}, {1, 1}});
  PointNode* head = list.get();
  PointNode* last = head->next->next;
  EXPECT_EQ(nextVertex(head, last), head);
  EXPECT_EQ(prevVertex(head, head), last);
  EXPECT_EQ(prevVertex(head, last), head->next);
  // A node outside the list gets the last node, the same answer as the head gets, so the result
  // alone doesn't show that the node was missing.
  PointNode stranger;
  EXPECT_EQ(prevVertex(head, &stranger), last);
}

TEST_F(PointLists, RemovePointAnswersWhatFollows) {
  PointList list = polygonOf({{0, 0}, {1, 0}, {2, 0}});
  PointNode* head = list.release();
  PointNode* second = head->next;
  // The address of the head is passed because removing the first node has to move the caller's
  // pointer. The list was released above, so the raw pointer is the sole owner until freePoints.
  EXPECT_EQ(removePoint(&head, head), second);  // the new head
  EXPECT_EQ(head, second);
  EXPECT_EQ(removePoint(&head, head->next), nullptr);  // the last node
  EXPECT_EQ(countNodes(head), 1);
  EXPECT_EQ(head->next, nullptr);
  PointNode stranger;
  // Null also comes back when the last node is removed, so only the count tells the two apart. The
  // stranger lives on the stack and must not be freed.
  EXPECT_EQ(removePoint(&head, &stranger), nullptr);  // not in the list: nothing freed
  EXPECT_EQ(countNodes(head), 1);
  freePoints(head);
}

TEST_F(PointLists, RemoveDuplicatePointsAroundTheClosedPolygon) {
  // left is the number of nodes that remain. Of two equal points the second goes first; the one
  // left is then its own successor at distance 0 and goes too, which gives 0.
  struct Case {
    const char* name;
    std::vector<Point3> in;
    int left;
  } cases[] = {
      {"square with its first point repeated", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 4},
      {"two equal points end empty", {{2, 2, 0}, {2, 2, 0}}, 0},
      {"one point is its own successor", {{2, 2, 0}}, 0},
      {"just below tol apart", {{0, 0, 0}, {0.9 * kDocTolerance, 0, 0}, {5, 0, 0}}, 2},
      {"tol apart stays", {{0, 0, 0}, {kDocTolerance, 0, 0}, {5, 0, 0}}, 3},
      {"apart in z only", {{0, 0, 0}, {0, 0, 1}, {5, 0, 0}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointList list = polygonOf(c.in);
    list.reset(removeDuplicatePoints(list.release()));
    EXPECT_EQ(countNodes(list.get()), c.left);
  }
}

// The first repeat around the polygon removed, then the search begun again from the head: the
// rule the one-pass removal must keep on any run of near points.
std::vector<Point3> withoutRepeatsOneAtATime(std::vector<Point3> points) {
  // Each pass removes at most one point; the loop ends after a pass that removes none, or when no
  // points are left.
  for (bool removed = true; removed && !points.empty();) {
    removed = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The last point wraps to the first, so a closing repeat removes the first point and keeps
      // the last. A single point wraps to itself and is erased.
      const std::size_t next = (i + 1) % points.size();
      if (distance3d(points[i], points[next]) >= kDocTolerance) continue;
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(next));
      removed = true;
      // The removal gives the point a new successor, which must be measured afresh: with x at 0,
      // 0.6 and 1.2 tolerances, 0.6 goes, and 1.2 is then compared with 0 and stays.
      break;
    }
  }
  return points;
}

TEST_F(PointLists, RemoveDuplicatePointsKeepsWhatRemovingOneAtATimeKeeps) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> step(0, 3);
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    // Walks of steps of 0 to 1.5 tolerances: runs of repeats, chains of near points, and a
    // closing point near the first.
    std::vector<Point3> in;
    Point3 at{0, 0, 0};
    // Lengths cycle from 1 to 12, so the 300 runs try each length 25 times, the single point
    // included.
    const int count = 1 + run % 12;
    for (int i = 0; i < count; ++i) {
      in.push_back(at);
      at.x += 0.5 * kDocTolerance * step(random);
      at.y += 0.5 * kDocTolerance * (step(random) - 1);
    }
    PointList list = polygonOf(in);
    list.reset(removeDuplicatePoints(list.release()));
    const std::vector<Point3> expected = withoutRepeatsOneAtATime(in);
    const std::vector<Point3> got = pointsOf(list.get());
    // The sizes must match before the loop below indexes both vectors.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Exact equality holds because removal only drops points and never recomputes a coordinate.
      EXPECT_EQ(got[i].x, expected[i].x) << i;
      EXPECT_EQ(got[i].y, expected[i].y) << i;
    }
  }
}

TEST_F(PointLists, AddUniquePointPutsNewPointsAtTheHead) {
  PointList list(addUniquePoint(nullptr, {1, 1, 0}, true));
  // The flag says whether z counts. Without it (1, 1, 5) repeats (1, 1, 0) and the list comes back
  // unchanged; with it the point is new.
  list.reset(addUniquePoint(list.release(), {1, 1, 5}, false));  // same in plan
  EXPECT_EQ(countNodes(list.get()), 1);
  list.reset(addUniquePoint(list.release(), {1, 1, 5}, true));
  ASSERT_EQ(countNodes(list.get()), 2);
  EXPECT_EQ(list->point.z, 5);
  EXPECT_EQ(list->edgeCode, 0);
}

TEST_F(PointLists, SortByDistanceAscendingWithTiesReversed) {
  PointList list = polygonOf({{3, 0}, {1, 0}, {2, 0}});
  list.reset(sortPointsByDistance({0, 0, 0}, list.release()));
  std::vector<Point3> sorted = pointsOf(list.get());
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].x, 1);
  EXPECT_EQ(sorted[1].x, 2);
  EXPECT_EQ(sorted[2].x, 3);

  PointList ties = polygonOf({{0, 1}, {1, 0}, {0, -1}});
  // All three points are at distance 1, so the input order 0, 1, 2 comes out as 2, 1, 0.
  ties.reset(sortPointsByDistance({0, 0, 0}, ties.release()));
  EXPECT_EQ(ties->vertexIndex, 2);
  EXPECT_EQ(ties->next->vertexIndex, 1);
  EXPECT_EQ(ties->next->next->vertexIndex, 0);
}

TEST_F(PointLists, FreeReturnsNullAndCountWorksOnEmpty) {
  EXPECT_EQ(freePoints(polygonOf({{0, 0}, {1, 1}}).release()), nullptr);
  // The node type is spelled out because it can't be deduced from nullptr.
  EXPECT_EQ(countNodes<PointNode>(nullptr), 0);
  PointNode* made = newPointNode(1, 2, 3, 7, 8, 9, 1);
  EXPECT_EQ(made->edgeCode, 7);
  EXPECT_EQ(made->contourIndex, 9);
  EXPECT_EQ(made->userValue, 0);
  freePoints(made);
}

}  // namespace trlv
