// The hip-roof solver's steps on small fixtures: the normalisation, the planes, the ten
// rejection reasons, the filter's restarts, the joins, the face search's choices and limits,
// and the merging of aligned eaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry/angles.h"
#include "coverings/roofs/hip_roof_solver.h"
#include "coverings/tests/hip_roof_fixture.h"

namespace trlv::test {
namespace {

constexpr double kTol = 1e-9;  // normalised coordinates of exact inputs

void expectPoint(const Point3& p, const Point3& expected) {
  EXPECT_NEAR(p.x, expected.x, kTol);
  EXPECT_NEAR(p.y, expected.y, kTol);
  EXPECT_NEAR(p.z, expected.z, kTol);
}

// The plane whose eave starts at the point, given in the input's coordinates.
RoofPlane& planeStartingAt(HipRoofSolver& solver, const Point3& start) {
  for (RoofPlane& p : solver.planes) {
    Point3 original = p.start;
    solver.denormalisePoint(original);
    if (std::hypot(original.x - start.x, original.y - start.y) < 1e-6) return p;
  }
  ADD_FAILURE() << "no plane starts at (" << start.x << ", " << start.y << ")";
  return solver.planes.front();
}

// A plane of its own for the steps that read only segments and outlines.
RoofPlane& addPlane(HipRoofSolver& solver, const Point3& start, const Point3& end,
                    RoofSegmentList segments = {}) {
  RoofPlane p;
  p.start = start;
  p.end = end;
  p.segments = std::move(segments);
  p.outline = {start, end};
  solver.planes.push_back(std::move(p));
  return solver.planes.back();
}

void expectSegments(const RoofSegmentList& list, const std::vector<RoofSegment>& expected) {
  ASSERT_EQ(list.size(), expected.size());
  auto s = list.begin();
  for (std::size_t i = 0; i < expected.size(); ++i, ++s) {
    SCOPED_TRACE(i);
    expectPoint(s->a, expected[i].a);
    expectPoint(s->b, expected[i].b);
  }
}

TEST_F(HipRoofSolverTest, NormalisationMovesTheNearestVertexToTheOriginAndScalesToTen) {
  struct Case {
    const char* name;
    Eaves points;
    Point3 translation;  // the nearest vertex in plan (the first on ties), the first one's z
    double extent;       // the largest plan distance between two points
  };
  const Case cases[] = {
      {"nearest", {{300, 400, 650}, {2300, 400, 660}, {300, 100, 640}}, {300, 100, 650},
       std::hypot(2000.0, 300.0)},
      {"tie", {{0, 500, 10}, {500, 0, 20}, {500, 500, 30}}, {0, 500, 10}, std::hypot(500.0, 500.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Eaves points = c.points;
    const EaveNormalisation norm = solver.normaliseEaves(points.data(), 3);
    expectPoint(norm.translation, c.translation);
    EXPECT_NEAR(norm.factor, 10.0 / c.extent, kTol);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point3& p = c.points[i];
      expectPoint(points[i], {(p.x - c.translation.x) * norm.factor,
                              (p.y - c.translation.y) * norm.factor,
                              (p.z - c.translation.z) * norm.factor});
      Point3 back = points[i];
      solver.denormalisePoint(back);
      EXPECT_NEAR(back.x, p.x, 1e-9 * c.extent);
      EXPECT_NEAR(back.y, p.y, 1e-9 * c.extent);
      EXPECT_NEAR(back.z, p.z, 1e-9 * c.extent);
    }
  }
}

// The L: the list runs backwards from the last edge; the half angles of its convex corners
// (45 degrees) are raised to pi/3, the reflex vertex (400, 400) keeps 135 degrees; each plane
// rises inward from its eave edge at the slope. Its planes of the two edges facing -x, and of
// the two facing -y, are parallel and meet in no line; every other pair gives one line to
// each of its planes.
TEST_F(HipRoofSolverTest, PlanesRunBackwardsAlongTheEavesAndMeetInLines) {
  Eaves e = plan({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}});
  solver.slope = 30.0;
  solver.normaliseEaves(e.data(), 6);
  ASSERT_TRUE(solver.buildRoofPlanes(e.data(), 6));
  solver.intersectRoofPlanes();
  struct Row {
    int edge;
    double halfStart, halfEnd;
    std::size_t lines;
  };
  const double floor = M_PI / 3, reflex = 3 * M_PI / 4;
  const Row rows[] = {{5, floor, floor, 5}, {4, floor, floor, 4},  {3, reflex, floor, 4},
                      {2, floor, reflex, 4}, {1, floor, floor, 4}, {0, floor, floor, 5}};
  auto p = solver.planes.begin();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edge);
    ASSERT_NE(p, solver.planes.end());
    const Point3& from = e[r.edge];
    const Point3& to = e[(r.edge + 1) % 6];
    expectPoint(p->start, from);
    expectPoint(p->end, to);
    EXPECT_NEAR(p->halfStart, r.halfStart, 1e-12);
    EXPECT_NEAR(p->halfEnd, r.halfEnd, 1e-12);
    EXPECT_EQ(p->lines.size(), r.lines);
    // One unit inside the edge the plane is 0.3 higher.
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const AcGePoint3d inside(from.x - dy / len, from.y + dx / len, 0.3);
    EXPECT_NEAR(p->plane.signedDistanceTo(inside), 0.0, 1e-12);
    ++p;
  }
  EXPECT_EQ(p, solver.planes.end());
}

// The bottom plane of the normalised 1000 x 500 rectangle: its eave runs from (0, 0) to
// (W, 0), the half angles of its right corners are raised to 60 degrees, its neighbours are
// the planes of the two short edges.
class RejectionReasons : public HipRoofSolverTest {
 protected:
  void SetUp() override {
    HipRoofSolverTest::SetUp();
    Eaves e = plan({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
    solver.slope = 30.0;
    solver.normaliseEaves(e.data(), 4);
    ASSERT_TRUE(solver.buildRoofPlanes(e.data(), 4));
    w = e[1].x;
    h = e[2].y;
  }
  int reject(const Point3& a, const Point3& b, const RoofSegmentList& kept = {}) {
    auto bottom = std::prev(solver.planes.end());  // the first edge's plane is the last
    return solver.rejectRoofSegment(kept, a, b, *bottom, *std::prev(bottom), solver.planes.front());
  }
  double w = 0.0, h = 0.0;
};

TEST_F(RejectionReasons, GiveTheFirstReasonThatApplies) {
  const Point3 in1{2, 1, 0.3}, in2{3, 1, 0.3};
  struct Case {
    const char* name;
    Point3 a, b;
    RoofSegmentList kept;
    bool cancelled;
    int reason;
  };
  const Case cases[] = {
      {"inside both wedges", in1, in2, {}, false, 0},
      {"an end below the eave", {2, 1, -0.01}, in2, {}, false, 1},
      {"below the eave beats every later reason", {2, 1, -0.01}, {2, 1, -0.01}, {}, true, 1},
      {"cancelled", in1, in2, {}, true, 2},
      {"both ends equal", in1, in1, {}, false, 3},
      {"a beyond the half angle at start", {0.5, 1, 0.3}, in2, {}, false, 4},
      {"a on the eave line", {3, 0, 0}, in2, {}, false, 4},
      {"a beyond the half angle at end", {w - 0.5, 1, 0.3}, in2, {}, false, 5},
      {"b beyond the half angle at start", in1, {0.5, 1, 0.3}, {}, false, 6},
      {"b beyond the half angle at end", in1, {w - 0.5, 1, 0.3}, {}, false, 7},
      {"already kept", in1, in2, {{in2, in1}, {in1, in2}}, false, 8},
      {"already kept reversed", in1, in2, {{in2, in1}}, false, 9},
      {"touching the opposite eave edge", {w / 2, h, 0.3 * h}, in1, {}, false, 10},
      {"from the eave start, touching the preceding edge's plane only", {0, 0, 0}, in1, {}, false, 0},
      {"from the eave end, touching the following edge's plane only", {w, 0, 0}, {w - 2, 1, 0.3},
       {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver.cancelled = c.cancelled;
    EXPECT_EQ(reject(c.a, c.b, c.kept), c.reason);
  }
}

TEST_F(RejectionReasons, PollTheBreakKey) {
  input << "*break*";
  EXPECT_EQ(reject({2, 1, 0.3}, {3, 1, 0.3}), 0) << "the test that polls goes on";
  EXPECT_TRUE(solver.cancelled);
  EXPECT_EQ(reject({2, 1, 0.3}, {3, 1, 0.3}), 2);
}

// A plane on the eave (0, 0)-(10, 0): a hip from the eave to X, and segments leaving X.
TEST_F(HipRoofSolverTest, AFreeEndIsOneNoOtherSegmentLeavesAtAnAngle) {
  const Point3 s{0, 0, 0}, x{3, 3, 1}, y{7, 3, 1}, back{1, 1, 1.0 / 3.0};
  struct Case {
    const char* name;
    RoofSegmentList segments;  // the first is the one counted
    int free;
  };
  const Case cases[] = {
      {"a hip alone", {{s, x}}, 1},
      {"a hip joined by a ridge", {{s, x}, {x, y}}, 0},
      {"joined by a ridge given the other way", {{s, x}, {y, x}}, 0},
      {"a segment back along the hip joins nothing", {{s, x}, {x, back}}, 1},
      {"a ridge free at both ends", {{x, y}}, 2},
      {"a ridge joined at one end", {{x, y}, {s, x}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solver.planes.clear();
    const RoofPlane& p = addPlane(solver, s, {10, 0, 0}, c.segments);
    EXPECT_EQ(solver.countFreeEnds(p, p.segments.front()), c.free);
  }
}

// The filter restarts its scan of a plane after each removal, so that a chain left dangling
// goes whole; a plane scanned before is not scanned again when a later one drops a segment
// that it shared.
TEST_F(HipRoofSolverTest, TheFilterRestartsAPlaneAndNeverGoesBack) {
  const Point3 s{0, 0, 0}, x{3, 3, 1}, y{7, 3, 1}, z{8, 5, 1.5}, e{10, 0, 0};
  const RoofSegment hip{s, x}, ridge{x, y}, spur{y, z}, otherHip{e, y};
  // P: hip, ridge and a spur to z, where nothing goes on. Q shares them all.
  RoofPlane& p = addPlane(solver, s, e, {hip, ridge, spur});
  RoofPlane& q = addPlane(solver, e, s, {hip, ridge, spur});
  // R holds a hip and a segment back to the eave that join at y; T holds that hip alone and
  // U the other segment alone, each dangling there.
  const RoofSegment down{y, s};
  RoofPlane& r = addPlane(solver, {0, 10, 0}, {0, 0, 0}, {otherHip, down});
  RoofPlane& t = addPlane(solver, {10, 10, 0}, {0, 10, 0}, {otherHip});
  RoofPlane& u = addPlane(solver, {10, 20, 0}, {10, 10, 0}, {down});
  solver.filterRoofSegments();
  EXPECT_TRUE(p.segments.empty()) << "the spur, then the ridge, then the hip dangle";
  EXPECT_TRUE(q.segments.empty()) << "nothing is shared once P has lost them";
  {
    SCOPED_TRACE("R was scanned while T and U still shared its segments");
    expectSegments(r.segments, {otherHip, down});
  }
  EXPECT_TRUE(t.segments.empty());
  EXPECT_TRUE(u.segments.empty());
  EXPECT_EQ(trlvtest::transcriptText(), "Segments filtering.\n");
}

TEST_F(HipRoofSolverTest, JoinsAddEveryUnionOfCollinearSegmentsMeetingEndToEnd) {
  const Point3 p0{0, 0, 1}, p1{1, 0, 1}, p2{2, 0, 1}, p3{3, 0, 1}, off{1, 1, 1};
  const RoofSegment a{p0, p1}, b{p1, p2}, c{p2, p3};
  struct Case {
    const char* name;
    RoofSegmentList segments;
    bool afterFirst;  // insert right after the first segment instead of at the front
    std::vector<RoofSegment> expected;
  };
  const Case cases[] = {
      {"three pieces, at the front", {a, b, c}, false, {{p1, p3}, {p0, p3}, {p0, p2}, a, b, c}},
      {"three pieces, after the first", {a, b, c}, true, {a, {p1, p3}, {p0, p3}, {p0, p2}, b, c}},
      {"pieces given the other way round", {{p1, p0}, {p2, p1}}, false, {{p0, p2}, {p1, p0}, {p2, p1}}},
      {"a turn is no union", {a, {p1, off}}, false, {a, {p1, off}}},
      {"a gap is no union", {a, c}, false, {a, c}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    solver.planes.clear();
    RoofPlane& p = addPlane(solver, {0, -1, 0}, {3, -1, 0}, k.segments);
    solver.joinStraightSegments(p, k.afterFirst ? &p.segments.front() : nullptr);
    expectSegments(p.segments, k.expected);
  }
}

TEST_F(HipRoofSolverTest, TheNextSegmentIsTheOneWhoseFarEndIsNearestToTheStart) {
  const Point3 start{0, 0, 0}, current{10, 0, 0};
  RoofPlane& p = addPlane(solver, start, current);
  const RoofSegment toFar{current, {9, 5, 1}}, toNear{{4, 3, 1}, current}, tie{current, {4, -3, 1}};
  struct Case {
    const char* name;
    std::vector<const RoofSegment*> candidates;
    std::vector<bool> dropped;
    int index;
    Point3 next;
  };
  const Case cases[] = {
      {"nearest far end, given as a", {&toFar, &toNear}, {false, false}, 1, {4, 3, 1}},
      {"the earlier on a tie", {&toNear, &tie}, {false, false}, 0, {4, 3, 1}},
      {"a dropped candidate is passed", {&toNear, &toFar}, {true, false}, 1, {9, 5, 1}},
      {"none left", {&toNear}, {true}, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Point3 next{};
    EXPECT_EQ(HipRoofSolver::pickNextRoofSegment(p, c.candidates, c.dropped, current, next), c.index);
    if (c.index >= 0) expectPoint(next, c.next);
  }
}

TEST_F(HipRoofSolverTest, OutlineEdgesCrossOnlyAwayFromSharedEnds) {
  struct Case {
    const char* name;
    Point3 a, b, c, d;
    bool cross;
  };
  const Case cases[] = {
      {"crossing", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
      {"crossing at other heights", {0, 0, 5}, {2, 2, 1}, {0, 2, 0}, {2, 0, 3}, true},
      {"one ends on the other", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 2, 0}, true},
      {"sharing an end", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, false},
      {"sharing an end the other way", {0, 0, 0}, {2, 0, 0}, {3, 3, 0}, {0, 0, 0}, false},
      {"apart", {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HipRoofSolver::outlineEdgesCross(c.a, c.b, c.c, c.d), c.cross);
  }
}

// Thirty candidates at one vertex end that branch with a message; twenty-nine are searched.
TEST_F(HipRoofSolverTest, ThirtyCandidatesAtAVertexEndTheBranch) {
  for (int count : {29, 30}) {
    SCOPED_TRACE(count);
    solver.planes.clear();
    const Point3 start{0, 0, 0}, end{10, 0, 0};
    RoofPlane& p = addPlane(solver, start, end);
    for (int k = 0; k < count; ++k) p.segments.push_back({end, {5, 1 + 0.1 * k, 1}});
    const std::string before = trlvtest::transcriptText();
    EXPECT_FALSE(solver.traceRoofFaces(start, end, solver.planes.begin(), nullptr));
    const bool told = trlvtest::transcriptText().size() > before.size();
    EXPECT_EQ(told, count == 30);
    if (told) {
      EXPECT_EQ(trlvtest::transcriptText().substr(before.size()), "Too much number of segments!");
    }
    EXPECT_EQ(p.outline.size(), 2u) << "the search left a point on the outline";
  }
}

// The T's two top eave edges (1200, 400)-(750, 400) and (450, 400)-(0, 400): the first search
// fails, and trial 1 merges the second one's plane into the first one's.
class AlignedEaves : public HipRoofSolverTest {
 protected:
  void SetUp() override {
    HipRoofSolverTest::SetUp();
    prepare(plan({{0, 0}, {1200, 0}, {1200, 400}, {750, 400}, {750, 900}, {450, 900}, {450, 400},
                  {0, 400}}));
    ASSERT_FALSE(solver.traceFromHead());
    g1 = &planeStartingAt(solver, {1200, 400, 0});
    g2 = &planeStartingAt(solver, {450, 400, 0});
    before1 = g1->segments.size();
    before2 = g2->segments.size();
  }
  RoofPlane* g1 = nullptr;
  RoofPlane* g2 = nullptr;
  std::size_t before1 = 0, before2 = 0;
};

TEST_F(AlignedEaves, MergeTheSecondPlaneIntoTheFirst) {
  EXPECT_EQ(solver.resolveAlignedEaves(), 1);
  for (const RoofPlane& p : solver.planes) EXPECT_EQ(p.merged, &p == g2 ? 1 : 0);
  EXPECT_TRUE(HipRoofSolver::planeHasSegment(*g1, g2->start, g2->end))
      << "the merged eave edge is a segment of the plane it joined";
  EXPECT_EQ(g2->outline.size(), 2u) << "a merged plane traces no face";
  EXPECT_EQ(trlvtest::transcriptText(), "Segments computation.\nSegments filtering.\nResolving alignments.\n");
}

// A break during the only group's trial: the search of the trial fails, the trial is undone,
// and no group is left, so the resolution gives 0 with the break noted for the caller.
TEST_F(AlignedEaves, ABreakUndoesTheTrial) {
  input << "*break*";
  EXPECT_EQ(solver.resolveAlignedEaves(), 0);
  EXPECT_TRUE(solver.cancelled);
  EXPECT_EQ(g2->merged, 0);
  EXPECT_EQ(g1->segments.size(), before1);
  EXPECT_EQ(g2->segments.size(), before2);
  EXPECT_EQ(solver.resolveAlignedEaves(), -1) << "once cancelled, a group is not tried";
}

}  // namespace
}  // namespace trlv::test
