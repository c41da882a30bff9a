// The schedule tests through the shell: a plan with a wall on two floors, two windows and a
// door, run with a support folder of the test's own, the saved drawing read by ezdxf.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

// A wall along x on floor 0 with a window (x 170) and a door (x 300), and the same wall on
// floor 300 with a window; the current floor is 0 again.
inline const std::string kTwoFloors =
    "TRLVSETVAR\nMDPLINESTART\n30\nTRLVSETVAR\nMDPLINEEND\n30\n"
    "TRLVWALLD\n0,0\n600,0\n\n"
    "TRLVOBJECT\nWINDOW\n100,15\n50\n\n"
    "TRLVOBJECT\nDOOR\n300,15\n50\n\n"
    "TRLVSETVAR\nSQPAV\n300\n"
    "TRLVWALLD\n0,0\n600,0\n\n"
    "TRLVOBJECT\nWINDOW\n100,15\n50\n\n"
    "TRLVSETVAR\nSQPAV\n0\n";

// A new schedule of the category placed at the point (the header's dialog accepted); with
// headers in the drawing, Enter at the header question first.
inline std::string newSchedule(const std::string& category, const std::string& at,
                               bool headersExist = false) {
  return std::string("TRLVABC\n") + (headersExist ? "\n" : "") + "> set 116 " + category +
         "\n> ok\n" + at + "\n\n";
}

struct ScheduleRun {
  std::string transcript;
  std::string drawing;  // what schedule_rows.py printed
};

class ScheduleScriptTest : public ::testing::Test {
 protected:
  // The header's dialog writes the category chosen back into its definition: a copy of the
  // test's own takes it.
  void SetUp() override {
    support.write("OPENING_SCHEDULE.txt",
                  trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) + "/OPENING_SCHEDULE.txt"));
  }
  ScheduleRun run(const std::string& script, int status = trlvhost::kExitOk) {
    const std::string saved = out.file("plan.dxf");
    auto result = trlvhost::test::runShellScript(
        script, {"--support", support.path(), "--config", out.path(), "--save", saved});
    EXPECT_EQ(result.exitStatus, status) << result.err << result.out;
    return {result.out,
            trlvhost::test::runEzdxfScript("rooms/schedules/tests/schedule_rows.py", {saved})
                .output};
  }

  trlvhost::test::TempFolder support;
  trlvhost::test::TempFolder out;
};

inline void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

inline void expectLacks(const std::string& text, const std::string& part) {
  EXPECT_EQ(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

inline int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace trlv::test
