// The living room of the house of examples/house.scr measured from its saved drawing: the
// west room of the ground floor, between the outer walls and the inner wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "room_calculation_fixture.h"
#include "rx/exit_status.h"
#include "core/records/setup_record.h"
#include "transcript.h"

namespace trlv::test {
namespace {

constexpr double kTol = 1e-6;

TEST_F(RoomCalculationTest, TheHousesLivingRoomIsMeasuredFromItsInnerWallLines) {
  trlvhost::test::TempFolder out;
  const std::string saved = (std::filesystem::path(out.path()) / "house.dwg").string();
  auto run = trlvhost::test::runShellScript(
      trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr"),
      {"--config", out.path(), "--save", saved});
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err;
  AcDbDatabase house(false);
  ASSERT_EQ(house.readDwgFile(saved.c_str()), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(&house);

  setSetupReal(0, 0.0);  // the ground floor (the script ends on the upper one)
  CCALCVANI calculator;
  calculator.definition = fields({{70, "275"}, {75, "LIVING"}, {78, "1"}});
  calculator.takeEnteredValues();
  const bool measured = measure(calculator, {250, 300, 0});
  acdbHostApplicationServices()->setWorkingDatabase(&db());
  ASSERT_TRUE(measured) << transcriptText();
  // The stair's plan outline (its first flight, 110 by 165) is deducted; the entrance door,
  // the inner door (80 by 210) and the north window (120 by 140) lie wholly on the room's
  // faces: the window gives its lighting and ventilation values, each door its area as its
  // ventilation; with CINTOMIN and CNONDETRAI at 0 every opening is deducted from plaster.
  const double area = (492.5 - 15.0) * (585.0 - 15.0) - 110.0 * 165.0;
  const double perimeter = 2 * (477.5 + 570.0);
  EXPECT_NEAR(calculator.perimeter, perimeter, kTol);
  EXPECT_NEAR(calculator.netAreaLiving, area, kTol);
  EXPECT_NEAR(calculator.windowsArea, 14300, kTol);
  EXPECT_NEAR(calculator.openingsArea, 3 * 16800, kTol);
  EXPECT_NEAR(calculator.ventilationArea, 7150 + 2 * 16800, kTol);
  EXPECT_NEAR(calculator.plasterDeduction, 3 * 16800, kTol);
  EXPECT_NEAR(calculator.surface, area + 275 * perimeter - 3 * 16800, kTol);

  // The room went into its three openings, not into the east room's window.
  acdbHostApplicationServices()->setWorkingDatabase(&house);
  int written = 0, openings = 0;
  for (const EntityRef& e : entitiesWithXdata(xdata::kOpeningInSchedule)) {
    if (!onFloor(e.name, 0.0)) continue;
    ++openings;
    const std::string f = roomFields(e.name);
    written += f.find("1 LIVING") != std::string::npos ? 1 : 0;
  }
  acdbHostApplicationServices()->setWorkingDatabase(&db());
  EXPECT_EQ(openings, 4);
  EXPECT_EQ(written, 3);
}

}  // namespace
}  // namespace trlv::test
