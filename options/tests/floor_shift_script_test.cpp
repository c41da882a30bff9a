// A floor's height changed on the floors page, answered Yes: the floors above move by the
// difference with their objects, each onto a place already left, never onto a floor that has
// not moved yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/floors/tests/floor_shell_fixture.h"

namespace trlv::test {
namespace {

struct ShiftCase {
  const char* name;
  std::vector<double> elevations;  // lowest first; the lowest is the one changed
  double oldHeight;
  const char* newHeight;
  std::vector<double> moved;
};

std::string layerAt(double elevation) {
  return "TRLV2DWALLS$" + std::to_string(static_cast<int>(elevation));
}

class FloorShiftScript : public FloorShellTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(FloorShiftScript, TheFloorsAboveMoveWithTheirObjects) {
  const ShiftCase& c = GetParam();
  PXR_PIANI table;
  for (double elevation : c.elevations) {
    table.push_back(floorAt(elevation, true, {}, elevation == 0 ? c.oldHeight : 300.0));
    addLayer(layerAt(elevation).c_str());
    addLine(layerAt(elevation).c_str(), elevation);
  }
  setFloors(table);
  setSetupReal(kFloorElevationIndex, 0.0);
  saveDrawing();
  const std::string out = runAndOpen(std::string("TRLVFLOOROPTIONS\n> select 1030 0\n> set 1001 ") +
                                     c.newHeight + "\n> key 1001 Tab\n> yes\n> ok\n");
  EXPECT_NE(out.find("Do you want traslate the elevation also for all floors on top"),
            std::string::npos)
      << out;
  std::vector<double> expected{0};
  expected.insert(expected.end(), c.moved.begin(), c.moved.end());
  std::vector<double> kept;
  for (const PX_PIANO& floor : floors()) kept.push_back(floor.elevation);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, expected) << out;
  for (double elevation : expected)
    EXPECT_EQ(zOn(layerAt(elevation).c_str()), std::vector<double>{elevation})
        << layerAt(elevation);
  for (const PX_PIANO& floor : floors()) {
    if (floor.elevation == 0) {
      EXPECT_DOUBLE_EQ(floor.height, std::stod(c.newHeight));
    }
  }
}

// Each floor above is one difference away from the next: moving in the wrong order would put
// a floor onto the next one before that had moved.
INSTANTIATE_TEST_SUITE_P(UpAndDown, FloorShiftScript,
                         ::testing::Values(ShiftCase{"up", {0, 300, 600}, 300, "600", {600, 900}},
                                           ShiftCase{
                                               "down", {0, 600, 900}, 600, "300", {300, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trlv::test
