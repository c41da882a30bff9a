// SCALEF's room tags step through the shell on the openings tables: those of the current
// floor are made again with their records at the new text height, those of other floors are
// left as they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rooms/schedules/tests/schedule_fixture.h"
#include "testing/dxf_audit.h"

namespace trlv::test {
namespace {

// A windows schedule on each floor, the current floor 0 again.
const std::string kSchedulesOnBothFloors =
    kTwoFloors + newSchedule("WINDOWS", "700,0") + "TRLVSETVAR\nSQPAV\n300\n" +
    newSchedule("WINDOWS", "700,0", true) + "TRLVSETVAR\nSQPAV\n0\n";

// The tables and records, with their attributes, whose layer ends with the floor suffix.
std::string schedulesOn(const std::string& drawing, const std::string& suffix) {
  std::istringstream lines(drawing);
  std::string line, kept;
  bool keep = false;
  while (std::getline(lines, line)) {
    if (line.rfind("  ", 0) != 0) {
      std::istringstream words(line);
      std::string kind, layer;
      words >> kind >> layer;
      keep = (kind == "table" || kind == "record") && layer.size() > suffix.size() &&
             layer.compare(layer.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    if (keep) kept += line + "\n";
  }
  return kept;
}

// The handles of the tables and records of the saved drawing, one "layer handle" a line.
const char* const kHandles =
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "for e in doc.modelspace().query('INSERT'):\n"
    "    if e.has_xdata('TRLV6$_$ABINFISSI_TAB-') or e.has_xdata('TRLV6$_$ABINFISSI_ETI-'):\n"
    "        print(e.dxf.layer, e.dxf.handle)\n";

class OpeningsTablesScript : public ScheduleScriptTest {
 protected:
  // The run's schedules and the handles of its tables and records on each floor.
  struct Result {
    ScheduleRun run;
    std::string groundHandles;
    std::string upperHandles;
  };
  Result runWithHandles(const std::string& script) {
    Result r{run(script), "", ""};
    std::istringstream lines(
        trlvhost::test::runEzdxf(std::string("import sys\n") + kHandles, {out.file("plan.dxf")})
            .output);
    std::string layer, handle;
    while (lines >> layer >> handle) {
      (layer.ends_with("$0") ? r.groundHandles : r.upperHandles) += handle + " ";
    }
    return r;
  }
};

TEST_F(OpeningsTablesScript, OnlyTheCurrentFloorsOpeningsTablesAreMadeAgain) {
  const Result before = runWithHandles(kSchedulesOnBothFloors);
  const Result after = runWithHandles(kSchedulesOnBothFloors +
                                      "TRLVSCALEF\n> select 1047 1\n> check 1039\n> ok\n");
  ASSERT_NE(before.groundHandles, "");
  ASSERT_NE(before.upperHandles, "");
  EXPECT_EQ(after.upperHandles, before.upperHandles) << "the other floor is not touched";
  EXPECT_NE(after.groundHandles, before.groundHandles) << after.run.transcript;
  // Made again with the same values: the same header and records at the same places.
  EXPECT_EQ(schedulesOn(after.run.drawing, "$0"), schedulesOn(before.run.drawing, "$0"));
  EXPECT_EQ(schedulesOn(after.run.drawing, "$300"), schedulesOn(before.run.drawing, "$300"));
}

}  // namespace
}  // namespace trlv::test
