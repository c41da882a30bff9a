// Hip roofs over every simple plan: the straight skeleton and the checked solver against the
// reference skeleton, the solver's right roofs kept as they are, and the closed-roof check on
// roofs with a fault.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "coverings/roofs/hip_roof_eaves.h"
#include "coverings/roofs/hip_roof_solve.h"
#include "coverings/roofs/roof_check.h"
#include "coverings/roofs/roof_skeleton.h"
#include "coverings/tests/hip_roof_fixture.h"
#include "coverings/tests/roof_plans.h"

namespace trlv::test {
namespace {

constexpr double kSlope = 30.0;
constexpr int kRandomPlans = 60;         // of each family
constexpr int kSolverStarVertices = 14;  // at most, in the plans the solver runs on
constexpr unsigned kLargeStars = 20;
constexpr int kLargeStarVertices = 400;  // at most
constexpr unsigned kSkeletonVariants = 3;  // the perturbations the roof command tries

using Faces = std::vector<Eaves>;

std::vector<RoofPlan> allPlans(int starVertices) {
  std::vector<RoofPlan> plans = namedPlans();
  for (unsigned seed = 1; seed <= kRandomPlans; ++seed) {
    plans.push_back(randomStarPlan(seed, starVertices));
    plans.push_back(randomOrthogonalPlan(seed));
  }
  return plans;
}

// Turned by 0.3 radians about the origin and moved far from it.
Eaves placedElsewhere(const Eaves& plan) {
  Eaves out;
  for (const Point3& p : plan)
    out.push_back({p.x * std::cos(0.3) - p.y * std::sin(0.3) + 73125, p.x * std::sin(0.3) + p.y * std::cos(0.3) - 4410,
                   650});
  return out;
}

void expectClosedRoofOfTheSkeleton(const Eaves& eaves, const Faces& faces) {
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(checkHipRoof(eaves, faces, kSlope), RoofFault::None);
  expectMatchesReference(eaves, faces, kSlope, drawingTolerance);
}

// The same faces, point for point, exactly.
void expectSameFaces(const Faces& faces, const Faces& expected) {
  ASSERT_EQ(faces.size(), expected.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    ASSERT_EQ(faces[f].size(), expected[f].size()) << "face " << f;
    for (std::size_t i = 0; i < faces[f].size(); ++i)
      EXPECT_TRUE(geotest::near(faces[f][i], expected[f][i], 0.0)) << "face " << f << " point " << i;
  }
}

// Turned, the plans' equal widths are equal only to the round-off: the reference then takes
// some of their coinciding events apart the other way, so the turned roofs are held to the
// closed-roof check alone.
TEST_F(HipRoofSolverTest, TheSkeletonRoofsEveryPlanAsTheReferenceDoes) {
  for (const RoofPlan& plan : allPlans(kMaxHipRoofPoints)) {
    SCOPED_TRACE(plan.name);
    const Faces faces = hipRoofSkeleton(plan.points, kSlope);
    EXPECT_EQ(faces.size(), plan.points.size());
    expectClosedRoofOfTheSkeleton(plan.points, faces);
    const Eaves turned = placedElsewhere(plan.points);
    EXPECT_EQ(checkHipRoof(turned, hipRoofSkeleton(turned, kSlope), kSlope), RoofFault::None);
  }
}

// The lazy split search takes the full search's events in the same order: the very same
// roofs, on every perturbation. Stars of hundreds of vertices have reflex vertices that outlive
// many candidate edges that prove no split, and so pass over the edges again.
TEST_F(HipRoofSolverTest, TheLazySplitSearchRoofsAsTheFullSearchDoes) {
  std::vector<RoofPlan> plans = allPlans(kMaxHipRoofPoints);
  for (unsigned seed = 1; seed <= kLargeStars; ++seed) plans.push_back(randomStarPlan(seed, kLargeStarVertices));
  int roofs = 0;
  for (const RoofPlan& plan : plans)
    for (unsigned variant = 0; variant < kSkeletonVariants; ++variant) {
      SCOPED_TRACE(plan.name + " variant " + std::to_string(variant));
      const Faces full = hipRoofSkeleton(plan.points, kSlope, variant, SplitSearch::Full);
      expectSameFaces(hipRoofSkeleton(plan.points, kSlope, variant, SplitSearch::Lazy), full);
      roofs += full.empty() ? 0 : 1;
    }
  EXPECT_GT(roofs, 0) << "no roof to compare";
}

// Random stars with a skeleton arc of a few thousandths almost in line with a long ridge: the
// arc's ends are corners of one face and lie on a straight run of the other, and the check
// still puts each piece on the line it lies on.
TEST_F(HipRoofSolverTest, AShortArcInLineWithARidgeKeepsBothFacesClosed) {
  for (unsigned seed : {67u, 2105u}) {
    const RoofPlan plan = randomStarPlan(seed);
    SCOPED_TRACE(plan.name);
    expectClosedRoofOfTheSkeleton(plan.points, hipRoofSkeleton(plan.points, kSlope));
  }
}

TEST_F(HipRoofSolverTest, EveryPlanGetsAClosedRoofAndTheSolversRightRoofsStay) {
  int kept = 0;
  for (const RoofPlan& plan : allPlans(kSolverStarVertices)) {
    SCOPED_TRACE(plan.name);
    HipRoofSolver alone;
    alone.slope = kSlope;
    const HipRoofResult own = alone.search(plan.points);
    solver.slope = kSlope;
    const HipRoofResult r = solveHipRoof(solver, plan.points);
    ASSERT_EQ(r.status, HipRoofStatus::Solved) << trlvtest::transcriptText();
    expectClosedRoofOfTheSkeleton(plan.points, r.faces);
    if (own.status == HipRoofStatus::Solved && checkHipRoof(plan.points, own.faces, kSlope) == RoofFault::None) {
      ++kept;
      expectSameFaces(r.faces, own.faces);
    }
    EXPECT_EQ(trlvtest::transcriptText().find("Cannot create"), std::string::npos) << trlvtest::transcriptText();
  }
  EXPECT_GT(kept, 0) << "no roof of the solver was kept";
}

// Plans the solver gives a wrong roof for without a word: the check finds the fault.
TEST_F(HipRoofSolverTest, TheSolversWrongRoofsFailTheCheck) {
  for (const char* name : {"T with a porch", "two wings on one side"}) {
    SCOPED_TRACE(name);
    for (const RoofPlan& plan : namedPlans()) {
      if (plan.name != name) continue;
      solver.slope = kSlope;
      const HipRoofResult r = solver.search(plan.points);
      ASSERT_EQ(r.status, HipRoofStatus::Solved);
      EXPECT_EQ(checkHipRoof(plan.points, r.faces, kSlope), RoofFault::NotTiled);
    }
  }
}

// A right roof damaged one way at a time.
TEST_F(HipRoofSolverTest, TheCheckFindsEveryFaultOfARoof) {
  const Eaves l = plan({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}});
  const Faces right = hipRoofSkeleton(l, kSlope);
  ASSERT_EQ(checkHipRoof(l, right, kSlope), RoofFault::None);
  struct Case {
    const char* name;
    Faces faces;
    RoofFault fault;
  };
  Faces missing = right, twice = right, reversed = right, lifted = right, moved = right, open = right;
  missing.erase(missing.begin() + 2);
  twice.push_back(right[2]);
  std::reverse(reversed[0].begin(), reversed[0].end() - 2);
  lifted[0][0].z += 5;
  // The valley's top moved 10 away from the left eave and 3 up, along its own plane.
  moved[0][0].x += 10;
  moved[0][0].z += 3;
  open[3].pop_back();
  const Case cases[] = {
      {"a pitch missing", missing, RoofFault::NotTiled},
      {"a pitch twice", twice, RoofFault::NotTiled},
      {"a pitch folded", reversed, RoofFault::FoldedFace},
      {"a point off its plane", lifted, RoofFault::OffPlane},
      {"a point moved along its plane onto the ridge, off the ridge's plane", moved, RoofFault::OffPlane},
      {"a pitch not ending on its eave", open, RoofFault::OpenFace},
      {"no pitch", {}, RoofFault::OpenFace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(checkHipRoof(l, c.faces, kSlope), c.fault);
  }
}

}  // namespace
}  // namespace trlv::test
