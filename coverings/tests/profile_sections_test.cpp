// The sections of a swept profile: where the profile stands at a bend, an end, a rise, and
// how the view direction and the vertical rules turn it.
#include "coverings/profiles/profile_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sweep_recorder.h"

namespace trlv::test {
namespace {

constexpr double kPointTol = 1e-4;  // the expected points are written to five decimals
constexpr double kSqrtHalf = 0.70711;

struct SectionCase {
  const char* name;
  std::vector<Point3> neighbours;  // pp, p, v, n, nn; a NaN x marks an absent one
  AcGeVector3d reference;
  bool verticalAxis;
  bool verticalEnds;
  // The profile's points (0,0), (2,0), (2,1), (0,1) placed, in the section's reverse order.
  std::vector<Point3> expected;
};

const double kNone = std::nan("");

const Point3* present(const Point3& p) { return std::isnan(p.x) ? nullptr : &p; }

TEST(ProfileSections, TheProfileStandsInTheBisectorPlaneToTheRightAndUp) {
  const SectionCase cases[] = {
      // A left turn of 90 degrees in plan: x runs along the bisector to the right, stretched by
      // sqrt 2 so that both bands keep their width; y stays 1.
      {"plan corner",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {kNone}},
       {0, 0, 1},
       false,
       false,
       {{10, 0, 1}, {12, -2, 1}, {12, -2, 0}, {10, 0, 0}}},
      // Seen from below the first up vector points down: the profile turns over.
      {"plan corner seen from below",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {kNone}},
       {0, 0, -1},
       false,
       false,
       {{10, 0, -1}, {8, 2, -1}, {8, 2, 0}, {10, 0, 0}}},
      // Without a bend the section is square to the path and unstretched.
      {"straight through",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {kNone}},
       {0, 0, 1},
       false,
       false,
       {{10, 0, 1}, {10, -2, 1}, {10, -2, 0}, {10, 0, 0}}},
      {"first point of an open path",
       {{kNone}, {kNone}, {0, 0, 0}, {10, 0, 0}, {kNone}},
       {0, 0, 1},
       false,
       false,
       {{0, 0, 1}, {0, -2, 1}, {0, -2, 0}, {0, 0, 0}}},
      // A sloped end segment without a further bend: up is square to the slope.
      {"last point of a rising segment",
       {{kNone}, {0, 0, 0}, {10, 0, 10}, {kNone}, {kNone}},
       {0, 0, 1},
       false,
       false,
       {{10 - kSqrtHalf, 0, 10 + kSqrtHalf},
        {10 - kSqrtHalf, -2, 10 + kSqrtHalf},
        {10, -2, 10},
        {10, 0, 10}}},
      // The railings' end stands on world Z whatever the slope.
      {"vertical end of a rising segment",
       {{kNone}, {0, 0, 0}, {10, 0, 10}, {kNone}, {kNone}},
       {0, 0, 1},
       false,
       true,
       {{10, 0, 11}, {10, -2, 11}, {10, -2, 10}, {10, 0, 10}}},
      // A bend that turns and rises: up is the normal of the bend's plane, turned upwards...
      {"rising bend",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {kNone}},
       {0, 0, 1},
       false,
       false,
       {{10, -kSqrtHalf, kSqrtHalf},
        {12, -1.41421 - kSqrtHalf, -1.41421 + kSqrtHalf},
        {12, -1.41421, -1.41421},
        {10, 0, 0}}},
      // ... or world Z with the vertical axis, x staying horizontal.
      {"rising bend on the vertical axis",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {10, 10, 10}, {kNone}},
       {0, 0, 1},
       true,
       false,
       {{10, 0, 1}, {11.63299, -2.30940, 1}, {11.63299, -2.30940, 0}, {10, 0, 0}}},
      // A bend in a vertical plane keeps world Z as its up vector.
      {"bend in a vertical plane",
       {{kNone}, {0, 0, 0}, {10, 0, 0}, {20, 0, 10}, {kNone}},
       {0, 0, -1},
       false,
       false,
       {{10, 0, 1}, {10, -2 * 1.08239, 1}, {10, -2 * 1.08239, 0}, {10, 0, 0}}},
  };
  ToleranceScope tolerance(0.001);
  PointList profile = rectangleProfile();
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SectionRules rules;
    rules.verticalAxis = c.verticalAxis;
    rules.verticalEnds = c.verticalEnds;
    rules.reference = c.reference;
    const std::vector<Point3>& nb = c.neighbours;
    PointList section(sectionAtVertex(profile.get(), present(nb[0]), present(nb[1]), nb[2],
                                      present(nb[3]), present(nb[4]), rules));
    std::vector<Point3> placed = pointsOf(section.get());
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(placed[i].x, c.expected[i].x, kPointTol);
      EXPECT_NEAR(placed[i].y, c.expected[i].y, kPointTol);
      EXPECT_NEAR(placed[i].z, c.expected[i].z, kPointTol);
    }
  }
}

// The reference carries the up vector from bend to bend: a second left turn stays up, and a
// right turn after it too, although the bend normals point the other way.
TEST(ProfileSections, TheReferenceKeepsOneOrientationAlongThePath) {
  ToleranceScope tolerance(0.001);
  SectionRules rules;
  AcGeVector3d up;
  const double scale = sectionUpVector(up, {10, 0, 0}, {0, 10, 0}, rules);
  EXPECT_NEAR(scale, std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(up.isEqualTo({0, 0, 1}));
  sectionUpVector(up, {0, 10, 0}, {10, 0, 0}, rules);
  EXPECT_TRUE(up.isEqualTo({0, 0, 1}));
  EXPECT_TRUE(rules.reference.isEqualTo({0, 0, 1}));
  rules.reference = {0, 0, -1};
  sectionUpVector(up, {0, 10, 0}, {10, 0, 0}, rules);
  EXPECT_TRUE(up.isEqualTo({0, 0, -1}));
}

}  // namespace
}  // namespace trlv::test
