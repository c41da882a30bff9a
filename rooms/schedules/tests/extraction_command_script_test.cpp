// TRLVXABC through the shell: the openings of a floor written by the template, a template
// without fields and one cut short, the floor from a picked object, a cancel at the floor
// question and a file that cannot be made.
#include <string>

#include "schedule_fixture.h"

namespace trlv::test {
namespace {

class ExtractionScriptTest : public ScheduleScriptTest {
 protected:
  // The extraction into the file, the floor answered with floorAnswer.
  std::string extract(const std::string& file, const std::string& floorAnswer) {
    return "TRLVXABC\n" + file + "\n" + floorAnswer + "\n";
  }
};

TEST_F(ExtractionScriptTest, OneLinePerOpeningOfTheFloorByTheTemplate) {
  struct Case {
    const char* name;
    const char* pattern;  // null: the shipped template
    const char* floor;    // the answer at the floor question
    const char* lines;
    const char* message;
  } cases[] = {
      {"shipped, current floor", nullptr, "",
       "1;120.00;16800.00;\n1;80.00;16800.00;\n", "\n2 extracted records"},
      // The window of floor 300, drawn over the one of floor 0, gives its floor.
      {"picked window of floor 300", nullptr, "110,10", "2;120.00;16800.00;\n",
       "\n1 extracted records"},
      {"no field", "plain line\n", "", "plain line\nplain line\n", "\n2 extracted records"},
      {"no line end, S and I", "$073.09|$78.000|$64.001", "", "|1|1\n|1|1\n",
       "\n2 extracted records"},
      {"cut short", "$064.00;$65", "", "", "\nError in file TRLVABC.DEX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::test::TempFolder own;
    if (c.pattern != nullptr) support.write("TRLVABC.DEX", c.pattern);
    const std::string file = own.file("openings.csv");
    const ScheduleRun r = run(kTwoFloors + extract(file, c.floor));
    EXPECT_EQ(trlvhost::test::readFile(file), c.lines);
    expectContains(r.transcript, c.message);
    support.write("TRLVABC.DEX", trlvhost::test::readFile(std::string(TRLV_SUPPORT_DIR) +
                                                          "/TRLVABC.DEX"));
  }
}

TEST_F(ExtractionScriptTest, ACancelAtTheFloorQuestionLeavesTheFileAsItWas) {
  const std::string file = support.write("kept.csv", "what was there\n");
  const ScheduleRun r = run(kTwoFloors + "TRLVXABC\n" + file + "\n*cancel*\n");
  EXPECT_EQ(trlvhost::test::readFile(file), "what was there\n");
  expectContains(r.transcript, "Filename to extract <Drawing1>: ");
}

TEST_F(ExtractionScriptTest, AFileThatCannotBeMadeIsNamed) {
  const std::string file = out.path() + "/no/such/folder/x.csv";
  const ScheduleRun r = run(kTwoFloors + extract(file, ""));
  expectContains(r.transcript, "\nI cannot create the file " + file);
}

TEST_F(ExtractionScriptTest, AMissingOrEmptyTemplateEndsTheCommand) {
  support.write("TRLVABC.DEX", "");
  ScheduleRun r = run("TRLVXABC\n");
  expectContains(r.transcript, "\nError in file TRLVABC.DEX");
  expectLacks(r.transcript, "Filename to extract");
}

}  // namespace
}  // namespace trlv::test
