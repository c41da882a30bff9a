// Drawings another program wrote, opened and saved by the shell: every value of a record the
// host models comes back, through DXF and through .dwg then DXF, as ezdxf reads it, at the
// release the drawing was read in, and ezdxf's audit of the saved file is clean.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::runEzdxfScript;
using trlvhost::test::runShell;
using trlvhost::test::TempFolder;

constexpr const char* kScript = "shell/tests/data/drawing_exchange.py";

// Opens the drawing and saves it as target; the shell's transcript.
std::string openAndSave(const std::string& drawing, const std::string& target) {
  const auto run = runShell({{"--module", "none", "--save", target, drawing}, "", {}});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.out << run.err;
  return run.out;
}

struct Case {
  const char* version;
  bool throughDwg;
};

TEST(DrawingExchange, ValuesOfModelledRecordsComeBackAtTheReleaseRead) {
  const Case cases[] = {{"R2000", false}, {"R2000", true}, {"R2018", false}, {"R2018", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.throughDwg ? " through .dwg" : ""));
    TempFolder folder;
    const std::string first = folder.file("first.dxf");
    const auto written = runEzdxfScript(kScript, {"write", first, c.version});
    ASSERT_EQ(written.status, 0) << written.output;
    const std::string saved = folder.file("saved.dxf");
    const std::string binary = folder.file("saved.dwg");
    std::string transcript = openAndSave(first, c.throughDwg ? binary : saved);
    if (c.throughDwg) transcript += openAndSave(binary, saved);
    EXPECT_EQ(transcript.find("Note:"), std::string::npos) << "nothing is skipped: " << transcript;
    const auto compared = runEzdxfScript(kScript, {"compare", first, saved});
    EXPECT_EQ(compared.status, 0) << compared.output;
  }
}

}  // namespace
