// The options sheet through the shell: the page it opens on, the dimensions page's packed
// alignments and refused value, a unit change seen by the quantities page, and the floors
// page's buttons and apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/floors/tests/floor_shell_fixture.h"
#include "testing/dxf_audit.h"

namespace trlv::test {
namespace {

class OptionsSheetScript : public FloorShellTest {
 protected:
  void SetUp() override {
    FloorShellTest::SetUp();
    setFloors({floorAt(0), floorAt(300), floorAt(600), floorAt(900)});
    addLayers({"TRLV2DWALLS$0", "TRLV2DWALLS$300", "TRLV2DWALLS$600", "TRLV2DWALLS$900"});
    setSetupReal(kFloorElevationIndex, 300.0);
  }

  // The templates of the pages in the order they became active.
  static std::string pagesShown(const std::string& out) {
    std::string pages;
    for (std::size_t at = out.find("[page "); at != std::string::npos; at = out.find("[page ", at + 1))
      pages += out.substr(at + 6, 3) + " ";
    return pages;
  }
};

TEST_F(OptionsSheetScript, TheSheetOpensWhereAPageLastApplied) {
  saveDrawing();
  const std::string out = runAndOpen(
      "TRLVOPTIONS\n> page 3\n> ok\n"
      "; Cancel leaves the page, whichever page it was on\n"
      "TRLVOPTIONS\n> page 1\n> cancel\n"
      "TRLVOPTIONS\n> cancel\n"
      "; the floors options always open the floors page, and set the page on OK\n"
      "TRLVFLOOROPTIONS\n> page 2\n> ok\n"
      "TRLVOPTIONS\n> cancel\n");
  EXPECT_EQ(pagesShown(out), "147 146 146 262 146 147 142 142 ") << out;
}

TEST_F(OptionsSheetScript, DimensionAlignmentsAndARefusedDistance) {
  setSetupInt(25, 21);
  saveDrawing();
  const std::string out = runAndOpen(
      "TRLVOPTIONS\n> page 2\n> check 1028\n> check 1034\n> set 1027 -5\n> ok\n"
      "> set 1027 5\n> page 1\n> check 1032\n> check 1033\n> uncheck 1237\n> ok\n");
  expectShown(out, "1030 radio (o) \"Right\"");   // doors, tens digit
  expectShown(out, "1033 radio (o) \"Center\"");  // windows, units digit
  EXPECT_EQ(setupInt(25), 2);
  EXPECT_EQ(setupReal(26), 5.0) << "the sheet stayed open on the refused value";
  EXPECT_EQ(setupInt(294), 0) << "doors measured from the inside are stored inverted";
  EXPECT_EQ(setupInt(295), 1);
  EXPECT_EQ(setupInt(280), 0);
  EXPECT_NE(out.find("1003 edit"), std::string::npos);
}

TEST_F(OptionsSheetScript, ANewUnitRescalesWhatTheQuantitiesPageWrites) {
  setSetupReal(17, 100.0);
  setSetupReal(256, 10.0);
  saveDrawing();
  const std::string out = runAndOpen(
      "TRLVOPTIONS\n> page 4\n> ok\n> page 3\n> set 1019 77\n> set 1016 0.01\n> ok\n");
  EXPECT_DOUBLE_EQ(setupReal(5), 0.01) << out;
  EXPECT_DOUBLE_EQ(setupReal(17), 1.0) << "the quantities page read the rescaled value again";
  EXPECT_DOUBLE_EQ(setupReal(256), 10.0) << "the size typed gives way to the stored one";
}

// The fixed point symbol size typed on the parameters page is kept unless a new unit is
// applied with it: then the page reads the stored settings again.
TEST_F(OptionsSheetScript, TheFixedPointSizeTypedGivesWayOnlyToANewUnit) {
  struct Case {
    const char* unitLine;
    double kept;
  };
  const Case cases[] = {
      {"", 77.0},
      {"> set 1016 0.01\n", 10.0},
      {"> set 1016 1\n", 10.0},  // the same factor typed again counts as a change
  };
  setSetupReal(256, 10.0);
  saveDrawing();
  for (const Case& c : cases) {
    const std::string out =
        runAndOpen(std::string("TRLVOPTIONS\n> page 3\n> set 1019 77\n") + c.unitLine + "> ok\n");
    EXPECT_DOUBLE_EQ(setupReal(256), c.kept) << c.unitLine << out;
  }
}

// The combo lists the definitions of the "tab" folder, sorted; a stored name no longer there
// gives way to the first one, which OK stores.
TEST_F(OptionsSheetScript, RoomLabelCombo) {
  trlvhost::test::TempFolder config;
  const std::filesystem::path tab = std::filesystem::path(config.path()) / "support" / "tab";
  std::filesystem::create_directories(tab);
  for (const char* name : {"Zeta.ua", "alpha.ua", "Beta.UA", "notes.txt"})
    std::ofstream(tab / name) << "\n";
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"Beta", "Beta"}, {"Gone", "alpha"}};
  for (const Case& c : cases) {
    // The test's own drawing again, not the one the last run saved.
    acdbHostApplicationServices()->setWorkingDatabase(&db());
    setSetupText(19, c.stored);
    saveDrawing();
    const std::string out =
        runAndOpen("TRLVOPTIONS\n> page 4\n> ok\n", {"--config", config.path()});
    expectShown(out, "1083 combo");
    expectShown(out, "(3 rows)\n");
    for (const char* row : {" 0 \"alpha\"\n", " 1 \"Beta\"\n", " 2 \"Zeta\"\n"})
      expectShown(out, row);
    EXPECT_EQ(setupText(19), c.shown) << c.stored << out;
  }
}

TEST_F(OptionsSheetScript, ANewFloorBetweenTwoTakesTheUnitsHeightAndStaysAfterCancel) {
  setSetupReal(5, 0.01);  // SFTMTCM
  saveDrawing();
  const std::string out =
      runAndOpen("TRLVFLOOROPTIONS\n> click 1042\n> 132 set 1003 450\n> 132 ok\n> cancel\n");
  bool found = false;
  for (const PX_PIANO& floor : floors()) {
    if (floor.elevation != 450) continue;
    found = true;
    EXPECT_DOUBLE_EQ(floor.height, 2.75) << out;
  }
  EXPECT_TRUE(found) << out;
}

TEST_F(OptionsSheetScript, FloorsCreatedAndDeletedAtOnce) {
  saveDrawing();
  // Rows from the lowest: 0, 300 (current), 450 once made, 600, 900.
  const std::string out = runAndOpen(
      "TRLVFLOOROPTIONS\n> click 1042\n> 132 set 1003 450\n> 132 ok\n"
      "> select 1030 0 1 3\n> click 1041\n> ok\n> cancel\n");
  std::vector<double> kept;
  for (const PX_PIANO& floor : floors()) kept.push_back(floor.elevation);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<double>{300, 450, 900})) << out;
  const std::size_t first = out.find("The current floor cannot be removed");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_EQ(out.find("The current floor cannot be removed", first + 1), std::string::npos);
  for (const PX_PIANO& floor : floors()) {
    if (floor.elevation == 450) {
      EXPECT_DOUBLE_EQ(floor.height, 275.0);
    }
  }
}

TEST_F(OptionsSheetScript, MixedMarkingsLeaveNoChoice) {
  PXR_PIANI three = {floorAt(0), floorAt(300), floorAt(600)};
  three[2].option = kBorderTop;
  setFloors(three);
  saveDrawing();
  const std::string out = runAndOpen("TRLVFLOOROPTIONS\n> select 1030 0 1 2\n> cancel\n");
  const std::string chosen = out.substr(out.find("> select 1030 0 1 2"));
  EXPECT_EQ(chosen.find("radio (o)"), std::string::npos) << chosen;
}

TEST_F(OptionsSheetScript, OkKeepsAHeightTheListShowsRounded) {
  PXR_PIANI floorsWithHalf = {floorAt(0, true, {}, 275.5), floorAt(300)};
  setFloors(floorsWithHalf);
  setSetupReal(kFloorElevationIndex, 0.0);
  saveDrawing();
  const std::string out = runAndOpen("SETVAR\nLUPREC\n0\nTRLVFLOOROPTIONS\n> ok\n");
  expectShown(out, "| 0 | 276 |");
  ASSERT_FALSE(floors().empty());
  for (const PX_PIANO& floor : floors()) {
    if (floor.elevation == 0) {
      EXPECT_DOUBLE_EQ(floor.height, 275.5) << out;
    }
  }
  EXPECT_EQ(floors().size(), 4u) << "no second record of a floor";
}

// Hiding a floor from a layout's viewport freezes its layers in that viewport alone: the
// drawing's layers and the floors table keep the floor shown, as another program reads them.
TEST_F(OptionsSheetScript, OkInALayoutFreezesTheFloorInTheViewportOnly) {
  saveDrawing();
  // Rows from the lowest: floor 300 is row 1; 1000 is the visibility box.
  const std::string out = runAndOpen(
      "SETVAR\nTILEMODE\n0\nMVIEW\n0,0\n300,200\nMSPACE\n"
      "TRLVFLOOROPTIONS\n> select 1030 1\n> uncheck 1000\n> ok\n");
  for (const PX_PIANO& floor : floors()) EXPECT_TRUE(floor.visible) << floor.elevation << out;
  const auto read = trlvhost::test::runEzdxf(
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "for layout in doc.layouts:\n"
      "    for vp in layout.query('VIEWPORT'):\n"
      "        if vp.dxf.id > 1: print('viewport', sorted(vp.frozen_layers))\n"
      "print('frozen', sorted(l.dxf.name for l in doc.layers if l.is_frozen()))\n",
      {folder.path() + "/saved.dxf"});
  EXPECT_EQ(read.output, "viewport ['TRLV2DWALLS$300']\nfrozen []\n") << out;
}

}  // namespace
}  // namespace trlv::test
