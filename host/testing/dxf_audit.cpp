// The ezdxf audit of a DXF file.
#include "testing/dxf_audit.h"

#include <sys/wait.h>

#include <cstdio>

namespace trlvhost::test {
namespace {

// Debian's interpreter by its full path: another python first on PATH may lack ezdxf.
constexpr const char* kPython = "/usr/bin/python3";

}  // namespace

AuditRun auditDxf(const std::string& path, const std::vector<std::string>& types) {
  std::vector<std::string> args{path};
  args.insert(args.end(), types.begin(), types.end());
  return runEzdxfScript("host/testing/check_dxf.py", args);
}

// The arguments are test paths and names, quoted for the shell that popen runs.
AuditRun runEzdxfScript(const std::string& script, const std::vector<std::string>& args) {
  std::string command = std::string(kPython) + " '" TRLV_SOURCE_DIR "/" + script + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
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

}  // namespace trlvhost::test
