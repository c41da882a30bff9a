// Host fitting over small drawings: the other side of a straight wall, the arc approximation
// of a curved wall, the wall corner, the slab plane and the stair values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/angles.h"
#include "core/records/setup_record.h"
#include "objects/placement/host_fitting.h"
#include "objects/placement/host_fitting_values.h"
#include "objects/tests/host_fitting_fixture.h"
#include "objects/tests/transcript_marks.h"

namespace trlv {
namespace {

using test::messages;
using test::printed;
using test::startTranscript;

constexpr double kAngleTol = 1e-9;  // radians: exact constructions on short lines

class FittingTest : public test::HostFittingTest {
 protected:
  // The picked line (0,0)-(10,0) with its point at (4,0), as the picker leaves it.
  void pickHost(const Point3& a, const Point3& b, const Point3& at) {
    line(a, b, context->hostEntity);
    context->hostPoints[4] = a;
    context->hostPoints[5] = b;
    context->hostPoints[8] = at;
    // Parameter 1 is declared beforehand because it receives the wall's thickness, which the tests
    // read back.
    setSystemValue(1, 0.0, context->parameters);
  }
};

TEST_F(FittingTest, OtherWallSide) {
  // About 0.01 radians, the angle of a line that rises 0.1 over 10. The thickness of such a wall
  // depends on the rotation: the point t * (-sin r, cos r) meets y = 0.3 + 0.01 x at t = 0.3 /
  // (cos r + 0.01 sin r), which is 0.3 for r = 0.
  const double deviation = std::atan2(0.1, 10.0);
  // Across the rotation from (0,0) to the line y = 0.3 + 0.01 x.
  auto across = [](double rotation) { return 0.3 / (std::cos(rotation) + 0.01 * std::sin(rotation)); };
  struct Case {
    const char* name;
    Point3 hostA, hostB, at;  // the picked line and the point on it
    Point3 otherA, otherB;    // the other side
    bool mirrored;
    const char* answer;  // at the alignment prompt; null: none asked
    int result;
    double rotation, p1, p16, p18, p19;
    const char* message;
  };
  // Parameters 18 and 19 share out the deviation: half each on the midline, all of it in one of
  // them when the wall is aligned on one side. The two rows at half pi differ only in mirroring,
  // and parameter 16 changes from 1 to 0. A side that lies below the picked line turns the
  // rotation to pi, while the thickness stays positive. The rows that are not parallel have the
  // picked point at x = 0, where the wall is 0.3 thick.
  const Case cases[] = {
      {"parallel at 0.3", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {0, 0.3, 0}, {10, 0.3, 0}, false,
       nullptr, 1, 0.0, 0.3, 0.0, 0.0, 0.0, ""},
      // the probe reaches 1000 x the unit factor across the line, no further
      {"beyond the probe", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {0, 1000.01, 0}, {10, 1000.01, 0},
       false, nullptr, -1, 0.0, 0.0, 0.0, 0.0, 0.0, "\nCannot find the other side of the wall"},
      {"the other side reversed", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {10, -0.3, 0}, {0, -0.3, 0},
       false, nullptr, 1, piValue, 0.3, 1.0, 0.0, 0.0, ""},
      // Enter at the alignment prompt: the midline, half the deviation each side
      {"not parallel on the midline", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0.3, 0},
       {10, 0.4, 0}, false, "", 1, deviation / 2, across(deviation / 2), 0.0,
       deviation / 2, deviation / 2, ""},
      {"not parallel aligned on the other side", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0.3, 0},
       {10, 0.4, 0}, false, "5,0.35", 1, deviation, across(deviation), 0.0, 0.0,
       deviation, ""},
      {"not parallel aligned on the picked line, mirrored", {0, 0, 0}, {10, 0, 0}, {0, 0, 0},
       {0, 0.3, 0}, {10, 0.4, 0}, true, "5,0", 1, 0.0, 0.3, 1.0, -deviation, 0.0, ""},
      {"unmirrored at half pi", {0, 0, 0}, {0, 10, 0}, {0, 4, 0}, {-0.3, 0, 0}, {-0.3, 10, 0},
       false, nullptr, 1, piValue / 2, 0.3, 1.0, 0.0, 0.0, ""},
      {"mirrored at half pi", {0, 0, 0}, {0, 10, 0}, {0, 4, 0}, {-0.3, 0, 0}, {-0.3, 10, 0},
       true, nullptr, 1, piValue / 2, 0.3, 0.0, 0.0, 0.0, ""},
      {"the alignment prompt cancelled", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 0.3, 0},
       {10, 0.4, 0}, false, "*cancel*", -1, 0.0, 0.0, 0.0, 0.0, 0.0, ""},
      {"a line on the picked one", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {2, 0, 0}, {8, 0, 0},
       false, nullptr, -1, 0.0, 0.0, 0.0, 0.0, 0.0,
       "\nThere are overlapping lines, use TRVAUDIT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty answer is Enter and goes into the queue, while null queues nothing because no
    // prompt is expected.
    if (c.answer != nullptr) input << c.answer;
    pickHost(c.hostA, c.hostB, c.at);
    ads_name other;
    line(c.otherA, c.otherB, other);
    context->mirrored = c.mirrored;
    startTranscript();
    ASSERT_EQ(findOtherWallSide(*context, nullptr), c.result);
    // The queued answer must have been used, which shows that the prompt appeared.
    EXPECT_TRUE(input.empty());
    if (c.result != 1) {
      EXPECT_EQ(messages(), c.message);
      // A failure leaves the context as it was, even when the alignment prompt is cancelled after
      // the other side has been found: no other entity, no rotation, and the alignment still 2.
      EXPECT_FALSE(context->hostRefound);
      EXPECT_FALSE(hasEntity(context->otherHostEntity));
      EXPECT_EQ(context->rotation, 0.0);
      EXPECT_EQ(context->alignment, 2);
    } else {
      EXPECT_TRUE(sameEntity(context->otherHostEntity, other));
      EXPECT_NEAR(context->rotation, c.rotation, kAngleTol);
      EXPECT_NEAR(parameter(1, *context), c.p1, 1e-9);
      EXPECT_EQ(parameter(16, *context), c.p16);
      EXPECT_NEAR(parameter(18, *context), c.p18, kAngleTol);
      EXPECT_NEAR(parameter(19, *context), c.p19, kAngleTol);
      EXPECT_TRUE(context->hostRefound);
    }
    // Without an empty drawing the lines of this case would be candidates for the probe of the
    // next one.
    freshDrawing();
  }
}

TEST_F(FittingTest, TheProbeScalesWithTheUnitFactor) {
  setSetupReal(5, 100.0);  // centimetres: the probe reaches 100000 across
  pickHost({0, 0, 0}, {10, 0, 0}, {4, 0, 0});
  ads_name other;
  // This is the distance refused above with the unit factor 1.
  line({0, 1000.01, 0}, {10, 1000.01, 0}, other);
  ASSERT_EQ(findOtherWallSide(*context, nullptr), 1);
  EXPECT_TRUE(sameEntity(context->otherHostEntity, other));
  EXPECT_NEAR(parameter(1, *context), 1000.01, 1e-9);
}

TEST_F(FittingTest, RefoundHostAsksNoAlignmentAndKeepsTheOtherLine) {
  pickHost({0, 0, 0}, {10, 0, 0}, {0, 0, 0});
  ads_name nearer;
  // A new probe would meet this parallel line at 0.2 first, and parameter 18 would then be 0. The
  // expected half deviation can only come from the line remembered in the context.
  line({0, 0.2, 0}, {10, 0.2, 0}, nearer);
  line({0, 0.3, 0}, {10, 0.4, 0}, context->otherHostEntity);
  context->hostPoints[6] = {0, 0.3, 0};
  context->hostPoints[7] = {10, 0.4, 0};
  // Tells the search that both lines are known from before. Alignment 2 is then taken as the
  // midline without a prompt.
  context->hostRefound = true;
  context->alignment = 2;
  ASSERT_EQ(findOtherWallSide(*context, nullptr), 1);
  EXPECT_EQ(input.dryPrompts(), 0);  // no prompt found the queue empty
  EXPECT_NEAR(parameter(18, *context), std::atan2(0.1, 10.0) / 2, kAngleTol);
}

TEST_F(FittingTest, OtherWallSideReadsTheFacesOrientedLikeTheirLines) {
  pickHost({0, 0, 0}, {10, 0, 0}, {4, 0, 0});
  ads_name other;
  line({0, 0.3, 0}, {10, 0.3, 0}, other);
  // The ends come back exchanged, -2 before 12, so that the face runs the same way as its line
  // from x = 0 to x = 10.
  lineFaces[context->hostEntity[0]] = {{12, 0, 0}, {-2, 0, 0}};  // runs against its line
  ASSERT_EQ(findOtherWallSide(*context, nullptr), 1);
  EXPECT_EQ(context->hostPoints[0].x, -2.0);
  EXPECT_EQ(context->hostPoints[1].x, 12.0);
  EXPECT_EQ(context->hostPoints[2].x, 0.0);  // no face: the line's own ends
  EXPECT_EQ(context->hostPoints[3].x, 10.0);
  EXPECT_EQ(context->hostPoints[6].y, 0.3);
}

TEST_F(FittingTest, OtherWallSideWithoutHostsIsZero) {
  // With the flag set but no entities, the result is 0, which differs from the -1 of a search that
  // found nothing.
  context->hostRefound = true;
  EXPECT_EQ(findOtherWallSide(*context, nullptr), 0);
}

TEST_F(FittingTest, CurvedWall) {
  struct Case {
    const char* name;
    double radius, chord, width, rotation;
    int result;
    double step, span;
  };
  // The angle under which a chord of 15 is seen at radius 1000, about 0.015.
  const double step = 2 * std::asin(15.0 / 2000.0);
  // The failures are cases of geometry: 15 / (2 * 5) = 1.5 and 2100 / 2000 = 1.05 have no arc
  // sine, and an opening of 20 spans about 0.02, less than two steps of 0.015.
  const Case cases[] = {
      {"radius 1000, chord 15, opening 900", 1000, 15, 900, 0.3, 1, step, 2 * std::asin(0.45)},
      {"a chord wider than the arc", 5, 15, 2, 0.0, 0, 0, 0},
      {"an opening wider than the arc", 1000, 15, 2100, 0.0, 0, 0, 0},
      {"an opening shorter than two steps", 1000, 15, 20, 0.0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setChord(c.chord);
    arc({0, 0, 0}, c.radius, 0.0, 3.0, context->hostEntity);
    // The second arc lies 0.3 further out, which parameter 1 must return as the thickness.
    arc({0, 0, 0}, c.radius + 0.3, 0.0, 3.0, context->otherHostEntity);
    context->objectType = kCurvedWall;
    context->rotation = c.rotation;
    setSystemValue(1, 0.0, context->parameters);
    setSystemValue(8, c.width, context->parameters);
    startTranscript();
    ASSERT_EQ(fitCurvedWall(*context), c.result);
    if (c.result == 0) {
      EXPECT_EQ(printed(), "\nThe approximation for the curved wall is too high");
    } else {
      EXPECT_NEAR(parameter(12, *context), c.step, 1e-12);
      EXPECT_NEAR(parameter(12, *context), 0.015, 1e-4);
      EXPECT_NEAR(parameter(1, *context), 0.3, 1e-9);
      EXPECT_EQ(parameter(13, *context), c.radius);
      // Parameters 10 and 11 are relative to the rotation, so adding it gives the angles in the
      // drawing. Those must be whole multiples of the step.
      const double first = parameter(10, *context) + c.rotation;
      const double last = parameter(11, *context) + c.rotation;
      // std::remainder measures to the nearest multiple, so an angle just below one gives a tiny
      // negative number and not nearly a full step.
      EXPECT_NEAR(std::remainder(first, c.step), 0.0, 1e-9);
      EXPECT_NEAR(std::remainder(last, c.step), 0.0, 1e-9);
      // The ends are the outermost multiples inside the opening. Here the opening runs from 0.3 -
      // 0.467 = -0.167 to 0.767, so first is -11 steps, about -0.165, and last is 51 steps, about
      // 0.765.
      EXPECT_GE(first, c.rotation - c.span / 2);
      EXPECT_LT(first, c.rotation - c.span / 2 + c.step);
      EXPECT_LT(last, c.rotation + c.span / 2);
      EXPECT_GE(last, c.rotation + c.span / 2 - c.step);
      EXPECT_NEAR(last - first, 0.9, 0.05);
      EXPECT_EQ(parameter(16, *context), 0.0);
    }
    freshDrawing();
  }
}

TEST_F(FittingTest, CurvedFaceSpansTheWholeFace) {
  setChord(15);
  arc({0, 0, 0}, 1000, 0.0, 3.0, context->hostEntity);
  arc({0, 0, 0}, 1000.3, 0.0, 3.0, context->otherHostEntity);
  arcFaces[context->otherHostEntity[0]] = {{0, 0, 0}, 1000.3, 5.5, 0.5};  // across angle 0
  context->objectType = kCurvedWallOther;
  ASSERT_EQ(fitCurvedWall(*context), 1);
  // The face starts at 5.5 and ends at 0.5 beyond angle 0, so a full turn is added: about 1.283,
  // where the plain difference would be -5.
  const double sweep = 0.5 + 2 * piValue - 5.5;
  EXPECT_NEAR(parameter(20, *context), sweep, 1e-9);
  // For this object type the radius is that of the other arc, 1000.3, and not the 1000 of the
  // host.
  EXPECT_EQ(parameter(13, *context), 1000.3);
  EXPECT_NEAR(context->rotation, normalAngle(5.5 + sweep / 2), 1e-9);
  EXPECT_EQ(parameter(16, *context), 0.0);  // about 1.95 pi: outside 0.75 pi to 1.75 pi
}

TEST_F(FittingTest, WallCorner) {
  // The corner: host (0,0)-(5,0) and other (0,0.3)-(5,0.3) meeting at their west ends the
  // third line from (0,0) and the fourth from (0,0.3), both running south-west.
  line({0, 0, 0}, {5, 0, 0}, context->hostEntity);
  // This line and the fourth end at the corner while the host and the third start there, so the
  // corner has to be found from either end of a line.
  line({5, 0.3, 0}, {0, 0.3, 0}, context->otherHostEntity);
  ads_name third, fourth;
  line({0, 0, 0}, {0, -5, 0}, third);
  line({-0.3, -5, 0}, {0, 0.3, 0}, fourth);
  context->insertionPoint = {0.1, 0.1, 0};
  setSystemValue(1, 0.0, context->parameters);
  ASSERT_EQ(fitBetweenHostLines(*context), 1);
  EXPECT_NEAR(context->rotation, piValue / 2, kAngleTol);
  // About 0.2236, the distance from the insertion point (0.1,0.1) to the corner at (0,0.3).
  EXPECT_NEAR(parameter(1, *context), std::hypot(0.1, 0.2), 1e-12);
  EXPECT_EQ(context->hostPointA.y, 0.3);
  EXPECT_EQ(context->hostPointB.x, 0.1);
  // From B->A (south) the third line (south, 0) comes before the host (east, pi/2): the
  // order is third, fourth (south-south-west of B), other, host.
  EXPECT_NEAR(parameter(20, *context), 0.0, kAngleTol);
  // Measured from south, the fourth line lies at about -0.057, which is normalised to about 6.227.
  // The four angles follow the order of the lines and are not sorted by size.
  EXPECT_NEAR(parameter(21, *context), normalAngle(std::atan2(-5.3, -0.3) + piValue / 2),
              kAngleTol);
  EXPECT_NEAR(parameter(22, *context), piValue / 2, kAngleTol);
  EXPECT_NEAR(parameter(23, *context), piValue / 2, kAngleTol);
  EXPECT_EQ(parameter(16, *context), 1.0);

  // With three lines left the corner is incomplete, and the result is -1.
  acdbEntDel(fourth);
  EXPECT_EQ(fitBetweenHostLines(*context), -1);
}

TEST_F(FittingTest, WallCornerAnglesInLineOrder) {
  // The third line runs south-west from A: further round from B->A than the host, so the
  // order is host, other, fourth, third.
  line({0, 0, 0}, {5, 0, 0}, context->hostEntity);
  line({5, 0.3, 0}, {0, 0.3, 0}, context->otherHostEntity);
  ads_name third, fourth;
  line({-3, -3, 0}, {0, 0, 0}, third);
  line({0, 0.3, 0}, {0, 5, 0}, fourth);
  context->insertionPoint = {0.1, 0.1, 0};
  ASSERT_EQ(fitBetweenHostLines(*context), 1);
  // Measured from south, the host and the other line both point east, at pi / 2. The fourth points
  // north, at pi, and the third points south-west, at -pi / 4, normalised to 7 pi / 4.
  EXPECT_NEAR(parameter(20, *context), piValue / 2, kAngleTol);
  EXPECT_NEAR(parameter(21, *context), piValue / 2, kAngleTol);
  EXPECT_NEAR(parameter(22, *context), piValue, kAngleTol);
  EXPECT_NEAR(parameter(23, *context), 7 * piValue / 4, kAngleTol);
  EXPECT_EQ(findParameter(1, context->parameters), nullptr);  // not declared: not made
}

TEST_F(FittingTest, SlabPlane) {
  struct Case {
    const char* name;
    int kind;
    double slope;  // rise in x per unit
    int result;
    double thickness;
  };
  // The thickness expected is the vertical one: at a slope of 1 the plane stands at 45 degrees,
  // and 0.3 / cos 45 is about 0.424. Kind 16 is refused with -1.
  const Case cases[] = {
      {"flat", 1, 0.0, 1, 0.3},
      {"sloping 100 %", 1, 1.0, 1, 0.3 * std::sqrt(2.0)},
      {"a roof pitch", 16, 0.0, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slab(c.kind, 0.3, c.slope, context->hostEntity);
    ASSERT_EQ(readSlabPlane(*context), c.result);
    if (c.result == 1) {
      EXPECT_NEAR(parameter(24, *context), c.thickness, 1e-12);
      // Parameters 20 to 23 are the factors of the plane a x + b y + c z + d = 0, so the rise
      // along x is -a / c. The last is 0 because the slab passes through the origin.
      const double a = parameter(20, *context), cz = parameter(22, *context);
      EXPECT_NEAR(-a / cz, c.slope, 1e-12);  // z = slope x
      EXPECT_NEAR(parameter(23, *context), 0.0, 1e-12);
    }
    freshDrawing();
  }
}

TEST_F(FittingTest, NoSlabIsTheGround) {
  ASSERT_EQ(readSlabPlane(*context), 1);
  // The plane z = 0 with no thickness: a missing slab is a valid host and not a failure.
  const double expected[] = {0, 0, 1, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(parameter(20 + i, *context), expected[i]);
}

TEST_F(FittingTest, StairValues) {
  context->objectType = kStairCutByRiser;
  test::setUserParameter(context->parameters, 5, 'R', 16);
  test::setUserParameter(context->parameters, 6, 'R', 0.3);
  computeStairValues(*context);
  // The product of parameters 5 and 6, 16 * 0.3 = 4.8.
  EXPECT_NEAR(parameter(4, *context), 4.8, 1e-12);

  context->objectType = kStairCutByRatio;
  setSystemValue(4, 3.0, context->parameters);
  // Clears the 0.3 left by the first half, so that the 0.6 below must have been computed.
  setSystemValue(6, 0.0, context->parameters);
  for (const auto& [number, value] : {std::pair{31, 0.1}, {33, 0.2}, {34, 0.3}}) {
    setSystemValue(number, value, context->parameters);
  }
  computeStairValues(*context);
  EXPECT_NEAR(parameter(6, *context), 0.6, 1e-12);
  // Here parameter 4 is given and 5 follows from it, 3.0 / 0.6 = 5, the reverse of the first half.
  EXPECT_NEAR(parameter(5, *context), 5.0, 1e-12);
  // Parameter 5 was entered as a user's value above; once it is computed its kind is constant.
  EXPECT_EQ(findParameter(5, context->parameters)->kind, kConstant);
}

}  // namespace
}  // namespace trlv
