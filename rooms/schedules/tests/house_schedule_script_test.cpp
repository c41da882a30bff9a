// The openings of the house of examples/house.scr scheduled and extracted: windows and doors
// of the ground floor in two schedules, the windows of the upper floor in a third, and the
// upper floor's openings written to a file.
#include <string>

#include "schedule_fixture.h"

namespace trlv::test {
namespace {

TEST_F(ScheduleScriptTest, TheHousesOpeningsAreScheduledByFloorAndCategory) {
  const std::string csv = out.file("house.csv");
  const ScheduleRun r =
      run(trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr") +
          "TRLVSETVAR\nSQPAV\n0\n" + newSchedule("WINDOWS", "1000,0") +
          newSchedule("DOORS", "1300,0", true) + "TRLVSETVAR\nSQPAV\n300\n" +
          newSchedule("WINDOWS", "1000,-400", true) + "TRLVXABC\n" + csv + "\n\n");
  // Each row at the height of its code, its width and area (120 by 140, 80 by 210).
  const auto row = [](const std::string& layer, const std::string& at, const char* category,
                      int code, int x, int y, int z, const char* width) {
    const std::string p = "," + std::to_string(y - 8 * code - 4) + "," + std::to_string(z) + ")";
    return "record " + layer + " (" + at + ") [" + category + "]\n  CODE=" +
           std::to_string(code) + " (" + std::to_string(x + 5) + p + " h4.8 STANDARD j1,0\n" +
           "  WIDTH=" + width + " (" + std::to_string(x + 45) + p + " h4.8 STANDARD j1,0\n" +
           "  AREA=16800.00 (" + std::to_string(x + 95) + p + " h4.8 STANDARD j1,0\n";
  };
  for (int code : {1, 2}) {
    expectContains(r.drawing,
                   row("TRLV2DABCDATA$0", "1000,0,0", "WINDOWS", code, 1000, 0, 0, "120.00"));
    expectContains(r.drawing,
                   row("TRLV2DABCDATA$0", "1300,0,0", "DOORS", code, 1300, 0, 0, "80.00"));
  }
  for (int code : {3, 4}) {
    expectContains(r.drawing, row("TRLV2DABCDATA$300", "1000,-400,300", "WINDOWS", code, 1000,
                                  -400, 300, "120.00"));
  }
  EXPECT_EQ(count(r.drawing, "record "), 6) << r.drawing;
  EXPECT_EQ(trlvhost::test::readFile(csv),
            "3;120.00;16800.00;\n4;120.00;16800.00;\n3;80.00;16800.00;\n");
  expectContains(r.transcript, "\n3 extracted records");
}

}  // namespace
}  // namespace trlv::test
