// The floor commands through the shell on a two-floor drawing (300 and 900) with a stair: the refusal with
// the multi-floor system off, the floor table rebuilt on entering a layout, the current
// floor, the current floor switched off, a floor selected and moved, and the whole floor 300
// transferred to 600 with Yes (moved) and with No (copied).
#include <gtest/gtest.h>

#include <string>

#include "core/floors/floor_table.h"
#include "floor_shell_fixture.h"

namespace trlv::test {
namespace {

// Every step before the transfer; the transfer's answers follow it.
constexpr const char* kScriptStart =
    "TRLVSETVAR\nTRLVLAYERQP\n1\n"
    "TRLVCFLOOR\nTRLVFLOOROFF\nTRLVFLOORSEL\nTRLVFLOORTRANS\n"
    "TRLVSETVAR\nTRLVLAYERQP\n0\n"
    "; entering a layout and back records the floors of the layers\n"
    "SETVAR\nTILEMODE\n0\nSETVAR\nTILEMODE\n1\n"
    "TRLVCFLOOR\n5,0\n"
    "TRLVFLOOROFF\n5,0\n"
    "TRLVFLOORSEL\n5,100\nMove\n0,0\n1000,0\n"
    "; the floor choice opens with its first floor, 300, selected and is accepted\n"
    "TRLVFLOORTRANS\n\n"
    "600\n";

// The shell works on the saved file, so SetUp must end with saveDrawing, and the checks mean
// nothing until runAndOpen has run the script and made the result the working drawing.
class FloorScriptTest : public FloorShellTest {
 protected:
  void SetUp() override {
    FloorShellTest::SetUp();
    // MYLAYER$300 ends like a floor layer but lacks the TRLV prefix, so its entity is expected to
    // stay at 300.
    addLayers({"TRLV2DWALLS$900", "TRLV2DWALLS$300", "TRLV3DWALLS$300", "MYLAYER$300",
               "TRLV2DSTAIRS$300"});
    // The walls run from x 0 to 10 at y 0 and y 100, so the script's picks at 5,0 and 5,100 each
    // hit the middle of one wall.
    addToModelSpace(new AcDbLine({0, 0, 900}, {10, 0, 900}), "TRLV2DWALLS$900");
    addToModelSpace(new AcDbLine({0, 100, 300}, {10, 100, 300}), "TRLV2DWALLS$300");
    addToModelSpace(
        new AcDb3dPolyline(AcDb::k3dSimplePoly, {{0, 120, 300}, {10, 120, 300}, {10, 130, 300}}),
        "TRLV3DWALLS$300");
    addToModelSpace(new AcDbLine({0, 140, 300}, {10, 140, 300}), "MYLAYER$300");
    ads_name stair;
    makeStair(stair);
    saveDrawing();
  }

  // Runs the steps before the transfer, then the transfer's answers.
  std::string runAndOpen(const std::string& answers) {
    // The qualified name matters: an unqualified call would pick this one-argument version and
    // recurse without end.
    return FloorShellTest::runAndOpen(kScriptStart + answers);
  }
};

// TRLVLAYERQP is 1 for the first four commands, which are refused, and 0 when the same commands
// come again and do their work.
TEST_F(FloorScriptTest, MovingTheWholeFloor) {
  std::string out = runAndOpen("Yes\n");
  for (const char* command : {"TRLVCFLOOR", "TRLVFLOOROFF", "TRLVFLOORSEL", "TRLVFLOORTRANS"}) {
    // The command's echo and the refusal are searched for as one string, so a refusal of a
    // different command cannot satisfy the check.
    std::string refused = std::string("Command: ") + command +
                          "\nThis command cannot be used if the multifloor system is disabled";
    expectShown(out, refused.c_str());
  }
  expectShown(out, "Warning: the current floor will be turned off");
  expectShown(out, "[dialog 203 \"Change elevation\"]");
  expectShown(out, "I cannot delete the layer MYLAYER$300, erase or modify the connected object");
  // Comparing the whole list checks the count too: exactly one entity, at 600.
  EXPECT_EQ(zOn("TRLV2DWALLS$600"), std::vector<double>{600});
  EXPECT_EQ(zOn("TRLV3DWALLS$600"), std::vector<double>{600});
  EXPECT_EQ(zOn("MYLAYER$300"), std::vector<double>{300});
  EXPECT_EQ(zOn("TRLV2DWALLS$900"), std::vector<double>{900});
  TRLV_PIANI* table = openFloors(true);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->findFloor(300), nullptr);
  ASSERT_NE(table->findFloor(600), nullptr);
  ASSERT_NE(table->findFloor(900), nullptr);
  EXPECT_FALSE(table->findFloor(900)->visible);  // switched off
  table->close();
  EXPECT_EQ(ResbufPtr(acdbTblSearch("LAYER", "TRLV2DWALLS$300", 0)), nullptr);
  EXPECT_EQ(ResbufPtr(acdbTblSearch("LAYER", "TRLV3DWALLS$300", 0)), nullptr);
  std::vector<Stair> moved = stairs();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].z, 600);
  // Both stored elevations go up by 300, from 300 and 580, so the stair keeps its rise of 280.
  EXPECT_EQ(moved[0].stored, (std::vector<double>{600, 880}));
  EXPECT_EQ(moved[0].blockLayer, "TRLV2DSTAIRS$600");
  EXPECT_EQ(currentFloor(), 600);
}

TEST_F(FloorScriptTest, CopyingTheWholeFloor) {
  // No keeps the original, and the empty line after it takes the default N of the question about
  // the current floor.
  std::string out = runAndOpen("No\n\n");
  expectShown(out, "Do you want change the current floor? <N>");
  EXPECT_EQ(zOn("TRLV2DWALLS$300"), std::vector<double>{300});
  EXPECT_EQ(zOn("TRLV2DWALLS$600"), std::vector<double>{600});
  EXPECT_EQ(zOn("TRLV3DWALLS$300"), std::vector<double>{300});
  EXPECT_EQ(zOn("MYLAYER$300"), std::vector<double>{300});
  TRLV_PIANI* table = openFloors(true);
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->findFloor(300), nullptr);
  table->close();
  std::vector<Stair> both = stairs();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].z, 300);
  EXPECT_EQ(both[0].stored, (std::vector<double>{300, 580}));
  EXPECT_EQ(both[0].blockLayer, "TRLV2DSTAIRS$300");
  EXPECT_EQ(both[1].z, 600);
  EXPECT_EQ(both[1].stored, (std::vector<double>{600, 880}));
  // The copy needs a block of its own: the first entity of a shared block could not lie on $300
  // and $600 at once.
  EXPECT_EQ(both[1].blockLayer, "TRLV2DSTAIRS$600");
  EXPECT_EQ(currentFloor(), 900);  // set by TRLVCFLOOR, kept on No
}

TEST_F(FloorScriptTest, TheFloorChoiceIsDrivenByDialogLines) {
  // The base version is called directly to leave out the picks of kScriptStart. Item 1 counts from
  // zero, so the choice goes from 300 to 900, and the wall at 900 ends at 1200.
  std::string out = FloorShellTest::runAndOpen(
      "TRLVSETVAR\nTRLVLAYERQP\n0\nSETVAR\nTILEMODE\n0\nSETVAR\nTILEMODE\n1\n"
      "TRLVFLOORTRANS\n\n> select 1078 1\n> ok\n1200\nYes\n");
  expectShown(out, "[dialog 203 \"Change elevation\"]");
  EXPECT_EQ(zOn("TRLV2DWALLS$1200"), std::vector<double>{1200});
  EXPECT_EQ(zOn("TRLV2DWALLS$300"), std::vector<double>{300});
}

}  // namespace
}  // namespace trlv::test
