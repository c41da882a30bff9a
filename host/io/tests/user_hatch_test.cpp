// A user-defined hatch drawn through the shell reads in ezdxf with the angle, spacing and
// double flag the user typed (groups 52, 41 and 77), and its two line families.
#include <gtest/gtest.h>

#include <string>

#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace {

TEST(UserHatch, SpacingAndDoubleFlagAreWrittenAsTyped) {
  struct Case {
    const char* name;
    const char* doubleAnswer;
    const char* expected;
  };
  const Case cases[] = {
      {"double", "Y", "0 30.0 5.0 1 [30.0, 120.0]\n"},
      {"single", "N", "0 30.0 5.0 0 [30.0]\n"},
  };
  trlvhost::test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string saved = folder.file(std::string(c.name) + ".dxf");
    std::string script = std::string("HATCH\nU\n30\n5\n") + c.doubleAnswer +
                         "\n\n0,0\n100,0\n100,100\n\n\n";
    auto run = trlvhost::test::runShellScript(script, {"--module", "none", "--save", saved});
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
    auto read = trlvhost::test::runEzdxf(R"(
hatch = ezdxf.readfile(sys.argv[1]).modelspace().query("HATCH")[0]
print(hatch.dxf.pattern_type, hatch.dxf.pattern_angle, hatch.dxf.pattern_scale,
      hatch.dxf.pattern_double, [line.angle for line in hatch.pattern.lines])
)", {saved});
    EXPECT_EQ(read.output, c.expected);
  }
}

}  // namespace
