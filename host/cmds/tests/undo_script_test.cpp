// U and UNDO as a user types them in a script of the shell: numbers, marks, BACK and groups
// over LINE commands, with the saved drawing read by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

// The start y of each LINE of model space, in drawing order, as ezdxf reads the file.
std::string lineRowsByEzdxf(const std::string& path) {
  return trlvhost::test::runEzdxf(
             "print(' '.join(f'{e.dxf.start.y:g}' for e in "
             "ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')))",
             {path})
      .output;
}

std::string line(int row) {
  std::string y = std::to_string(row);
  return "LINE\n0," + y + "\n10," + y + "\n\n";
}

TEST(UndoScript, NumbersMarksBackAndGroupsTakeBackTheirCommands) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("plan.dxf");
  const std::string script = line(1) + line(2) + "UNDO\nM\n" + line(3) + line(4) +  //
                             "UNDO\nBE\n" + line(5) + line(6) + "UNDO\nE\n" +        //
                             "U\n" +             // the group: 5 and 6
                             "UNDO\nB\n" +       // back to the mark: 4 and 3
                             line(7) + "UNDO\n2\n" +  // 7 and 2
                             line(8);
  const auto run = trlvhost::test::runShellScript(script, {"--module", "none", "--save", saved});
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  EXPECT_NE(run.out.find("Mark encountered"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("LINE LINE"), std::string::npos) << "UNDO 2 names its steps";
  EXPECT_EQ(lineRowsByEzdxf(saved), "1 8\n");
}

}  // namespace
