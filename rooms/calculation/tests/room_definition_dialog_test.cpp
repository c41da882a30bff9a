// The room definition dialog run by the calculator: on OK the fields, the fixed flags and
// values come back; on Cancel nothing but the leader flag, as 0 or 1.
#include <gtest/gtest.h>

#include "rooms/dialogs/room_form_dialog.h"
#include "rooms/room_calculator.h"
#include "rooms/tests/rooms_dialog_fixture.h"

namespace trlv::test {
namespace {

using Form = CDlgEtichetta;

class RoomDefinitionDialogTest : public RoomsDialogTest {
 protected:
  void SetUp() override {
    RoomsDialogTest::SetUp();
    CDefEti use;
    use.setToken("$75");
    use.prompt = "Use";
    use.value = "HALL";
    calculator.definition.push_back(use);
    calculator.leaderFlag = 5;
    calculator.fixedVentArea = true;
    calculator.fixedVentValue = 4.0;
  }
  // Types a use, fixes the area at 12.5, frees the ventilation area and ticks the leader.
  void fillIn() {
    script.in(Form::kTemplateId)
        .set(Form::kEdits[0], "KITCHEN")
        .click(Form::kDetailsButton)
        .check(Form::kFixedChecks[0])
        .set(Form::kFixedEdits[0], "12.5")
        .uncheck(Form::kFixedChecks[2])
        .check(Form::kLeaderCheck);
  }
  CCALCVANI calculator;
};

TEST_F(RoomDefinitionDialogTest, OkBringsBackTheFieldsAndTheFixedValues) {
  fillIn();
  script.ok();
  ASSERT_TRUE(calculator.editRoomDefinition());
  EXPECT_EQ(calculator.definition[0].value, "KITCHEN");
  EXPECT_TRUE(calculator.fixedArea);
  EXPECT_EQ(calculator.fixedAreaValue, 12.5);  // exact: typed
  EXPECT_FALSE(calculator.fixedWindowArea);
  EXPECT_FALSE(calculator.fixedVentArea);
  EXPECT_EQ(calculator.fixedVentValue, 4.0);  // exact: shown and read back
  EXPECT_EQ(calculator.leaderFlag, 1);
}

TEST_F(RoomDefinitionDialogTest, CancelKeepsEverythingButTheLeaderFlag) {
  fillIn();
  script.cancel();
  EXPECT_FALSE(calculator.editRoomDefinition());
  EXPECT_EQ(calculator.definition[0].value, "HALL");
  EXPECT_FALSE(calculator.fixedArea);
  EXPECT_TRUE(calculator.fixedVentArea);
  EXPECT_EQ(calculator.leaderFlag, 1) << "5 comes back as 1";
}

}  // namespace
}  // namespace trlv::test
