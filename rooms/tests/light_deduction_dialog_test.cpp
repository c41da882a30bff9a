// The lighting deduction dialog: the texts it accepts, the ones it refuses while staying
// open, and what it hands back.
#include <gtest/gtest.h>

#include <string>

#include "rooms/dialogs/light_deduction_dialog.h"
#include "rooms_dialog_fixture.h"

namespace trlv::test {
namespace {

// Drives the deduction dialog through scripted input: each test queues its typing and button
// presses, then runs DoModal, which plays them back. The result code, the transcript and
// getDeductions are then compared with what was typed. The texts come back as typed after OK and
// after Cancel alike, so only the result code tells a caller whether they were accepted.
constexpr int kTop = CDlgDetLuce::kFromTopEdit;
constexpr int kFloor = CDlgDetLuce::kFromFloorEdit;
// Searched for in the transcript as a substring, closing bracket included, so wording added after
// the sentence would break the match.
constexpr const char* kRefusal = "(OK): You can specify only number values]";

class LightDeductionTest : public RoomsDialogTest {};

TEST_F(LightDeductionTest, AcceptsNumbersAndVariesRefusesTheRest) {
  struct Case {
    const char* top;
    const char* floor;
    bool accepted;
  };
  const Case cases[] = {
      {"12.5", "0", true},       {"*varies*", "*VARIES*", true}, {"3cm", " 7", true},
      {"abc", "12", false},      {"12", "abc", false},           {"", "12", false},
      {"12", "", false},         {"*VARIES", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.top) + " / " + c.floor);
    script.in(140).set(kTop, c.top).set(kFloor, c.floor).click(CDlgDetLuce::kOkButton);
    // A refused text leaves the dialog open: the message is answered and Cancel closes it.
    if (!c.accepted) script.inBox("msgbox").ok().in(140).cancel();
    CDlgDetLuce dialog;
    EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL);
    EXPECT_EQ(shown(kRefusal), !c.accepted);
    std::string top, floor;
    dialog.getDeductions(top, floor);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(floor, c.floor);
    // shown() searches the whole transcript, so an earlier refusal left in it would let a later
    // refused row pass without its own message.
    trlvhost::transcript().clear();
  }
}

TEST_F(LightDeductionTest, ShowsTheGivenTextsAndHandsBackLongOnesWhole) {
  std::string longText(300, '9');
  script.in(140).set(kFloor, longText).ok();
  CDlgDetLuce dialog;
  dialog.setDeductions("*VARIES*", "15");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The given texts are looked for as the dialog first showed them; 1026 held "15" before the
  // script typed the 300 nines over it.
  EXPECT_TRUE(shown("1025 edit \"*VARIES*\"")) << transcriptText();
  EXPECT_TRUE(shown("1026 edit \"15\""));
  std::string top, floor;
  dialog.getDeductions(top, floor);
  EXPECT_EQ(top, "*VARIES*");
  EXPECT_EQ(floor, longText);
}

TEST_F(LightDeductionTest, CancelKeepsWhatWasTypedUnchecked) {
  script.in(140).set(kTop, "abc").cancel();
  CDlgDetLuce dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(shown(kRefusal));
  std::string top, floor;
  dialog.getDeductions(top, floor);
  EXPECT_EQ(top, "abc");
}

}  // namespace
}  // namespace trlv::test
