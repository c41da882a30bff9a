// Floors of entities: by their layer, and for stairs by the floor layers inside the block,
// also when a stair moves to another floor.
#include "core/layers/entity_floor.h"

#include <gtest/gtest.h>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/geometry/xdata_names.h"

namespace trlv {
namespace {

// Checks that an entity's floor is read from its layer name, that a stair's floor is read from the
// layers inside its block, and that moving a stair renames those layers. makeStair defines the
// block STAIR1 and inserts it, the tests pass the insert to entityFloorElevation or
// stairBlockFloor, and blockLayers reads the block's layers back in entity order. The block name
// is fixed, which is how blockLayers finds what makeStair made.
const ads_point kOrigin = {0.0, 0.0, 0.0};
const ads_point kEast = {10.0, 0.0, 0.0};

class EntityFloorTest : public test::ModuleDrawingTest {
 protected:
  // A stair INSERT on the layer STAIRS, floor 0, whose block holds a line on each layer.
  void makeStair(std::initializer_list<const char*> layers, ads_name insert) {
    // acdbEntMake builds a block from a run of calls: BLOCK, its entities, then ENDBLK. The
    // definition exists only after ENDBLK, so the INSERT has to come last.
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "BLOCK", 2, "STAIR1", 70, 0, 10, kOrigin,
                                                  0))
                              .get()),
              RTNORM);
    for (const char* layer : layers) {
      ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, layer, 10, kOrigin, 11,
                                                    kEast, 0))
                                .get()),
                RTNORM);
    }
    ASSERT_EQ(acdbEntMake(ResbufPtr(acutBuildList(RTDXF0, "ENDBLK", 0)).get()), RTNORM);
    // The extended data marks the insert as a stair. Its own layer, STAIRS, has no floor suffix,
    // so a floor can only come from the block.
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "INSERT", 2, "STAIR1", 8, "STAIRS", 10,
                                                   kOrigin, -3, 1001, xdata::kStair, 1000,
                                                   "stair", 0)),
                           insert));
  }

  std::vector<std::string> blockLayers() {
    std::vector<std::string> layers;
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db().getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(table->getAt("STAIR1", block, AcDb::kForRead), Acad::eOk);
    // The block record was opened in its own right, so the table can be closed before the block is
    // used.
    table->close();
    for (AcDbObjectId id : block->entityIds()) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      layers.push_back(entity->layer());
      entity->close();
    }
    block->close();
    return layers;
  }
};

TEST_F(EntityFloorTest, EntityOnAFloorLayer) {
  ads_name line;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "TRLV2DWALLS$280", 10, kOrigin,
                                                 11, kEast, 0)),
                         line));
  // Starts at a value no check expects, so an elevation left unwritten shows.
  double elevation = -1.0;
  std::string suffix;
  EXPECT_TRUE(entityFloorElevation(line, elevation, &suffix, true));
  EXPECT_EQ(elevation, 280.0);
  EXPECT_EQ(suffix, "280");
  ads_name dead = {0, 0};
  EXPECT_FALSE(entityFloorElevation(dead, elevation, nullptr, false));
  // An entity that cannot be read also resets the elevation, here from 280 to 0.
  EXPECT_EQ(elevation, 0.0);
}

TEST_F(EntityFloorTest, StairFloorComesFromItsBlock) {
  ads_name insert;
  makeStair({"0", "TRLV2DSTAIRS$280", "TRLV3DSTAIRS$300"}, insert);
  double elevation = -1.0;
  std::string suffix = "old";
  EXPECT_TRUE(entityFloorElevation(insert, elevation, &suffix, true));
  // The first floor layer in block order decides: "0" has no floor, 280 is taken and 300 is not
  // reached. The suffix is emptied for a stair.
  EXPECT_EQ(elevation, 280.0);
  EXPECT_EQ(suffix, "");
  // With the last argument false the block is not consulted, and STAIRS alone gives no floor.
  EXPECT_FALSE(entityFloorElevation(insert, elevation, &suffix, false));
  EXPECT_EQ(elevation, 0.0);
}

TEST_F(EntityFloorTest, MovedStairKeepsEachPartsLayerKind) {
  ads_name insert;
  makeStair({"0", "TRLV2DSTAIRS$280", "TRLV3DSTAIRS_TR$300"}, insert);
  double oldFloor = 280.0;
  // The move adds the difference, 580 - 280 = 300, to each floor layer, so 280 becomes 580 and 300
  // becomes 600. Base names such as 3DSTAIRS_TR stay, and "0" is left alone.
  EXPECT_TRUE(stairBlockFloor(insert, oldFloor, true, 580.0));
  EXPECT_EQ(blockLayers(),
            (std::vector<std::string>{"0", "TRLV2DSTAIRS$580", "TRLV3DSTAIRS_TR$600"}));
  double elevation = -1.0;
  // With the flag false the call only reads, and the moved block now reports 580.
  EXPECT_TRUE(stairBlockFloor(insert, elevation, false, 0.0));
  EXPECT_EQ(elevation, 580.0);
}

TEST_F(EntityFloorTest, NoStairNoFloor) {
  ads_name line;
  ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 10, kOrigin, 11, kEast, 0)), line));
  double elevation = 5.0;
  EXPECT_FALSE(stairBlockFloor(line, elevation, false, 0.0));
}

}  // namespace
}  // namespace trlv
