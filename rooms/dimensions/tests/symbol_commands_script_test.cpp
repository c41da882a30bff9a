// TRLVDROOM, TRLVDBROKEN and TRLVDELEV through the shell: the symbols of a room's sides split
// at a window, a second pick of the room replacing them, the delete step that takes symbols
// only, a missing symbol definition; the symbols of a chain of lines and an arc, a polyline's
// arc refused; elevation marks from a reference and a value, the pair kept when the value is
// cancelled. The saved drawing is read by ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimension_script_run.h"

namespace trlv::test {
namespace {

using Rows = std::vector<std::string>;

// The room's symbols with style 2 (CQUOTETIPO 1), 30 from the walls, 2 decimals, the south
// side split at the window from x 115 to 235; each side runs along its text.
const Rows kRoomSymbols = {
    "SYMBOL TRLV2DDIM_R$0 15.0,555.0 360.0 770.0 2 key_qd2 0.0",
    "SYMBOL TRLV2DDIM_R$0 45.0,15.0 90.0 570.0 2 key_qd2 0.0",
    "SYMBOL TRLV2DDIM_R$0 15.0,45.0 0.0 100.0 2 key_qd2 0.0",
    "SYMBOL TRLV2DDIM_R$0 235.0,45.0 0.0 550.0 2 key_qd2 0.0",
    "SYMBOL TRLV2DDIM_R$0 755.0,15.0 90.0 570.0 2 key_qd2 0.0",
};

std::string roomSymbols(const std::string& deleteStep = "\n") {
  return "TRLVDROOM\n> ok\n400,300\n\n" + deleteStep;
}

// The text angle of a symbol at a full turn reads 360.0 or 0.0 by rounding: both are one.
std::string sameTurn(std::string row) {
  const auto at = row.find(" 360.0 ");
  if (at != std::string::npos) row.replace(at, 7, " 0.0 ");
  return row;
}

Rows normalised(Rows rows) {
  for (std::string& row : rows) row = sameTurn(row);
  return rows;
}

TEST(RoomSymbols, EverySideGetsItsSymbolsSplitAtTheWindow) {
  const DimensionRun run = runDimensionScript(std::string(kRoomWalls) + kSouthWindow + roomSymbols());
  EXPECT_EQ(normalised(run.of("SYMBOL")), normalised(kRoomSymbols)) << transcriptOf(run);
  EXPECT_TRUE(run.shows("\nSelect dimension simbols to delete:"));
}

TEST(RoomSymbols, ADoorFlushWithACornerLeavesNoSymbolOfZeroLength) {
  // The door's jamb on the corner of the north side: the side gives one symbol, after the door.
  const DimensionRun run =
      runDimensionScript(std::string(kRoomWalls) + "TRLVOBJECT\nDOOR\n400,585\n0\n\n" + roomSymbols());
  const Rows symbols = run.of("SYMBOL");
  ASSERT_EQ(symbols.size(), 4u) << transcriptOf(run);
  for (const std::string& row : symbols) EXPECT_EQ(row.find(" 0.0 2 key_qd2"), std::string::npos) << row;
}

TEST(RoomSymbols, ARoomPickedAgainHasItsSymbolsReplaced) {
  const DimensionRun run =
      runDimensionScript(std::string(kRoomWalls) + kSouthWindow + roomSymbols() + roomSymbols());
  EXPECT_EQ(normalised(run.of("SYMBOL")), normalised(kRoomSymbols)) << transcriptOf(run);
}

TEST(RoomSymbols, TheSameRoomOnAnotherFloorKeepsTheFirstFloorsSymbols) {
  const DimensionRun run = runDimensionScript(std::string(kRoomWalls) + kSouthWindow + roomSymbols() +
                                              "TRLVSETVAR\nSQPAV\n300\n" + kRoomWalls + roomSymbols());
  const Rows symbols = run.of("SYMBOL");
  ASSERT_EQ(symbols.size(), 9u) << transcriptOf(run);
  EXPECT_EQ(normalised(Rows(symbols.begin(), symbols.begin() + 5)), normalised(kRoomSymbols));
  for (std::size_t i = 5; i < symbols.size(); ++i) {
    EXPECT_NE(symbols[i].find(" key_qd2 300.0"), std::string::npos) << symbols[i];
  }
}

TEST(RoomSymbols, TheDeleteStepErasesTheSymbolsOfTheSelectionOnly) {
  // A pick on the long south symbol and one on the outer wall line below it.
  const DimensionRun before = runDimensionScript(std::string(kRoomWalls) + kSouthWindow + roomSymbols());
  const DimensionRun run =
      runDimensionScript(std::string(kRoomWalls) + kSouthWindow + roomSymbols("500,45\n500,-15\n\n"));
  Rows expected = kRoomSymbols;
  expected.erase(expected.begin() + 3);
  EXPECT_EQ(normalised(run.of("SYMBOL")), normalised(expected)) << transcriptOf(run);
  EXPECT_EQ(run.of("LINE"), before.of("LINE")) << "the wall lines stay";
}

TEST(RoomSymbols, AMissingSymbolDefinitionIsReported) {
  // A style outside the four leaves the dialog's style group empty: the name has no file.
  const DimensionRun run = runDimensionScript(std::string(kRoomWalls) + "TRLVSETVAR\nCQUOTETIPO\n9\nTRLVDROOM\n> ok\n");
  EXPECT_TRUE(run.shows("\nkey_qd0: File not found")) << transcriptOf(run);
  EXPECT_TRUE(run.of("SYMBOL").empty());
}

TEST(ChainSymbols, TwoLinesAndAnArcGiveTwoSymbols) {
  const DimensionRun run = runDimensionScript(
      "LINE\n0,0\n100,0\n\nLINE\n100,0\n100,100\n\nARC\n100,100\n150,150\n200,100\n"
      "TRLVDBROKEN\n50,0\n\n");
  EXPECT_EQ(run.of("SYMBOL"), (Rows{"SYMBOL TRLV2DDIM_R$0 0.0,30.0 0.0 100.0 2 key_qd2 0.0",
                                    "SYMBOL TRLV2DDIM_R$0 70.0,0.0 90.0 100.0 2 key_qd2 0.0"}))
      << transcriptOf(run);
}

TEST(ChainSymbols, AnArcOfAPolylineIsRefusedAndItsLinesAreDimensioned) {
  const DimensionRun run = runDimensionScript(
      "PLINE\n0,0\n100,0\nArc\n200,100\n\nTRLVDBROKEN\n170.7107,29.2893\n50,0\n\n");
  EXPECT_TRUE(run.shows("\nYou can select only lines and linear elements of a polyline")) << transcriptOf(run);
  EXPECT_EQ(run.of("SYMBOL"), Rows{"SYMBOL TRLV2DDIM_R$0 0.0,30.0 0.0 100.0 2 key_qd2 0.0"}) << transcriptOf(run);
}

TEST(ElevationMarks, MarksShowTheHeightAboveTheReferenceAndACancelledValueKeepsThePair) {
  const DimensionRun run = runDimensionScript(
      "SETVAR\nATTDIA\n1\nSETVAR\nATTREQ\n0\nSETVAR\nOSMODE\n5\n"
      "TRLVDELEV\n0,100\n0\n0,350\n\n"
      "TRLVDELEV\n0,200\n*cancel*\n"
      "TRLVDELEV\n\n50,350\n\n"
      "SETVAR\nATTDIA\n\nSETVAR\nATTREQ\n\nSETVAR\nOSMODE\n\nSETVAR\nCMDECHO\n\n");
  EXPECT_EQ(run.of("INSERT"), (Rows{"INSERT TRLV--AQ 2DELEV_DIM 0.0,350.0 HEIGHT=250",
                                    "INSERT TRLV--AQ 2DELEV_DIM 50.0,350.0 HEIGHT=250"}))
      << transcriptOf(run);
  EXPECT_EQ(run.of("CLAYER"), Rows{"CLAYER 0"});
  for (const char* restored : {"ATTDIA <1>", "ATTREQ <0>", "OSMODE <5>", "CMDECHO <1>"}) {
    EXPECT_TRUE(run.shows(std::string("Enter new value for ") + restored)) << restored << "\n" << transcriptOf(run);
  }
}

}  // namespace
}  // namespace trlv::test
