// The handrail and parapet body: offsets and joins of its path, and the faces of its block
// for the small paths whose faces can be told one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "block_parts.h"
#include "core/geometry/angles.h"
#include "core/records/scale_table.h"
#include "stair_fixture.h"
#include "stairs/handrail_body.h"

namespace trlv::test {
namespace {

// Appends a line segment whose underside rises from zs to ze with a constant height.
PathSegment* addLine(PathList& path, const Point3& a, const Point3& b, double zs, double ze, double height) {
  // initPathSegment hands back the pointer it is given, so allocation and reset fit in one line.
  // The reset comes before the fields are filled because it would clear them.
  auto* s = initPathSegment(new PathSegment);
  s->geometry[0] = a;
  s->geometry[1] = b;
  s->baseStart = zs;
  s->baseEnd = ze;
  s->heightStart = s->heightEnd = height;
  // The path owns the whole chain through its head: the first segment goes into the smart pointer,
  // later ones hang on the last next. The returned pointer is only borrowed and dies with the
  // path.
  PathSegment* last = path.get();
  if (last == nullptr) {
    path.reset(s);
    return s;
  }
  while (last->next != nullptr) last = last->next;
  last->next = s;
  return s;
}

// An arc uses the two geometry points differently from a line: the first is the centre, the second
// packs radius, start angle and end angle (radians) into x, y and z. That lets addLine do the
// linking before the kind is changed.
PathSegment* addArc(PathList& path, const Point3& centre, double radius, double start, double end, bool ccw,
                    double zs, double ze, double height) {
  PathSegment* s = addLine(path, centre, {radius, start, end}, zs, ze, height);
  s->kind = kPathArc;
  // Written for both directions, since initPathSegment leaves the flag at 1 and a clockwise arc
  // would otherwise turn the wrong way.
  s->counterClockwise = ccw ? 1 : 0;
  return s;
}

bool near(const Point3& a, const Point3& b) {
  return std::fabs(a.x - b.x) < kPointTolerance && std::fabs(a.y - b.y) < kPointTolerance &&
         std::fabs(a.z - b.z) < kPointTolerance;
}

// A face is vertical when all its corners lie over one plan line.
bool vertical(const Part& f) {
  double ux = f.at[1].x - f.at[0].x, uy = f.at[1].y - f.at[0].y;
  // When corners 0 and 1 stand one above the other, their edge has no plan direction, so the one
  // from corner 0 to corner 2 is taken. Without this the cross product below would be zero for
  // every corner and any such face would pass.
  if (std::hypot(ux, uy) < kPointTolerance) ux = f.at[2].x - f.at[0].x, uy = f.at[2].y - f.at[0].y;
  for (int k = 1; k < 4; ++k) {
    double vx = f.at[k].x - f.at[0].x, vy = f.at[k].y - f.at[0].y;
    // The cross product is the distance of the corner from the plan line times the length of the
    // reference edge, so a longer edge makes the test stricter: at length 100 a corner may stray
    // by a hundredth of the tolerance.
    if (std::fabs(ux * vy - uy * vx) > kPointTolerance) return false;
  }
  return true;
}

bool horizontalAt(const Part& f, double z) {
  for (const Point3& p : f.at) {
    if (std::fabs(p.z - z) > kPointTolerance) return false;
  }
  return true;
}

// Each test fills path with addLine and addArc, then either calls build or runs solvePath itself
// to look at the offsets. Solving comes before buildBlock, and the faces are read back from the
// drawing under body.blockName.
class HandrailBodyTest : public StairTest {
 protected:
  // Arcs are cut into chords of the plot scale's approximation.
  void SetUp() override {
    StairTest::SetUp();
    TRLV_FSCALA::rxInit();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so the class registration goes while the base fixture
    // is still up.
    TRLV_FSCALA::rxRemove();
    StairTest::TearDown();
  }
  // Solves and builds the path; the block's faces.
  std::vector<Part> build(double width, bool toRight, double shift = 0) {
    // EXPECT and not ASSERT, because gtest's fatal checks need a function returning void. After a
    // failed solve the build therefore still runs, and later failures may only follow from the
    // first.
    EXPECT_TRUE(body.solvePath(path.get(), false, "3DSTAIRS_HR", width, toRight, shift));
    body.buildBlock(path.get(), nullptr, "0", false);
    EXPECT_FALSE(body.blockName.empty());
    return blockParts(body.blockName, &blockFlags);
  }
  static int count(const std::vector<Part>& faces, bool (*test)(const Part&)) {
    int n = 0;
    for (const Part& f : faces) n += test(f) ? 1 : 0;
    return n;
  }

  PathList path;
  CCorrimano body;
  int blockFlags = 0;
};

TEST_F(HandrailBodyTest, ASingleLineIsABox) {
  addLine(path, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
  std::vector<Part> faces = build(6, false);
  EXPECT_EQ(blockFlags & 1, 1) << "an anonymous block";
  ASSERT_FALSE(faces.empty());
  int tops = 0, bottoms = 0, caps = 0, sides = 0;
  for (const Part& f : faces) {
    EXPECT_EQ(f.type, "3DFACE");
    EXPECT_EQ(f.layer, "3DSTAIRS_HR");
    EXPECT_EQ(f.colour, 256);
    // The order of the tests matters. A cap is vertical too, so it must be recognised by its
    // constant x before the general vertical case counts the rest as sides.
    if (horizontalAt(f, 10)) ++tops;
    else if (horizontalAt(f, 0)) ++bottoms;
    else if (vertical(f) && std::fabs(f.at[0].x - f.at[1].x) < kPointTolerance &&
             std::fabs(f.at[0].x - f.at[2].x) < kPointTolerance) ++caps;
    else if (vertical(f)) ++sides;
  }
  EXPECT_EQ(tops, 1);
  EXPECT_EQ(bottoms, 1);
  EXPECT_EQ(caps, 2) << "one at each end";
  EXPECT_GE(sides, 4) << "each side rectangle triangulated";
  // The bar lies to the left of the walk: y from 0 to 6.
  for (const Part& f : faces) {
    for (const Point3& p : f.at) EXPECT_TRUE(p.y > -kPointTolerance && p.y < 6 + kPointTolerance);
  }
}

TEST_F(HandrailBodyTest, CollinearLinesOfOneSlopeShareAHiddenEdgeAndNoStep) {
  // Both lines climb 5 over 50, and the second underside starts at 5 where the first ends. The top
  // thus runs 10, 15, 20 without a break.
  addLine(path, {0, 0, 0}, {50, 0, 0}, 0, 5, 10);
  addLine(path, {50, 0, 0}, {100, 0, 0}, 5, 10, 10);
  std::vector<Part> faces = build(6, true);
  std::vector<Part> tops;
  for (const Part& f : faces) {
    // The second underside climbs from 5 to 10, so height alone does not separate it from the
    // tops. The filter relies on corner 0 lying at the start of a quad, where undersides have 0 or
    // 5 and tops 10 or 15.
    if (!vertical(f) && f.at[0].z > 9) tops.push_back(f);
  }
  ASSERT_EQ(tops.size(), 2u);
  // In group 70 of a 3DFACE the bits 1, 2, 4 and 8 hide the first to fourth edge. A top quad
  // therefore has its start edge first and its end edge third.
  EXPECT_EQ(tops[0].flags, 4) << "the first quad hides its end edge";
  EXPECT_EQ(tops[1].flags, 1) << "the second hides its start edge";
  for (const Part& f : faces) {
    bool atJoint = vertical(f) && std::fabs(f.at[0].x - 50) < kPointTolerance &&
                   std::fabs(f.at[1].x - 50) < kPointTolerance && std::fabs(f.at[2].x - 50) < kPointTolerance;
    EXPECT_FALSE(atJoint) << "no step face where the slope goes on";
  }
}

TEST_F(HandrailBodyTest, AJumpBetweenLevelLinesIsClosedByAStepFace) {
  addLine(path, {0, 0, 0}, {50, 0, 0}, 0, 0, 10);
  // The underside jumps from 0 to 20 and the top from 10 to 30 at x = 50, which leaves two upright
  // gaps to close.
  addLine(path, {50, 0, 0}, {100, 0, 0}, 20, 20, 10);
  std::vector<Part> faces = build(6, true);
  int steps = 0;
  for (const Part& f : faces) {
    bool atJoint = vertical(f) && std::fabs(f.at[0].x - 50) < kPointTolerance &&
                   std::fabs(f.at[2].x - 50) < kPointTolerance;
    if (!atJoint) continue;
    ++steps;
    EXPECT_EQ(f.flags, 0);
  }
  EXPECT_EQ(steps, 2) << "one at the top, one at the underside";
}

TEST_F(HandrailBodyTest, ACornerIsMitredAndItsCutCornersFilled) {
  addLine(path, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
  addLine(path, {100, 0, 0}, {100, 100, 0}, 0, 0, 10);
  ASSERT_TRUE(body.solvePath(path.get(), false, "3DSTAIRS_HR", 6, true, 0));
  const PathSegment& a = *path;
  const PathSegment& b = *path->next;
  // To the right of a left turn: the offset meets outside the corner.
  EXPECT_TRUE(near(a.offsetGeometry[0], {0, -6, 0}));
  EXPECT_TRUE(near(a.offsetGeometry[1], {106, -6, 0}));
  EXPECT_TRUE(near(b.offsetGeometry[0], {106, -6, 0}));
  EXPECT_TRUE(near(b.offsetGeometry[1], {106, 100, 0}));
  body.buildBlock(path.get(), nullptr, "0", false);
  std::vector<Part> top;
  for (const Part& f : blockParts(body.blockName)) {
    if (horizontalAt(f, 10)) top.push_back(f);
  }
  // Two squared quads and the two triangles of the cut corner (106, -6), level: every
  // edge between them hidden.
  ASSERT_EQ(top.size(), 4u);
  int triangles = 0;
  for (const Part& f : top) {
    // A triangle is stored as a four-cornered face whose last corner repeats the first. Its fourth
    // edge has no length, and flags 13 leave only the second edge visible.
    if (!near(f.at[0], f.at[3])) continue;
    ++triangles;
    EXPECT_EQ(f.flags, 1 + 4 + 8);
  }
  EXPECT_EQ(triangles, 2);
}

TEST_F(HandrailBodyTest, APathEndingWithAnArcTakesItsEndCapFromTheLastChord) {
  addLine(path, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
  addArc(path, {100, 50, 0}, 50, -piValue / 2, 0, true, 0, 0, 10);
  std::vector<Part> faces = build(6, false);
  std::vector<Part> caps;
  for (const Part& f : faces) {
    // Keeps upright faces with all edges visible that go from the top, corners 0 and 1 at z 10,
    // down to the underside at z 0.
    if (vertical(f) && f.flags == 0 && std::fabs(f.at[0].z - 10) < kPointTolerance &&
        std::fabs(f.at[1].z - 10) < kPointTolerance && std::fabs(f.at[2].z) < kPointTolerance) {
      caps.push_back(f);
    }
  }
  // The line's start cap, the arc's caps at its start and at its end ray (angle 0).
  bool startCap = false, arcEndCap = false;
  for (const Part& c : caps) {
    startCap |= near(c.at[0], {0, 0, 10});
    arcEndCap |= near(c.at[0], {150, 50, 10});
  }
  EXPECT_TRUE(startCap);
  EXPECT_TRUE(arcEndCap);
  int chords = 0;
  // Flags 10 are 2 + 8, the second and fourth edges hidden.
  for (const Part& f : faces) chords += f.flags == 10 && horizontalAt(f, 10) ? 1 : 0;
  EXPECT_GT(chords, 1) << "the arc's top in chords with the radial edges hidden";
}

TEST_F(HandrailBodyTest, ShiftMovesThePathOnlyWhenNotZero) {
  struct Case {
    const char* name;
    double shift;
    bool toRight;
    double y;  // of the path after solving
  } cases[] = {
      {"no shift", 0, true, 0},
      {"a rounding shift is none", 1e-9, true, 0},
      {"to the left when the bar goes right", 5, true, 5},
      {"to the right when the bar goes left", 5, false, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // solvePath moves the stored geometry itself when there is a shift, so each case needs a newly
    // made path.
    path.reset();
    addLine(path, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
    ASSERT_TRUE(body.solvePath(path.get(), false, "X", 6, c.toRight, c.shift));
    EXPECT_NEAR(path->geometry[0].y, c.y, kPointTolerance);
    EXPECT_NEAR(path->geometry[1].y, c.y, kPointTolerance);
    // The shift works against the width: to the right the bar's far side lies at 5 - 6 = -1, to
    // the left at -5 + 6 = 1.
    EXPECT_NEAR(path->offsetGeometry[0].y, c.y + (c.toRight ? -6 : 6), kPointTolerance);
  }
}

TEST_F(HandrailBodyTest, PathsThatCannotBeOffsetOrJoinedAreRefused) {
  struct Case {
    const char* name;
    void (*make)(PathList&);
  } cases[] = {
      {"an arc whose offset radius vanishes",
       [](PathList& p) { addArc(p, {0, 0, 0}, 6, 0, 1, true, 0, 0, 10); }},
      {"a line of no length", [](PathList& p) { addLine(p, {5, 5, 0}, {5, 5, 0}, 0, 0, 10); }},
      {"a line that misses the next arc's circle",
       [](PathList& p) {
         addLine(p, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
         addArc(p, {100, 500, 0}, 20, 0, 1, true, 0, 0, 10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    path.reset();
    c.make(path);
    // Offsetting 6 to the left shrinks the first arc's radius to 6 - 6 = 0. In the last case the
    // line moves to y = 6, while the circle, reduced to radius 14 about y = 500, reaches down only
    // to 486.
    EXPECT_FALSE(body.solvePath(path.get(), false, "X", 6, false, 0));
  }
}

TEST_F(HandrailBodyTest, ALineMeetsAnArcAtTheMeetingNearerToBothEnds) {
  addLine(path, {0, 0, 0}, {100, 0, 0}, 0, 0, 10);
  addArc(path, {100, 50, 0}, 50, -piValue / 2, 0, true, 0, 0, 10);
  ASSERT_TRUE(body.solvePath(path.get(), false, "X", 6, false, 0));
  // Offset left: the line at y = 6, the arc's radius 44; they meet at x = 100 - sqrt(44^2 - 44^2).
  const PathSegment& line = *path;
  const PathSegment& arc = *path->next;
  // For an arc offsetGeometry[1].x is the radius, 50 - 6 = 44. The circle's lowest point is then
  // 50 - 44 = 6, so the line just touches it at (100, 6).
  EXPECT_NEAR(arc.offsetGeometry[1].x, 44, kPointTolerance);
  EXPECT_NEAR(line.offsetGeometry[1].y, 6, kPointTolerance);
  EXPECT_NEAR(line.offsetGeometry[1].x, 100, kPointTolerance);
  // Compared by its sine, so that -90 and 270 degrees both count as the same start angle.
  EXPECT_NEAR(std::sin(arc.offsetGeometry[1].y), -1, 1e-9);
}

TEST(PathSegmentInit, ClearsAllButTheSavedUnderside) {
  PathSegment s;
  // Every field gets a value other than the one expected after the reset, so a field left out of
  // it would show.
  s.kind = kPathArc;
  s.counterClockwise = 0;
  s.heightEnd = 4;
  s.riseAfter = 2;
  s.savedBase = 7;
  initPathSegment(&s);
  EXPECT_EQ(s.kind, kPathLine);
  EXPECT_EQ(s.counterClockwise, 1);
  EXPECT_EQ(s.heightEnd, 0);
  EXPECT_EQ(s.riseAfter, 0);
  EXPECT_EQ(s.savedBase, 7);
}

}  // namespace
}  // namespace trlv::test
