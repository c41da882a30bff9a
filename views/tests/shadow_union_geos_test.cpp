// The union steps against an outside geometry library (GEOS): on seeded random sets of turned
// squares, convex polygons, stars and clusters, given all counter-clockwise, all clockwise or
// mixed, the outlines cover exactly the union of the inputs within the wide tolerance, none
// crosses or touches itself, and no two overlap unless their union would ring a hole (such a
// pair is kept as it was: an outline cannot hold the hole).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/tests/geos_session.h"
#include "views/shadow_polygons.h"
#include "views/tests/shadow_random_sets.h"
#include "views/tests/shadow_union_run.h"
#include "views/tests/view_fixture.h"

namespace trlv::test {
namespace {

constexpr int kRandomSets = 1000;

// A hole pinched off at one vertex is part of the outer ring in GEOS's union; growing the union
// by this much makes it a hole of its own.
constexpr double kPinchOpening = 1e-6;

// How far the steps may move the outline: a vertex within the wide tolerance in x and in y
// is one vertex, so it may move that far along both axes.
double moveBound() { return shadowWideTolerance() * std::sqrt(2.0) + 1e-9; }

std::string describe(const std::vector<Outline>& set) {
  std::string text;
  for (const Outline& ring : set) {
    for (const Point3& p : ring) text += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    text += "\n";
  }
  return text;
}

// The oracle: the outlines are simple, together they cover the inputs' union and no more,
// within the move bound, and two of them overlap by more than it only where their union rings
// a hole.
void expectTrueUnion(const std::vector<Outline>& inputs, const std::vector<Outline>& outlines) {
  SCOPED_TRACE("inputs:\n" + describe(inputs) + "outlines:\n" + describe(outlines));
  Geos geos;
  ASSERT_FALSE(outlines.empty());
  std::vector<GEOSGeometry*> in, out;
  for (const Outline& ring : inputs) in.push_back(geos.polygon(ring));
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    ASSERT_GE(outlines[i].size(), 3u);
    EXPECT_TRUE(geos.simpleRing(outlines[i])) << "outline " << i << " crosses or touches itself";
    out.push_back(geos.polygon(outlines[i]));
  }
  GEOSGeometry* truth = geos.unionOf(in);
  GEOSGeometry* ours = geos.unionOf(out);
  EXPECT_TRUE(geos.covers(geos.grown(truth, moveBound()), ours)) << "outlines reach too far";
  EXPECT_TRUE(geos.covers(geos.grown(ours, moveBound()), truth)) << "outlines leave out a part";
  for (std::size_t i = 0; i < outlines.size(); ++i)
    for (std::size_t j = i + 1; j < outlines.size(); ++j) {
      GEOSGeometry* common = geos.intersection(geos.polygon(outlines[i]), geos.polygon(outlines[j]));
      if (geos.area(geos.grown(common, -moveBound())) == 0.0) continue;  // exact: nothing left
      GEOSGeometry* pair = geos.unionOf({geos.polygon(outlines[i]), geos.polygon(outlines[j])});
      const int holes = geos.holes(geos.grown(pair, kPinchOpening));
      EXPECT_GT(holes, 0) << "outlines " << i << " and " << j << " overlap";
    }
}

std::vector<Outline> united(const std::vector<Outline>& inputs) {
  return outlinesOf(runUnionSteps(sceneList(inputs)));
}

class ShadowUnionGeos : public ViewTest {};

struct Case {
  const char* name;
  std::vector<Outline> polygons;
};

// Pairs that once came back overlapping or displaced, each as it reached the union.
const Case kCases[] = {
    {"two turned squares, both counter-clockwise",
     {{{26.349956435758038, 54.911559248119858, 0}, {-13.465534449430002, 51.074022854610618, 0},
       {-9.6279980559207559, 11.258531969422567, 0}, {30.187492829267285, 15.096068362931824, 0}},
      {{58.27048892958716, 62.942425263294815, 0}, {19.471426070277705, 53.214490166916249, 0},
       {29.199361166656267, 14.415427307606798, 0}, {67.998424025965718, 24.143362403985357, 0}}}},
    {"a counter-clockwise and a clockwise square",
     {{{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}},
      {{20, 60, 0}, {60, 60, 0}, {60, 20, 0}, {20, 20, 0}}}},
};

TEST_F(ShadowUnionGeos, CasesThatFailedOnceGiveTheTrueUnion) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    expectTrueUnion(c.polygons, united(c.polygons));
  }
}

// Random sets that once came back with an outline moved off the true union by more than the
// wide tolerance, or crossing itself.
struct Regression {
  const char* name;
  unsigned seed;
  Turning turning;
};

const Regression kRegressions[] = {
    {"a part of a star left out, all counter-clockwise", 129, Turning::CounterClockwise},
    {"a part left out, mixed", 80, Turning::Mixed},
    {"an outline crossing itself, all clockwise", 391, Turning::Clockwise},
};

TEST_F(ShadowUnionGeos, SetsThatFailedOnceGiveTheTrueUnion) {
  for (const Regression& c : kRegressions) {
    SCOPED_TRACE(c.name);
    const std::vector<Outline> inputs = RandomSet(c.seed).make(c.turning);
    expectTrueUnion(inputs, united(inputs));
  }
}

TEST_F(ShadowUnionGeos, RandomSetsInEachTurningGiveTheTrueUnion) {
  int united = 0;
  for (unsigned seed = 1; seed <= kRandomSets; ++seed) {
    const Turning turning = static_cast<Turning>(seed % 3);
    SCOPED_TRACE("seed " + std::to_string(seed) + " turning " + std::to_string(seed % 3));
    const std::vector<Outline> inputs = RandomSet(seed).make(turning);
    const std::vector<Outline> outlines = trlv::test::united(inputs);
    united += outlines.size() < inputs.size();
    expectTrueUnion(inputs, outlines);
    if (HasFailure()) break;  // one set in full rather than the same fault many times
  }
  EXPECT_GT(united, kRandomSets / 2) << "the sets overlap often enough to test the union";
}

}  // namespace
}  // namespace trlv::test
