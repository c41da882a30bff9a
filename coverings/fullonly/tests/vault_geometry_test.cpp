// Vault geometry on small fixtures: profile sampling, the barrel vault's axis, cut planes and
// extrados, and the cross vault's vertices, arches and groins.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/tolerance.h"
#include "coverings/fullonly/barrel_vault.h"
#include "coverings/fullonly/cross_vault.h"
#include "coverings/fullonly/profile_sampling.h"
#include "dbapi.h"

namespace {

using trlv::Point3;
constexpr double pi = std::numbers::pi;
// Drawing units: coordinates computed through a few sines, cosines and plane crossings.
constexpr double kClose = 1e-9;

// The drawing tolerance is a global shared with other code, so the fixture fixes it at 0.001 for
// each test and puts the former value back afterwards. The expected results here then don't depend
// on what ran before.
class VaultGeometry : public trlv::test::ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    trlv::drawingTolerance = 0.001;
  }
  void TearDown() override {
    trlv::drawingTolerance = m_saved;
    ModuleDrawingTest::TearDown();
  }

 private:
  // Read when the fixture object is built, which googletest does before calling SetUp, so it holds
  // the value from before the override.
  double m_saved = trlv::drawingTolerance;
};

// Copies the linked nodes into a vector, so the result stays valid after the temporary list passed
// by a caller is freed. A null head gives an empty vector.
std::vector<Point3> points(const trlv::PointNode* head) {
  std::vector<Point3> out;
  for (; head != nullptr; head = head->next) out.push_back(head->point);
  return out;
}

void expectPoints(const std::vector<Point3>& got, const std::vector<Point3>& want) {
  // A differing count leaves this helper at once, which keeps the loop from indexing past the
  // shorter vector. The calling test itself carries on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, kClose);
    EXPECT_NEAR(got[i].y, want[i].y, kClose);
    EXPECT_NEAR(got[i].z, want[i].z, kClose);
  }
}

// Asking for 2 segments gives 3 points, and the elevations 7 and 3 of the inputs are dropped to 0.
// The line drawn from x = 300 to x = 100 comes out starting at 100, and the arc comes out starting
// at its end angle.
TEST_F(VaultGeometry, ProfilesAreSampledFromTheirStartingEndIntoPlanPoints) {
  // The middle of the quarter arc lies at 45 degrees, where both coordinates are 10 * cos 45 =
  // sqrt(50), about 7.071.
  const double r = std::sqrt(50.0);
  expectPoints(points(trlv::sampleLineProfile({300, 5, 7}, {100, 5, 7}, 2).get()),
               {{100, 5, 0}, {200, 5, 0}, {300, 5, 0}});
  expectPoints(points(trlv::sampleArcProfile({{0, 0, 3}, 10, 0.0, pi / 2}, 2).get()),
               {{0, 10, 0}, {r, r, 0}, {10, 0, 0}});
  // An arc through angle 0 runs back from its end past 0 to its start.
  expectPoints(points(trlv::sampleArcProfile({{0, 0, 0}, 10, 1.5 * pi, pi / 2}, 2).get()),
               {{0, 10, 0}, {10, 0, 0}, {0, -10, 0}});
  // A host ellipse runs from its end back to its start, as an arc does.
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(20, 0, 0), 0.5, 0.0, pi);
  // The major radius is 20 and the ratio 0.5, so the middle parameter pi / 2 falls on the minor
  // axis at y = 10.
  expectPoints(points(trlv::sampleEllipseProfile(&ellipse, {}, 2).get()), {{-20, 0, 0}, {0, 10, 0}, {20, 0, 0}});
}

trlv::CVOLTEBOTTE vaultOn(const Point3& s1, const Point3& e1, const Point3& s2, const Point3& e2) {
  trlv::CVOLTEBOTTE vault;
  vault.line1 = {s1, e1};
  vault.line2 = {s2, e2};
  return vault;
}

// The axis lies halfway across, at y = 400 / 2 = 200, but takes its extent along x from the first
// line alone. A second line that is reversed or shifted by 500 therefore gives the same axis.
TEST_F(VaultGeometry, TheAxisRunsBetweenTheDefinitionLinesOverTheFirstOne) {
  struct Case {
    const char* name;
    Point3 line2[2];
    Point3 axis[2];
  };
  const Case cases[] = {
      {"parallel", {{0, 400, 0}, {1000, 400, 0}}, {{0, 200, 0}, {1000, 200, 0}}},
      {"parallel, drawn the other way", {{1000, 400, 0}, {0, 400, 0}}, {{0, 200, 0}, {1000, 200, 0}}},
      {"shifted along", {{500, 400, 0}, {1500, 400, 0}}, {{0, 200, 0}, {1000, 200, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlv::CVOLTEBOTTE vault = vaultOn({0, 0, 100}, {1000, 0, 300}, c.line2[0], c.line2[1]);
    ASSERT_TRUE(vault.setAxis());
    expectPoints({vault.axis[0], vault.axis[1]}, {c.axis[0], c.axis[1]});
    // The axis itself is flat at z = 0; the slope of the first line survives only in these two
    // elevations.
    EXPECT_EQ(vault.line1StartZ, 100.0);
    EXPECT_EQ(vault.line1EndZ, 300.0);
  }
}

TEST_F(VaultGeometry, TheAxisOfConvergingLinesIsTheirBisector) {
  trlv::CVOLTEBOTTE vault = vaultOn({0, 0, 0}, {1000, 0, 0}, {1000, 200, 0}, {0, 400, 0});
  ASSERT_TRUE(vault.setAxis());
  // Every point of the bisector lies as far from one line as from the other.
  for (const Point3& p : vault.axis) {
    const double fromFirst = std::fabs(p.y);
    // Distance to the line through (1000, 200) and (0, 400), written as 200x + 1000y = 400000.
    // Both ends satisfy it: 200000 + 200000 and 0 + 400000.
    const double fromSecond = std::fabs(p.x * 200 + p.y * 1000 - 400000) / std::hypot(200.0, 1000.0);
    EXPECT_NEAR(fromFirst, fromSecond, kClose);
  }
  // The second line was turned to run the way of the first.
  EXPECT_EQ(vault.line2[0].x, 0.0);
}

// The side by side lines leave a gap from x = 400 to 600, and the end to end ones share just x =
// 400. An overlap of zero length is thus refused like no overlap.
TEST_F(VaultGeometry, LinesThatDoNotFaceEachOtherHaveNoAxis) {
  struct Case {
    const char* name;
    Point3 line1[2];
    Point3 line2[2];
  };
  const Case cases[] = {
      {"60 degrees apart", {{0, 0, 0}, {1000, 0, 0}}, {{0, 400, 0}, {500, 1266.025, 0}}},
      {"side by side", {{0, 0, 0}, {400, 0, 0}}, {{600, 400, 0}, {1000, 400, 0}}},
      {"end to end", {{0, 0, 0}, {400, 0, 0}}, {{400, 400, 0}, {800, 400, 0}}},
      {"a line of no length", {{0, 0, 0}, {0, 0, 0}}, {{0, 400, 0}, {800, 400, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(vaultOn(c.line1[0], c.line1[1], c.line2[0], c.line2[1]).setAxis());
  }
}

// The semicircle of radius 200 between the parallel lines y = 0 and y = 400 along x 0-1000.
trlv::CVOLTEBOTTE semicircleVault(double rotation1) {
  // The arc is drawn flat in plan, away from the lines, and spans x 0 to 400. Placing it turns
  // that span into y 0 to 400 and its height into z. Its 12 segments cover 15 degrees each.
  trlv::CVOLTEBOTTE vault = vaultOn({0, 0, 0}, {1000, 0, 0}, {0, 400, 0}, {1000, 400, 0});
  vault.oneProfile = true;
  vault.rotation1 = rotation1;
  // A fatal ASSERT needs a function returning void, so this helper can only use EXPECT and returns
  // the vault even when a step fails.
  EXPECT_TRUE(vault.setAxis());
  EXPECT_TRUE(vault.placeSampledSections(trlv::sampleArcProfile({{200, -1000, 0}, 200, 0.0, pi}, 12), {}));
  return vault;
}

TEST_F(VaultGeometry, TheExtradosLiesAtTheThicknessOutsideTheIntrados) {
  trlv::CVOLTEBOTTE vault = semicircleVault(0.0);
  const trlv::BarrelCutPlanes cut = vault.cutPlanes();
  const std::vector<trlv::BarrelPanel> panels = vault.panels(cut);
  ASSERT_EQ(panels.size(), 12u);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& [a, b, c, d] = panels[i].corners;
    // The whole list and an index are passed, not one panel, because the direction at a joint
    // depends on the neighbouring panel too.
    const auto outer = trlv::offsetPanel(panels, i, 20.0, cut);
    EXPECT_NEAR(a.x, 0.0, kClose);
    EXPECT_NEAR(b.x, 1000.0, kClose);
    // At a joint the corner moves along the bisector, which for a circle is the radius.
    auto radius = [](const AcGePoint3d& p) { return std::hypot(p.y - 200.0, p.z); };
    // Corner a is shared with the previous panel and d with the next. The first a and the last d
    // lie on the springing lines, have no neighbour and so no bisector, and are left out of the
    // radius checks.
    if (i > 0) {
      EXPECT_NEAR(radius(outer[0]), 220.0, kClose);
    }
    if (i + 1 < panels.size()) {
      EXPECT_NEAR(radius(outer[3]), 220.0, kClose);
    }
    // At the springing it moves square to the panel's edge, outwards.
    if (i == 0) {
      // The first panel's edge leans 7.5 degrees from the vertical, so a 20 thick offset square to
      // it ends near y = -19.83, z = 2.61.
      EXPECT_NEAR((outer[0] - a).dotProduct(d - a), 0.0, kClose);
      EXPECT_NEAR(outer[0].distanceTo(a), 20.0, kClose);
      EXPECT_LT(outer[0].y, 0.0);
    }
    EXPECT_NEAR(outer[1].x, 1000.0, kClose);
    EXPECT_NEAR(outer[2].distanceTo(c), 20.0, kClose);
  }
}

TEST_F(VaultGeometry, ATurnedCutPlaneStaysOnTheSpringingAndLeansAtTheCrown) {
  trlv::CVOLTEBOTTE vault = semicircleVault(30.0);
  const std::vector<trlv::BarrelPanel> panels = vault.panels(vault.cutPlanes());
  ASSERT_EQ(panels.size(), 12u);
  EXPECT_NEAR(panels[0].corners[0].x, 0.0, kClose);
  // Panel 6 starts after six steps of 15 degrees, at the crown. A plane turned by 30 degrees about
  // the springing level has moved 200 * tan 30, about 115.47, at height 200. The sign is left open
  // by fabs.
  EXPECT_NEAR(std::fabs(panels[6].corners[0].x), 200.0 * std::tan(pi / 6), kClose);
  EXPECT_NEAR(panels[6].corners[0].z, 200.0, kClose);
  EXPECT_NEAR(panels[6].corners[1].x, 1000.0, kClose);  // the second plane stays upright
}

// Either winding is accepted. The dart has no crossing sides, but its third vertex lies inside the
// triangle of the other three, and it gets the same answer as the butterfly. The repeated vertices
// are not neighbours, so comparing adjacent ones alone would miss them.
TEST_F(VaultGeometry, CrossVaultVerticesMustMakeAConvexQuadrilateral) {
  struct Case {
    const char* name;
    std::array<Point3, 4> vertices;
    trlv::CrossVertices want;
  };
  const Case cases[] = {
      {"square", {{{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {0, 400, 0}}}, trlv::CrossVertices::Valid},
      {"clockwise trapezium", {{{0, 0, 0}, {0, 300, 0}, {500, 400, 0}, {500, -100, 0}}}, trlv::CrossVertices::Valid},
      {"butterfly", {{{0, 0, 0}, {400, 0, 0}, {0, 400, 0}, {400, 400, 0}}}, trlv::CrossVertices::Butterfly},
      {"dart", {{{0, 0, 0}, {400, 0, 0}, {100, 100, 0}, {0, 400, 0}}}, trlv::CrossVertices::Butterfly},
      {"repeated vertex", {{{0, 0, 0}, {400, 0, 0}, {0, 0, 0}, {0, 400, 0}}}, trlv::CrossVertices::SamePoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(trlv::checkCrossVertices(c.vertices), c.want);
  }
}

// The half span is 200, so a rise of 60 gives an ellipse wider than high and 300 one higher than
// wide. The points column counts both ends, so 21 points are 20 segments.
TEST_F(VaultGeometry, AnArchSpansItsSideAndRisesByTheRise) {
  struct Case {
    const char* name;
    double angle, rise, chord;
    std::size_t points;
  };
  const Case cases[] = {
      {"semicircle at the default chord", 180, 200, 15, 21},
      {"flat arch, major axis across", 120, 60, 15, 13},
      {"pointed arch, major axis up", 90, 300, 15, 35},
      {"no chord: the least count", 180, 200, 0, 11},
  };
  // Supplies just the default base elevation. The expected 200 at both ends of the arch, over
  // vertices at z = 0, rests on that default.
  const trlv::CrossVaultShape base;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const trlv::CrossVaultShape shape{c.angle, c.rise, base.baseElevation};
    const std::vector<AcGePoint3d> arch = trlv::crossArch({0, 0, 0}, {400, 0, 0}, shape, c.chord);
    ASSERT_EQ(arch.size(), c.points);
    EXPECT_TRUE(arch.front().isEqualTo(AcGePoint3d(0, 0, 200)));
    EXPECT_TRUE(arch.back().isEqualTo(AcGePoint3d(400, 0, 200)));
    double top = 0.0;
    for (const AcGePoint3d& p : arch) {
      EXPECT_NEAR(p.y, 0.0, kClose);
      top = std::max(top, p.z);
    }
    // The crown is a sample only for an even count; otherwise the highest lies just below it.
    EXPECT_LE(top, 200.0 + c.rise + kClose);
    // Allows the highest sample to miss the crown by 3 % of the rise: for a rise of 60 it must lie
    // above 258.2.
    EXPECT_GT(top, 200.0 + c.rise * 0.97);
  }
}

TEST_F(VaultGeometry, TheWebsMeetOnTheDiagonals) {
  const std::array<Point3, 4> square = {{{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {0, 400, 0}}};
  const std::vector<trlv::CrossFace> faces = trlv::crossVaultFaces(square, {180, 200, 200}, 15);
  // Each of the four sides gives 20 strips, one per arch segment, and one triangle, 84 faces in
  // all.
  ASSERT_EQ(faces.size(), 4u * 21);
  for (const trlv::CrossFace& face : faces) {
    // The first two corners lie on the groins, the diagonals x = y and x + y = 400.
    for (int k = 0; k < 2; ++k) {
      const AcGePoint3d& p = face.corners[k];
      // The smaller of the two residuals is taken because a corner need lie on one diagonal only:
      // (100, 300) misses x = y by 200 but satisfies x + y = 400.
      EXPECT_NEAR(std::min(std::fabs(p.x - p.y), std::fabs(p.x + p.y - 400)), 0.0, kClose);
    }
    if (face.cornerCount == 3) {
      // A triangle still fills all four corner slots, repeating its first corner in the last. Its
      // third corner is the centre (200, 200), where the diagonals cross.
      EXPECT_TRUE(face.corners[3].isEqualTo(face.corners[0]));
      EXPECT_NEAR(std::hypot(face.corners[2].x - 200, face.corners[2].y - 200), 0.0, kClose);
    }
  }
}

}  // namespace
