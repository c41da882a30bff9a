// EDITSTAIR and STAIRMODEL on a stair that had cut a slab: the hole goes with the old stair
// and the new outline is cut into the same slab; without the slab services the stair is
// still replaced and the user is told the holes were not updated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/command_handlers.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/xdata_names.h"
#include "stair_fixture.h"
#include "stairs/stair_generation.h"
#include "stairs/stair_services.h"

namespace trlv::test {
namespace {

class StairEditTest : public StairTest {
 protected:
  void SetUp() override {
    StairTest::SetUp();
    Point3 a{0, 0, 0}, b{500, 500, 0};
    ASSERT_TRUE(makeEntity(ResbufPtr(acutBuildList(RTDXF0, "LINE", 8, "SLAB", 10, &a.x, 11, &b.x, 0)), slab));
    CSCALA model;
    straightFlight(model, 5, 110, 30);
    model.riserHeight = 60;
    GenerateStairBlocks(model, 0.0);
    ASSERT_EQ(acdbEntLast(stair), RTNORM);
  }
  void TearDown() override {
    stairServices() = StairServices{};
    StairTest::TearDown();
  }
  // Installs doubles that record the calls: the erased object answers the slab.
  void withSlabServices() {
    stairServices().eraseHoleObject = [this](const ads_name object, ads_name covering) {
      erased.push_back({object[0], object[1]});
      (void)acdbEntDel(object);
      covering[0] = slab[0];
      covering[1] = slab[1];
      return 1;
    };
    stairServices().cutSlabHole = [this](const ads_name object, const ads_name covering) {
      cut.push_back({object[0], object[1]});
      cutInto.push_back({covering[0], covering[1]});
    };
  }

  ads_name slab = {0, 0};
  ads_name stair = {0, 0};
  std::vector<std::array<std::int64_t, 2>> erased, cut, cutInto;
};

TEST_F(StairEditTest, EditingCutsTheNewOutlineIntoTheSlabTheOldOneHeld) {
  withSlabServices();
  input << "55,30" << "> check 1170" << "> ok";
  cmd_EDITSTAIR();
  ASSERT_EQ(erased.size(), 1u);
  EXPECT_EQ(erased[0][0], stair[0]);
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  EXPECT_NE(made[0], stair[0]) << "a new stair";
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0][0], made[0]) << "the new stair's hole";
  EXPECT_EQ(cutInto[0][0], slab[0]) << "into the slab that held the old one";
  ResbufPtr data = getAppXData(made, xdata::kStair);
  ASSERT_NE(data, nullptr);
  resbuf* app = findXDataApp(data.get(), xdata::kStair);
  int kind = -1;
  resbuf* rb = app->rbnext;
  for (int i = 0; i < 5; ++i) rb = rb->rbnext;
  kind = rb->resval.rint;
  EXPECT_EQ(kind, kFilled) << "regenerated with the new options";
}

TEST_F(StairEditTest, WithoutSlabServicesTheStairIsStillReplacedAndTheUserTold) {
  input << "55,30" << "> ok";
  cmd_EDITSTAIR();
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  EXPECT_NE(made[0], stair[0]);
  EXPECT_NE(transcriptText().find("Slab holes are not available"), std::string::npos) << transcriptText();
}

TEST_F(StairEditTest, AnEntityThatIsNoStairIsRefusedAndAskedAgain) {
  withSlabServices();
  input << "250,250" << "*cancel*";
  cmd_EDITSTAIR();
  EXPECT_NE(transcriptText().find("Selected entity is not a stair"), std::string::npos) << transcriptText();
  EXPECT_TRUE(erased.empty());
}

TEST_F(StairEditTest, StairModelErasesTheStairWithItsHole) {
  withSlabServices();
  input << "55,30";
  cmd_STAIRMODEL();
  ASSERT_EQ(erased.size(), 1u);
  EXPECT_EQ(erased[0][0], stair[0]);
  EXPECT_TRUE(cut.empty());
}

}  // namespace
}  // namespace trlv::test
