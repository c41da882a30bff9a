// The parameter-set choice record: what initialisation clears and keeps, and freeing.
#include <gtest/gtest.h>

#include "objects/parameters/param_set_choice.h"

namespace trlv {
namespace {

// Fills a parameter-set choice and checks which fields are emptied. Initialisation resets every
// field set here except objectType, while freeing drops the point list and leaves the set name.
TEST(ParamSetChoiceTest, InitialisationClearsAllButTheType) {
  ParamSetChoice record;
  record.objectType = 11;
  // The second round fills the record again, so initialisation is also tried on one that has been
  // through it before.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    record.changed = true;
    record.setName = "Oak";
    record.count = 3;
    record.records.push_back(ParameterRecord{});
    record.points.reset(newPointNode(1, 2, 3, 0, 0, 0, 0));
    record.value = 1.0;
    initParamSetChoice(record);
    EXPECT_EQ(record.objectType, 11);
    EXPECT_FALSE(record.changed);
    EXPECT_TRUE(record.setName.empty());
    EXPECT_EQ(record.count, 0);
    EXPECT_TRUE(record.records.empty());
    EXPECT_EQ(record.points, nullptr);
    EXPECT_EQ(record.value, 0.0);
  }
}

TEST(ParamSetChoiceTest, FreeingTakesOnlyThePoints) {
  ParamSetChoice record;
  // Freeing must accept a record whose point list is still null.
  freeParamSetChoice(record);  // nothing held: nothing happens
  record.setName = "Oak";
  record.points.reset(newPointNode(1, 2, 3, 0, 0, 0, 0));
  freeParamSetChoice(record);
  EXPECT_EQ(record.points, nullptr);
  EXPECT_EQ(record.setName, "Oak");
}

}  // namespace
}  // namespace trlv
