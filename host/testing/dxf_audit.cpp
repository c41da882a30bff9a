// The ezdxf audit of a DXF file.
#include "testing/dxf_audit.h"

#include <sys/wait.h>

#include <cstdio>

namespace trlvhost::test {
namespace {

// Debian's interpreter by its full path: another python first on PATH may lack ezdxf.
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kCheckScript = TRLV_SOURCE_DIR "/host/testing/check_dxf.py";

}  // namespace

// The arguments are test paths and entity type names, quoted for the shell that popen runs.
AuditRun auditDxf(const std::string& path, const std::vector<std::string>& types) {
  std::string command = std::string(kPython) + " '" + kCheckScript + "' '" + path + "'";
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

}  // namespace trlvhost::test
