// The plan dimensions of the front of the house that examples/house.scr builds: the outer face
// of the south wall on floor 0, with the other floor and the 3D representations turned off so
// that the picks find the wall line, dimensioned at its jambs. The chain runs through the
// entrance door and the window, and its lengths add up to the wall's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dimension_script_run.h"

namespace trlv::test {
namespace {

constexpr double kWallLength = 830.0;  // the outer face of the front wall, -15 to 815
constexpr double kRowTolerance = 0.05;  // the rows carry one decimal

TEST(HouseDimensions, TheFrontWallsChainRunsThroughItsDoorAndWindowAndAddsUpToTheWall) {
  const std::string house = trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr");
  const DimensionRun run = runDimensionScript(
      house +
      "-LAYER\nOFF\nTRLV3DWALLS*,ROOFSLAB,TRLVFLOORSLAB*,TRLV2DWALLS$300\n\nTRLVSETVAR\nSQPAV\n0\n"
      "TRLVDPLAN\n> click 1002\n> click 1010\n> click 4\n400,-400\n50,-15\n50,-15\nN\n");
  const std::vector<std::string> dims = run.of("DIM");
  ASSERT_EQ(dims.size(), 5u) << transcriptOf(run);
  std::vector<double> feet;
  double total = 0.0;
  for (const std::string& row : dims) {
    char layer[64];
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "DIM %63s rotated 0.0 %lf,%lf %lf,%lf", layer, &x1, &y1, &x2, &y2), 5) << row;
    EXPECT_STREQ(layer, "TRLV2DDIM_P$0");
    total += std::fabs(x2 - x1);
    feet.push_back(x1);
  }
  EXPECT_NEAR(total, kWallLength, kRowTolerance);
  // The jambs of the window (607.5, 727.5) and of the entrance door (115, 195).
  EXPECT_EQ(feet, (std::vector<double>{815.0, 727.5, 607.5, 195.0, 115.0}));
}

}  // namespace
}  // namespace trlv::test
