// The stair model's defaults, its write-back of accepted options, and the moves of its
// definition elements.
#include <gtest/gtest.h>

#include "core/records/setup_record.h"
#include "stair_fixture.h"

namespace trlv::test {
namespace {

using StairModelTest = StairTest;
using namespace stairvar;

// The constructor reads the setup variables, so they have to be set before the model is made.
// Those not set here show their defaults.
TEST_F(StairModelTest, ANewModelTakesTheDrawingVariables) {
  setSetupReal(kFloorElevation, 300);
  setSetupInt(kStructureKind, 2);
  setSetupText(kTreadLayer, "MYTREADS");
  // A flag variable counts as set for values other than 1 too: 3 is read as true.
  setSetupInt(kLastTreadOnArrival, 3);
  CSCALA model;
  EXPECT_EQ(model.structureKind, 2);
  EXPECT_EQ(model.arrivalMode, 1);
  EXPECT_DOUBLE_EQ(model.startElevation, 300);
  // Both elevations come from the one floor elevation variable, so a new stair starts with equal
  // ones.
  EXPECT_DOUBLE_EQ(model.arrivalElevation, 300);
  EXPECT_DOUBLE_EQ(model.floorDistance, 300);
  EXPECT_DOUBLE_EQ(model.cutLineSlope, 0.17);
  EXPECT_DOUBLE_EQ(model.slabThickness, 25);
  EXPECT_EQ(model.layers[kLayerBase], "STAIRS");
  EXPECT_EQ(model.layers[kLayerTreads], "MYTREADS");
  EXPECT_EQ(model.layers[kLayerOutlines], "2DSTAIRS_AC");
  EXPECT_TRUE(model.lastTreadOnArrival);
  EXPECT_FALSE(model.useRiser);
  EXPECT_EQ(model.treadCount, 0);
  EXPECT_EQ(model.riserHeight, 0);
}

// The write-back happens when a model is destroyed, so each model lives in a block of its own and
// the variables are read after the block has closed. Without settingsChanged nothing is written.
TEST_F(StairModelTest, AcceptedOptionsGoBackOnlyWhenSettingsChanged) {
  auto change = [](CSCALA& m) {
    m.useRiser = false;
    m.lastTreadOnArrival = true;
    m.floorDistance = 320;
    m.cutLineSlope = 0.3;
    m.parapetLeftArrival = 5;
    m.slabThickness = 40;   // not written back
    m.arrowSize = 99;       // not written back
    // The layer name stays in the model as well: the variable still reads 3DSTAIRS_TR at the end.
    m.setLayer(kLayerTreads, "OTHER");
  };
  // Set to 1 first, so that the 0 written back is seen as a change.
  setSetupInt(kUseRiser, 1);
  {
    CSCALA editing;
    change(editing);
  }
  double distance = 0;
  getSetupReal(kFloorDistance, distance);
  EXPECT_EQ(distance, 300) << "an edited stair leaves the defaults alone";
  {
    CSCALA created;
    change(created);
    created.settingsChanged = true;
  }
  // The flags start at -1, a value neither outcome has, so a read that stored nothing would show.
  int use = -1, last = -1;
  double slope = 0, parapet = 0, slab = 0, arrow = 0;
  std::string layer;
  getSetupInt(kUseRiser, use);
  getSetupInt(kLastTreadOnArrival, last);
  getSetupReal(kFloorDistance, distance);
  getSetupReal(kCutLineSlope, slope);
  getSetupReal(kParapetLeftArrival, parapet);
  getSetupReal(kSlabThickness, slab);
  getSetupReal(kArrowSize, arrow);
  getSetupText(kTreadLayer, layer);
  EXPECT_EQ(use, 0);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(distance, 320);
  EXPECT_EQ(slope, 0.3);
  EXPECT_EQ(parapet, 5);
  // The slab thickness and the arrow size keep their defaults of 25 and 15, although the model
  // held 40 and 99 when it was destroyed.
  EXPECT_EQ(slab, 25);
  EXPECT_EQ(arrow, 15);
  EXPECT_EQ(layer, "3DSTAIRS_TR");
}

TEST_F(StairModelTest, ALayerFieldHoldsAtMostItsCapacity) {
  CSCALA model;
  // A name that is too long is cut to the capacity and not refused.
  model.setLayer(kLayerRisers, std::string(400, 'R'));
  EXPECT_EQ(model.layers[kLayerRisers].size(), kStairLayerChars);
}

TEST_F(StairModelTest, ArcChordsRunFromTheElementsStartToItsEnd) {
  // A quarter circle of radius 100 about the origin, walked from 90 degrees down to 0.
  const double q = std::acos(-1.0) / 2;
  // The second point holds the radius and the two angles, here 0 to 90 degrees, while the ends
  // after it give the walk from 90 down to 0. The chords have to follow the ends and not the order
  // of the angles.
  StairDefinitionElement arc = newStairElement({0, 0, 0}, {100, 0, q}, {0, 100, 0}, {100, 0, 0},
                                               1, nullptr, false, 10);
  // The arc is about 157 long, so chords of at most 10 need at least 16 pieces. The check also
  // guards front() and back() below.
  ASSERT_GT(arc.approximation.size(), 5u);
  expectPoint(arc.approximation.front().start, 0, 100);
  expectPoint(arc.approximation.back().end, 100, 0);
  for (const StairApproxSegment& s : arc.approximation) {
    EXPECT_LE(std::hypot(s.end.x - s.start.x, s.end.y - s.start.y), 10 + kPointTolerance);
  }
}

// A stair's chord length is stored in its data: one below the drawing tolerance cannot
// approximate its arcs, and the commands refuse the stair with the approximation message.
TEST_F(StairModelTest, AStoredChordBelowTheToleranceIsRefused) {
  const double q = std::acos(-1.0) / 2;
  struct Case {
    const char* name;
    double chord;
    bool built;
  } cases[] = {
      {"normal", 15, true},
      {"tiny", 0.00003, false},
      {"zero", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSCALA model;
    model.sideA = {line({0, 0, 0}, {0, 100, 0})};
    model.sideB = {newStairElement({0, 0, 0}, {500, 0, q}, {500, 0, 0}, {0, 500, 0}, 1, nullptr, false, c.chord)};
    // The transcript keeps growing from case to case. Searching from this position keeps the
    // message of an earlier case from being counted for this one.
    const std::size_t before = transcriptText().size();
    EXPECT_EQ(stairArcsApproximated(model), c.built);
    const bool told = transcriptText().find("The approximation for the curved wall is too high", before) != std::string::npos;
    EXPECT_EQ(told, !c.built);
  }
}

TEST_F(StairModelTest, ElementsMoveToTheWorldAndBack) {
  const double q = std::acos(-1.0) / 2;
  StairElements list = {line({10, 0, 0}, {10, 50, 0}),
                        newStairElement({0, 0, 0}, {10, 0, q}, {10, 0, 0}, {0, 10, 0}, 1, nullptr, false, 2)};
  const Point3 at{100, 200, 0};
  // Each element is turned first and then moved. The second end of the line, (10, 50), turns to
  // (-50, 10) and lands at (50, 210).
  for (StairDefinitionElement& e : list) elementToWorld(e, at, q, 2);
  // Turned by 90 degrees about (100, 200): (10, 0) relative lands at (100, 210).
  expectPoint(list[0].P1, 100, 210);
  expectPoint(list[0].P2, 50, 210);
  expectPoint(list[1].P1, 100, 200);
  // An arc keeps its centre in P1 and its radius and two angles in P2. Only the angles take up the
  // turn, from 0 and 90 degrees to 90 and 180.
  EXPECT_NEAR(list[1].P2.y, q, kPointTolerance) << "the arc's angles follow its turned ends";
  EXPECT_NEAR(list[1].P2.z, 2 * q, kPointTolerance);
  // The stored chords move along with the element, so they need not be made again.
  expectPoint(list[1].approximation.front().start, 100, 210);
  // The offset is subtracted and the turn stays: (100, 210) becomes (0, 10), not the (10, 0) the
  // line started from.
  translateElements(list, 100, 200);
  expectPoint(list[0].P1, 0, 10);
  expectPoint(list[0].Q2, -50, 10);
  expectPoint(list[1].P1, 0, 0);
  // Q1 and Q2 are the end points of an arc as well as of a line, and they have to move together
  // with P1, P2 and the chords.
  expectPoint(list[1].Q1, 0, 10);
  expectPoint(list[1].approximation.back().end, -10, 0);
}

}  // namespace
}  // namespace trlv::test
