// Floor transfers through the shell on a drawing whose floor 300 writes its elevation two
// ways (TRLV2DWALLS$300, TRLV3DWALLS$300.0) and holds two stairs of one block, the second on a
// floor layer: the whole floor goes, every object with it; each stair moved takes a block of
// its own while the other still uses the shared one; a destination on the objects' own floor
// is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/floors/floor_table.h"
#include "floor_shell_fixture.h"

namespace trlv::test {
namespace {

constexpr const char* kRefused =
    "The objects already lie on the floor at elevation 300: nothing is transferred";

class FloorTransferScriptTest : public FloorShellTest {
 protected:
  void SetUp() override {
    FloorShellTest::SetUp();
    setFloors({floorAt(0), floorAt(300)});
    addLayers({"TRLV2DWALLS$300", "TRLV3DWALLS$300.0", "TRLV2DSTAIRS$300"});
    addToModelSpace(new AcDbLine({0, 100, 300}, {10, 100, 300}), "TRLV2DWALLS$300");
    addToModelSpace(new AcDbLine({0, 120, 300}, {10, 120, 300}), "TRLV3DWALLS$300.0");
    ads_name first, second;
    makeStair(first);
    insertStair(second, "150,100,300");
    ResbufPtr data(acdbEntGet(second));
    data.reset(replaceGroup(data.release(), 8, "TRLV2DSTAIRS$300"));
    ASSERT_EQ(acdbEntMod(data.get()), RTNORM);
    saveDrawing();
  }

  bool hasFloor(double elevation) {
    TRLV_PIANI* table = openFloors(true);
    if (table == nullptr) return false;
    bool found = table->findFloor(elevation) != nullptr;
    table->close();
    return found;
  }
};

// The floor choice lists "300" and "300.0" and opens with "300" selected.
TEST_F(FloorTransferScriptTest, AWholeFloorMovedTakesEveryObjectOfItsLayers) {
  std::string out = runAndOpen("TRLVFLOORTRANS\n\n600\nYes\n");
  expectShown(out, "[dialog 203 \"Change elevation\"]");
  EXPECT_EQ(zOn("TRLV2DWALLS$600"), std::vector<double>{600});
  EXPECT_EQ(zOn("TRLV3DWALLS$600"), std::vector<double>{600});
  for (const char* layer : {"TRLV2DWALLS$300", "TRLV3DWALLS$300.0", "TRLV2DSTAIRS$300"}) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(ResbufPtr(acdbTblSearch("LAYER", layer, 0)), nullptr);
  }
  EXPECT_FALSE(hasFloor(300));
  std::vector<Stair> moved = stairs();
  ASSERT_EQ(moved.size(), 2u);
  for (const Stair& stair : moved) {
    SCOPED_TRACE(stair.block);
    EXPECT_EQ(stair.z, 600);
    EXPECT_EQ(stair.stored, (std::vector<double>{600, 880}));
    EXPECT_EQ(stair.blockLayer, "TRLV2DSTAIRS$600");
  }
  EXPECT_EQ(moved[1].layer, "TRLV2DSTAIRS$600");  // the stair on a floor layer
  EXPECT_EQ(currentFloor(), 600);
}

TEST_F(FloorTransferScriptTest, AWholeFloorCopiedLeavesEachStairWithItsOwnBlock) {
  runAndOpen("TRLVFLOORTRANS\n\n600\nNo\n\n");
  EXPECT_EQ(zOn("TRLV3DWALLS$300.0"), std::vector<double>{300});
  EXPECT_EQ(zOn("TRLV3DWALLS$600"), std::vector<double>{600});
  EXPECT_TRUE(hasFloor(300));
  std::vector<Stair> found = stairs();
  ASSERT_EQ(found.size(), 4u);
  for (std::size_t i = 0; i < found.size(); ++i) {
    bool left = i < 2;
    SCOPED_TRACE(found[i].block);
    EXPECT_EQ(found[i].z, left ? 300 : 600);
    EXPECT_EQ(found[i].stored, left ? (std::vector<double>{300, 580}) : (std::vector<double>{600, 880}));
    EXPECT_EQ(found[i].blockLayer, left ? "TRLV2DSTAIRS$300" : "TRLV2DSTAIRS$600");
  }
}

TEST_F(FloorTransferScriptTest, OneStairMovedLeavesTheOtherWithTheSharedBlock) {
  // The pick hits the first stair's plan line, 50,100 to 70,100.
  runAndOpen("TRLVFLOORTRANS\n60,100\n\n600\nYes\n");
  std::vector<Stair> found = stairs();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].z, 300);
  EXPECT_EQ(found[0].block, kStairBlock);
  EXPECT_EQ(found[0].blockLayer, "TRLV2DSTAIRS$300");
  EXPECT_EQ(found[1].z, 600);
  EXPECT_NE(found[1].block, kStairBlock);
  EXPECT_EQ(found[1].blockLayer, "TRLV2DSTAIRS$600");
  EXPECT_EQ(found[1].stored, (std::vector<double>{600, 880}));
}

TEST_F(FloorTransferScriptTest, ADestinationOnTheObjectsOwnFloorIsRefused) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"the whole floor, typed", "TRLVFLOORTRANS\n\n300\n"},
      {"the whole floor, typed within EPS", "TRLVFLOORTRANS\n\n300.00000001\n"},
      {"the whole floor, picked from one of its objects", "TRLVFLOORTRANS\n\n\n5,100\n"},
      {"a selection, typed", "TRLVFLOORTRANS\n5,100\n\n300\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out = runRefusedAndOpen(c.script);
    expectShown(out, kRefused);
    EXPECT_EQ(out.find("Do you want delete the floor"), std::string::npos);
    EXPECT_EQ(zOn("TRLV2DWALLS$300"), std::vector<double>{300});
    EXPECT_EQ(zOn("TRLV3DWALLS$300.0"), std::vector<double>{300});
    EXPECT_EQ(stairs().size(), 2u);
    EXPECT_TRUE(hasFloor(300));
  }
}

}  // namespace
}  // namespace trlv::test
