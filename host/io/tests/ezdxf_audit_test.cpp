// The DXF files the host writes open and audit cleanly in ezdxf (Debian's python3-ezdxf, run
// with Debian's own interpreter): an empty drawing and one with every kind of entity.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "drawing_samples.h"
#include "transcript.h"

namespace {

// Debian's interpreter by its full path: another python first on PATH may lack ezdxf.
constexpr const char* kPython = "/usr/bin/python3";

struct AuditRun {
  int status = -1;
  std::string output;
};

// Runs the check script on the file; arguments are fixed test paths and type names, quoted.
AuditRun audit(const std::string& path, const std::vector<std::string>& types) {
  std::string command = std::string(kPython) + " '" TRLV_TEST_DATA_DIR "/check_dxf.py' '" + path + "'";
  for (const std::string& type : types) command += " " + type;
  command += " 2>&1";
  AuditRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct Case {
  const char* name;
  bool everyKind;
};

TEST(EzdxfAudit, OpensAndAuditsWithoutErrors) {
  const Case cases[] = {{"empty drawing", false}, {"every kind of entity", true}};
  trlvtest::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcDbDatabase db(true);
    if (c.everyKind) trlvtest::fillWithEveryKind(db);
    std::string path = folder.path(std::string(c.name) + ".dxf");
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << trlvhost::transcript().text();
    AuditRun run = audit(path, c.everyKind ? trlvtest::everyModelSpaceType() : std::vector<std::string>());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("0 problems"), std::string::npos) << run.output;
  }
}

}  // namespace
