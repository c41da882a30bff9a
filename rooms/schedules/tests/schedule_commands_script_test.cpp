// The schedule commands through the shell: new schedules of windows and doors, a schedule made
// again from its header, a pick that is no header, the total, renumbering by picks and the
// start numbers of codes.
#include <string>

#include "schedule_fixture.h"

namespace trlv::test {
namespace {

TEST_F(ScheduleScriptTest, ASchedulesRecordsAreThoseOfItsCategoryOnItsFloor) {
  const ScheduleRun r = run(kTwoFloors + newSchedule("WINDOWS", "700,0") +
                            newSchedule("DOORS", "1000,0", true));
  // The header on the floor layer, with the model and the category.
  expectContains(r.drawing, "table TRLV2DABCDATA$0 (700,0,0) [TRLVOA01 WINDOWS 10]\n");
  expectContains(r.drawing, "table TRLV2DABCDATA$0 (1000,0,0) [TRLVOA01 DOORS 10]\n");
  // One record for each: the window of floor 0 (code 1, 120 wide, 16800 of area), the door;
  // the window of floor 300 is listed by neither.
  expectContains(r.drawing,
                 "record TRLV2DABCDATA$0 (700,0,0) [WINDOWS]\n"
                 "  CODE=1 (705,-12,0) h4.8 STANDARD j1,0\n"
                 "  WIDTH=120.00 (745,-12,0) h4.8 STANDARD j1,0\n"
                 "  AREA=16800.00 (795,-12,0) h4.8 STANDARD j1,0\n"
                 "  ROOM= (845,-12,0) h4.8 STANDARD j1,0\n");
  expectContains(r.drawing, "record TRLV2DABCDATA$0 (1000,0,0) [DOORS]\n  CODE=1 ");
  expectContains(r.drawing, "  WIDTH=80.00 (1045,-12,0)");
  EXPECT_EQ(count(r.drawing, "record "), 2) << r.drawing;
}

TEST_F(ScheduleScriptTest, AScheduleMadeAgainKeepsTheRecordsOfOtherCategories) {
  const ScheduleRun r =
      run(kTwoFloors + newSchedule("WINDOWS", "700,0") + newSchedule("DOORS", "1000,0", true) +
          "TRLVABC\n700,-5\n" +
          // A wall is no header: a new header of windows is placed, whose records are now
          // the floor's windows.
          "TRLVABC\n300,-15\n> set 116 WINDOWS\n> ok\n700,-200\n\n");
  // The header picked is made again without a new one: three headers were placed.
  EXPECT_EQ(count(r.transcript, "[dialog 150 \"Insert object:OPENING_SCHEDULE\"]"), 3);
  expectContains(r.transcript, "\nThe selected object is not an openings table");
  EXPECT_EQ(count(r.drawing, "record TRLV2DABCDATA$0 (700,0,0) [WINDOWS]"), 0) << r.drawing;
  EXPECT_EQ(count(r.drawing, "record TRLV2DABCDATA$0 (700,-200,0) [WINDOWS]"), 1) << r.drawing;
  EXPECT_EQ(count(r.drawing, "record TRLV2DABCDATA$0 (1000,0,0) [DOORS]"), 1) << r.drawing;
  EXPECT_EQ(count(r.drawing, "table "), 3) << r.drawing;
}

TEST_F(ScheduleScriptTest, TheTotalCountsAndSumsTheOpeningsOfItsCategory) {
  const ScheduleRun r = run(kTwoFloors + newSchedule("WINDOWS", "700,0") +
                            "TRLVTOTABC\n700,-5\nTRLVTOTABC\n700,-5\n");
  // Made again the second time: one total, the count and the sums of 62, 67 and 69.
  EXPECT_EQ(count(r.drawing, "total "), 1) << r.drawing;
  expectContains(r.drawing,
                 "total TRLV2DABCDATA$0 (700,0,0) [TRLVOA01 WINDOWS]\n"
                 "  COUNT=1 (705,-92,0) h4.8 STANDARD j1,0\n"
                 "  ROOMSUM=0.00 (745,-92,0) h4.8 STANDARD j1,0\n"
                 "  AREA=16800.00 (795,-92,0) h4.8 STANDARD j1,0\n"
                 "  LIGHT=14300.00 (845,-92,0) h4.8 STANDARD j1,0\n");
}

TEST_F(ScheduleScriptTest, AModelWithoutTotalRowWritesNoTotal) {
  support.write("NOTOT.OA", "tab=OPENING_SCHEDULE\nrec=OPENING_RECORD\nend\n");
  const ScheduleRun r = run(kTwoFloors + "TRLVSETVAR\nNOMEFILEOA\nNOTOT\n" +
                            newSchedule("WINDOWS", "700,0") + "TRLVTOTABC\n700,-5\n");
  expectContains(r.transcript, "\nFor the selected table there is not total row defined");
  expectContains(r.drawing, "table TRLV2DABCDATA$0 (700,0,0) [NOTOT WINDOWS 10]");
  EXPECT_EQ(count(r.drawing, "total "), 0) << r.drawing;
}

TEST_F(ScheduleScriptTest, ModelFileFaultsAreReported) {
  struct Case {
    const char* name;
    const char* file;  // null: no file
    const char* message;
  } cases[] = {
      {"missing", nullptr, "\nBAD.OA: File not found"},
      {"no record", "tab=OPENING_SCHEDULE\nend\n",
       "\nError in definition file of the openings table BAD.oa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::test::TempFolder own;
    if (c.file != nullptr) own.write("BAD.OA", c.file);
    auto result = trlvhost::test::runShellScript(
        "TRLVSETVAR\nNOMEFILEOA\nBAD\nTRLVABC\n",
        {"--support", own.path(), "--config", out.path()});
    expectContains(result.out, c.message);
  }
}

TEST_F(ScheduleScriptTest, ReindexingNumbersThePickedOpeningsWhateverTheirCategory) {
  const ScheduleRun r = run(kTwoFloors + "TRLVREINDEXABC\n\n300,60\n700,700\n400,-15\n110,10\n\n" +
                            "TRLVREINDEXABC\n7\n110,10\n\n");
  expectContains(r.transcript, "\nThe selected object is not an opening");
  // The door first (1), then the window (2; the one of floor 300, drawn over the other), then
  // the window again from 7: the code and the second code both; a missed pick is asked again,
  // a wall is no opening.
  expectContains(r.drawing, "opening TRLV2DDOORS$0 (300,15,0) [DOOR PORTE Last insert "
                            "parameters   0 D- 1 80 0 16800 1 0 0 0 0  0   30 1 16800]");
  expectContains(r.drawing, "opening TRLV2DWINDOWS_W$300 (170,15,300) [WINDOW FINESTRE Last "
                            "insert parameters   0 W- 7 120 0 16800 1 14300 0 0 0  0   30 7 7150]");
  EXPECT_EQ(count(r.transcript, "\nThe selected object is not an opening"), 1) << r.transcript;
}

TEST_F(ScheduleScriptTest, StartNumbersOfCodesKeepTheirValueOnEnter) {
  const ScheduleRun r = run(
      "TRLVWABC\n5\nTRLVDABC\n\n(trlvgetvar \"SUFFISSOFINES\")\n(trlvgetvar \"SUFFISSOPORTA\")\n"
      "TRLVWABC\n\n(trlvgetvar \"SUFFISSOFINES\")\n");
  expectContains(r.transcript, "Start number for window codes<1>:5");
  expectContains(r.transcript, "Start number for door codes<1>:");
  expectContains(r.transcript, "Start number for window codes<5>:");
  EXPECT_EQ(count(r.transcript, "\n5\n"), 2) << r.transcript;
}

}  // namespace
}  // namespace trlv::test
