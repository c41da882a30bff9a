// Floor visibility: the table rebuilt from the layers, floors frozen and thawed in model
// space, and in the current viewport of a layout only.
#include <gtest/gtest.h>

#include "core/floors/floor_table.h"
#include "floors_fixture.h"

namespace trlv::test {
namespace {

using FloorVisibilityTest = FloorsTest;

// Checks that the floor table follows the layers and the layers follow the table, in model space
// and then through a viewport. Each test sets its floors and layers, opens the table again for the
// call under test, and reads the outcome from a copy, the layers or the table's own queries. Here
// floor 0 turns visible by its layer, and floor 300, known only by a layer name, is appended: the
// order is 0, 600, 900, 300, not by elevation.
TEST_F(FloorVisibilityTest, RebuildMarksFloorsOfShownLayersAndAddsMissingOnes) {
  setFloors({floorAt(0, false), floorAt(600, false, {"NOTES"}), floorAt(900, false, {"NOTES"})});
  addLayers({"TRLV2DWALLS$0", "TRLV2DWALLS$300", "NOTES", "PLAIN"});
  setLayerFrozen("TRLV2DWALLS$300", true);
  TRLV_PIANI* table = openFloors(false);
  ASSERT_NE(table, nullptr);
  table->rebuildFromLayers();
  table->close();
  PXR_PIANI rebuilt = floors();
  ASSERT_EQ(rebuilt.size(), 4u);
  EXPECT_TRUE(rebuilt[0].visible);
  // A layer that two floors list belongs to neither alone: both stay hidden.
  EXPECT_FALSE(rebuilt[1].visible);
  EXPECT_FALSE(rebuilt[2].visible);
  EXPECT_EQ(rebuilt[3].elevation, 300.0);
  EXPECT_TRUE(rebuilt[3].visible);  // added visible although its layer is frozen
  // The floors set above are 300 high, so 275 is the height that the rebuild gives a floor it
  // adds.
  EXPECT_DOUBLE_EQ(rebuilt[3].height, 275.0);
  EXPECT_TRUE(rebuilt[3].layers.empty());
}

TEST_F(FloorVisibilityTest, ModelSpaceFreezesHiddenFloorsAndThawsShownOnes) {
  setFloors({floorAt(0, true, {"SHARED"}), floorAt(300, false, {"OWN", "SHARED"})});
  addLayers({"TRLV2DWALLS$0", "TRLV2DWALLS$300", "TRLV2DWALLS$600", "OWN", "SHARED", "PLAIN"});
  // Layer $0 and SHARED start frozen and must thaw, $300 and OWN start thawed and must freeze;
  // $600 and PLAIN start frozen, so that thawing too much would show.
  for (const char* frozen : {"TRLV2DWALLS$0", "TRLV2DWALLS$600", "PLAIN", "SHARED"})
    setLayerFrozen(frozen, true);
  TRLV_PIANI* table = openFloors(true);
  ASSERT_NE(table, nullptr);
  table->applyVisibility();
  struct Expect {
    const char* layer;
    bool frozen;
  };
  const Expect applied[] = {
      {"TRLV2DWALLS$0", false},  {"TRLV2DWALLS$300", true},
      {"TRLV2DWALLS$600", true},  // no table floor: untouched
      {"OWN", true},             {"SHARED", false},  // a visible floor lists it
      {"PLAIN", true},           // of no floor: untouched
  };
  for (const Expect& e : applied) {
    SCOPED_TRACE(e.layer);
    EXPECT_EQ(layerFrozen(e.layer), e.frozen);
  }
  EXPECT_TRUE(table->isFloorVisible(true, 0.0));
  EXPECT_FALSE(table->isFloorVisible(true, 300.0));
  // The table has no floor at 1200: such an elevation counts as not visible.
  EXPECT_FALSE(table->isFloorVisible(true, 1200.0));
  // This reaches further than applyVisibility: the layer of floor 600 thaws although the table
  // lacks that floor, and OWN thaws because a floor lists it.
  table->thawFloorLayers();
  table->close();
  for (const char* layer : {"TRLV2DWALLS$300", "TRLV2DWALLS$600", "OWN"})
    EXPECT_FALSE(layerFrozen(layer)) << layer;
  EXPECT_TRUE(layerFrozen("PLAIN"));
}

class ViewportVisibilityTest : public FloorsTest {
 protected:
  void SetUp() override {
    FloorsTest::SetUp();
    addLayers({"2DWALLS", "3DWALLS", "TRLV2DWALLS$0", "TRLV2DWALLS$300", "TRLV3DWALLS$300",
               "OWN", "SHARED"});
    enterLayoutViewport();
  }
  void applyFloor(double elevation, bool visible) {
    TRLV_PIANI* table = openFloors(false);
    ASSERT_NE(table, nullptr);
    PX_PIANO* floor = table->findFloor(elevation);
    ASSERT_NE(floor, nullptr);
    floor->visible = visible;
    // The table goes along because other floors may list the same layer: hiding 300 must leave
    // SHARED thawed while the visible floor 0 lists it.
    floor->applyViewportVisibility(*table);
    table->close();
  }
  void expectFrozenInViewport(std::initializer_list<const char*> frozen,
                              std::initializer_list<const char*> thawed) {
    for (const char* layer : frozen) EXPECT_TRUE(frozenInViewport(layer)) << layer;
    for (const char* layer : thawed) EXPECT_FALSE(frozenInViewport(layer)) << layer;
    // A global freeze would also hide the layer in model space, so the viewport's freeze must
    // leave the layer record alone.
    for (const char* layer : frozen) EXPECT_FALSE(layerFrozen(layer)) << layer << " globally";
  }
};

TEST_F(ViewportVisibilityTest, AHiddenFloorIsFrozenInTheViewportOnly) {
  setFloors({floorAt(0, true, {"SHARED"}), floorAt(300, true, {"OWN", "SHARED"})});
  applyFloor(300, false);
  expectFrozenInViewport({"TRLV2DWALLS$300", "TRLV3DWALLS$300", "OWN"},
                         {"TRLV2DWALLS$0", "SHARED", "2DWALLS", "3DWALLS"});
  TRLV_PIANI* table = openFloors(true);
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->isFloorVisible(false, 300.0));
  EXPECT_TRUE(table->isFloorVisible(false, 0.0));
  // The first argument picks model space (true) or the current viewport (false), so floor 300
  // gives two answers here.
  EXPECT_TRUE(table->isFloorVisible(true, 300.0));
  table->close();
}

TEST_F(ViewportVisibilityTest, AShownFloorKeepsTheHiddenRepresentationFrozen) {
  setFloors({floorAt(0), floorAt(300, false, {"OWN"})});
  // With 3DWALLS frozen in the viewport the 3D representation is the hidden one: showing floor 300
  // thaws its 2D layer and OWN, not its 3D layer.
  freezeInViewport({"3DWALLS", "TRLV2DWALLS$300", "TRLV3DWALLS$300", "OWN"});
  applyFloor(300, true);
  expectFrozenInViewport({"3DWALLS", "TRLV3DWALLS$300"}, {"TRLV2DWALLS$300", "OWN"});
}

TEST_F(ViewportVisibilityTest, PaperSpaceItselfChangesNothing) {
  setFloors({floorAt(0), floorAt(300)});
  // CVPORT 1 is paper space itself, so no viewport inside the layout is current while the floor is
  // applied.
  ASSERT_EQ(trlvhost::setSysVarInternal("CVPORT", 1), RTNORM);
  applyFloor(300, false);
  ASSERT_EQ(trlvhost::setSysVarInternal("CVPORT", kViewportNumber), RTNORM);
  EXPECT_FALSE(frozenInViewport("TRLV2DWALLS$300"));
}

}  // namespace
}  // namespace trlv::test
