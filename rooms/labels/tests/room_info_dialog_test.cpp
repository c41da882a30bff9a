// The room information dialog: the measures in metric units with three decimals, the ratio
// left empty for a room without windows, shown read-only in its template's controls.
#include <gtest/gtest.h>

#include <string>

#include "rooms/labels/room_info_dialog.h"
#include "rooms/tests/rooms_dialog_fixture.h"

namespace trlv::test {
namespace {

TEST(RoomInfoTexts, MetricValuesAndTheRatio) {
  struct Case {
    const char* name;
    RoomInfoMeasures measures;
    double u;
    std::array<std::string, 6> texts;
  } cases[] = {
      {"centimetres", {150000, 1600, 42000, 30000, 15000}, 0.01,
       {"15.000", "16.000", "4.200", "3.000", "1.500", "5.000"}},
      {"no windows", {150000, 1600, 0, 0, 0}, 0.01,
       {"15.000", "16.000", "0.000", "0.000", "0.000", ""}},
      {"metres", {12.5, 14, 2, 1e-8, 0}, 1.0, {"12.500", "14.000", "2.000", "0.000", "0.000", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(roomInfoTexts(c.measures, c.u), c.texts);
  }
}

class RoomInfoDialogTest : public RoomsDialogTest {};

TEST_F(RoomInfoDialogTest, TheTextsAreShownReadOnly) {
  script.in(cInfoVani::kTemplateId).ok();
  cInfoVani dialog;
  dialog.setTexts(roomInfoTexts({150000, 1600, 0, 0, 0}, 0.01));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(shown("Room data informations")) << transcriptText();
  EXPECT_TRUE(shown("1155 edit \"15.000\" (read-only)")) << transcriptText();
  EXPECT_TRUE(shown("1156 edit \"16.000\" (read-only)"));
  EXPECT_TRUE(shown("1159 edit \"\" (read-only)"));
}

}  // namespace
}  // namespace trlv::test
