// The stair's blocks as the generator leaves them in the drawing: the INSERT and its
// container, the plan block of the arrival, and per structure kind the faces of the main
// block on their layers at their heights.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "block_parts.h"
#include "stair_fixture.h"
#include "stairs/stair_generation.h"

namespace trlv::test {
namespace {

// Three corners fix the plane, so the fourth is not compared.
bool horizontal(const Part& f) {
  return std::fabs(f.at[0].z - f.at[1].z) < kPointTolerance && std::fabs(f.at[0].z - f.at[2].z) < kPointTolerance;
}

// Builds a flight of five riser lines, lets a test change the model, then reads the result back
// from the drawing through two levels of blocks: the INSERT names the container, and the
// container's first part names the main block.
class StairGenerationTest : public StairTest {
 protected:
  void SetUp() override {
    StairTest::SetUp();
    model = std::make_unique<CSCALA>();
    straightFlight(*model, 5, 110, 30);
    // The flight is moved to x 200-310, so that a world coordinate can't be mistaken for one
    // relative to the insertion point.
    for (StairDefinitionElement& t : model->treads) {
      t.P1.x += 200;
      t.P2.x += 200;
    }
    for (StairElements* side : {&model->sideA, &model->sideB}) {
      for (StairDefinitionElement& e : *side) {
        e.P1.x += 200;
        e.P2.x += 200;
        e.Q1.x += 200;
        e.Q2.x += 200;
      }
    }
    // Five riser lines make four treads, whose tops lie at 5 + 20 i: 25, 45, 65 and 85.
    model->riserHeight = 20;
    model->startOffset = 5;
    model->treadCount = 5;
  }
  // Generates the stair; the main block's parts by layer.
  std::map<std::string, std::vector<Part>> generate() {
    GenerateStairBlocks(*model, 0.0);
    ads_name stair;
    // The stair is found as the drawing's last entity, so the generator has to add the INSERT
    // after everything else. EXPECT is used because ASSERT can't stand in a function that returns
    // a value.
    EXPECT_EQ(acdbEntLast(stair), RTNORM);
    ResbufPtr data(acdbEntGet(stair));
    container = blockParts(textOf(data.get(), 2), &containerFlags);
    insertLayer = textOf(data.get(), 8);
    insertAt = pointOf(data.get(), 10);
    std::map<std::string, std::vector<Part>> byLayer;
    // Without this return an empty container would be indexed below.
    if (container.empty()) return byLayer;
    for (const Part& p : blockParts(container[0].block, &mainFlags)) byLayer[p.layer].push_back(p);
    return byLayer;
  }
  static std::set<double> heights(const std::vector<Part>& faces) {
    std::set<double> z;
    for (const Part& f : faces) {
      // Rounding to six decimals lets the set be compared exactly with whole heights, and merges
      // faces that differ only by rounding error.
      if (f.type == "3DFACE" && horizontal(f)) z.insert(std::round(f.at[0].z * 1e6) / 1e6);
    }
    return z;
  }

  std::unique_ptr<CSCALA> model;
  std::vector<Part> container;
  int containerFlags = 0, mainFlags = 0;
  std::string insertLayer;
  Point3 insertAt;
};

TEST_F(StairGenerationTest, TheInsertAndItsContainer) {
  model->startElevation = 300;
  model->arrivalElevation = 600;
  generate();
  EXPECT_EQ(insertLayer, "STAIRS");
  // The insertion point is the first tread's P1 at the start elevation.
  expectPoint(insertAt, 200, 0, 300);
  // The host keeps the anonymous bit of the 65 the blocks are made with; the referenced bit
  // is its own to set.
  EXPECT_EQ(containerFlags & 1, 1);
  EXPECT_EQ(mainFlags & 1, 1);
  ASSERT_EQ(container.size(), 2u) << "the main block and the arrival plan";
  EXPECT_EQ(container[0].layer, "TRLVSTAIRS$300");
  expectPoint(container[0].at[0], 0, 0, 0);
  EXPECT_EQ(container[1].layer, "TRLVSTAIRS$600");
  // The arrival lies at 300 inside the container, 600 - 300, because the INSERT already stands at
  // 300.
  expectPoint(container[1].at[0], 0, 0, 300);
  std::vector<Part> arrival = blockParts(container[1].block);
  EXPECT_FALSE(arrival.empty());
  for (const Part& p : arrival) EXPECT_NE(p.type, "3DFACE") << "the arrival block is plan only";
  ads_name stair;
  ASSERT_EQ(acdbEntLast(stair), RTNORM);
  ResbufPtr hole = getAppXData(stair, xdata::kSlabHole);
  ASSERT_NE(hole, nullptr);
  resbuf* p = findGroup(hole.get(), 1011);
  ASSERT_NE(p, nullptr);
  // Group 1011 holds a world position. Relative to the insertion point, the flight's x would lie
  // between 0 and 110, below this bound.
  EXPECT_GE(p->resval.rpoint[0], 200 - kPointTolerance) << "companion points are in the world";
  double floor = -1;
  EXPECT_TRUE(entityFloorElevation(stair, floor, nullptr, true));
  EXPECT_EQ(floor, 300) << "the floor commands find the stair's floor in its container";
}

TEST_F(StairGenerationTest, EqualElevationsMakeAContainerOfOneInsert) {
  // The elevations keep their defaults here, so there is no separate arrival plan and only the
  // main block is inserted.
  generate();
  EXPECT_EQ(container.size(), 1u);
}

TEST_F(StairGenerationTest, EachStructureOnItsLayersWithTreadTopsAtTheirHeights) {
  struct Case {
    const char* name;
    int kind;
    bool risers;  // a riser layer with faces
    bool planes;  // structure planes are kept for the other subsystems
  };
  const Case cases[] = {{"filled", kFilled, true, false},
                        {"steps", kSteps, true, true},
                        {"flight", kFlight, true, true},
                        {"only treads", kOnlyTreads, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a drawing of its own: a riser layer left by an earlier case would fail the
    // layer search of the last one.
    SetUp();
    model->structureKind = c.kind;
    auto parts = generate();
    EXPECT_EQ(heights(parts["3DSTAIRS_TR"]), (std::set<double>{25, 45, 65, 85})) << "i R + B";
    // count is used because operator[] would add the layer to the map it is asked about.
    EXPECT_EQ(parts.count("3DSTAIRS_RI") == 1, c.risers);
    EXPECT_FALSE(parts["3DSTAIRS"].empty());
    EXPECT_EQ(!model->structurePlanes.empty(), c.planes);
    for (const auto& [layer, faces] : parts) {
      for (const Part& f : faces) {
        if (f.type == "3DFACE") {
          // rfind from position 0 tests for a prefix. Only faces are held to it, so other parts
          // may lie on other layers.
          EXPECT_TRUE(layer.rfind("3DSTAIRS", 0) == 0) << layer;
        }
      }
    }
    ResbufPtr riserLayer(acdbTblSearch("LAYER", "3DSTAIRS_RI", 0));
    if (!c.risers) {
      EXPECT_EQ(riserLayer, nullptr) << "only treads makes no riser layer";
    }
    TearDown();
  }
  // The framework calls TearDown once more after the body, so the fixture is left set up for it.
  SetUp();
}

TEST_F(StairGenerationTest, AMiteredNosingWidensTheTreadsButNotTheStructure) {
  model->nosingKind = kMitered;
  model->nosingLength = 4;
  auto parts = generate();
  // The start value lies far beyond the flight, so if no face matches, the checks below fail.
  double treadFront = 1e9, structureFront = 1e9;
  for (const Part& f : parts["3DSTAIRS_TR"]) {
    if (horizontal(f) && std::fabs(f.at[0].z - 25) < kPointTolerance) {
      for (const Point3& p : f.at) treadFront = std::min(treadFront, p.y);
    }
  }
  for (const Part& f : parts["3DSTAIRS"]) {
    if (horizontal(f)) {
      for (const Point3& p : f.at) structureFront = std::min(structureFront, p.y);
    }
  }
  // The flight starts at y 0 and climbs along +y, so a nosing of 4 brings the front of the first
  // tread, the one with its top at 25, to -4.
  EXPECT_NEAR(treadFront, -4, kPointTolerance);
  EXPECT_NEAR(structureFront, 0, kPointTolerance);
}

TEST_F(StairGenerationTest, AStraightFlightSharesOneUndersideFromItsSecondStep) {
  model->structureKind = kFlight;
  model->flightThickness = 10;
  generate();
  // The four steps give two planes: one for the first step and one that the other three share.
  ASSERT_EQ(model->structurePlanes.size(), 2u);
  for (const PointNode* n = model->structurePlanes[0].get(); n != nullptr; n = n->next) {
    // The foot is at the start offset of 5, and the flight's thickness of 10 doesn't take the
    // first underside below it.
    EXPECT_NEAR(n->point.z, 5, kPointTolerance) << "the first step's underside lies at the foot";
  }
  EXPECT_TRUE(model->treads[0].landing);
  EXPECT_FALSE(model->treads[1].landing);
}

}  // namespace
}  // namespace trlv::test
