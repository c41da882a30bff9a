// TRLVPOLYDEDUCT through the shell: a closed polyline marked and unmarked, the messages for
// a polyline marked twice, an open polyline and a line, and the mark read back by ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

// A closed square about (50,50), an open polyline along y 300 and a line along y 500.
const std::string kDrawing =
    "PLINE\n0,0\n100,0\n100,100\n0,100\nC\n"
    "PLINE\n0,300\n100,300\n100,400\n\n"
    "LINE\n0,500\n100,500\n\n";

struct DeductionRun {
  std::string transcript;
  std::string marks;  // per polyline in the saved drawing: closed flag and its mark
};

DeductionRun run(const std::string& script) {
  trlvhost::test::TempFolder out;
  const std::string saved = out.file("plan.dxf");
  auto result = trlvhost::test::runShellScript(kDrawing + script, {"--config", out.path(), "--save", saved});
  EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
  const std::string reader =
      "import sys\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "for e in doc.modelspace().query('LWPOLYLINE'):\n"
      "    mark = e.get_xdata('TRLV16$_$DETRAIPOLIGONI-') if e.has_xdata('TRLV16$_$DETRAIPOLIGONI-') else None\n"
      "    print(int(e.closed), [tuple(t) for t in mark] if mark is not None else '-')\n";
  return {result.out, trlvhost::test::runEzdxf(reader, {saved}).output};
}

TEST(DeductionCommandScript, ClosedPolylinesAreMarkedAndUnmarked) {
  struct Case {
    const char* name;
    const char* answers;
    const char* marks;
    const char* message;  // in the transcript; empty for none
  } cases[] = {
      {"marked", "50,0\n\n", "1 [(1070, 1)]\n0 -\n", ""},
      {"marked twice", "50,0\n50,0\n\n", "1 [(1070, 1)]\n0 -\n",
       "\nThe selected polyline is already deductible."},
      {"marked then removed", "50,0\nR\n50,0\n\n", "1 -\n0 -\n", ""},
      {"removed when not marked", "R\n50,0\n\n", "1 -\n0 -\n",
       "\nThe selected polyline is not deductible."},
      {"back to add", "R\nA\n50,0\n\n", "1 [(1070, 1)]\n0 -\n", ""},
      {"an open polyline", "50,300\n\n", "1 -\n0 -\n", "\nThe selected polyline is not closed."},
      {"a line", "50,500\n\n", "1 -\n0 -\n", "\nThe selected entity in not a closed polyline."},
      {"a miss asks again", "500,900\n50,0\n\n", "1 [(1070, 1)]\n0 -\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DeductionRun r = run(std::string("TRLVPOLYDEDUCT\n") + c.answers);
    EXPECT_EQ(r.marks, c.marks);
    EXPECT_NE(r.transcript.find(
                  "\nSelect a closed polyline to which you want add deductibility[Remove "
                  "deductibility]/Enter to finish:"),
              std::string::npos);
    if (*c.message != 0) {
      EXPECT_NE(r.transcript.find(c.message), std::string::npos) << r.transcript;
    }
  }
}

TEST(DeductionCommandScript, TheOtherModesPromptAndTransparency) {
  const DeductionRun r = run("LINE\n0,700\n'TRLVPOLYDEDUCT\nR\n\n100,700\n\n");
  // Inside another command the prompts are marked as those of a transparent command.
  EXPECT_NE(r.transcript.find(">>Select the polyline to which you want remove deductibility[Add "
                              "deductibility]/Enter to finish:"),
            std::string::npos)
      << r.transcript;
  EXPECT_NE(r.transcript.find("Resuming LINE command."), std::string::npos);
}

}  // namespace
}  // namespace trlv::test
