// The ezdxf audit of a DXF file.
#include "testing/dxf_audit.h"

#include <sys/wait.h>

#include <cstdio>

namespace trlvhost::test {
namespace {

// Debian's interpreter by its full path: another python first on PATH may lack ezdxf.
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kCheckScript = TRLV_SOURCE_DIR "/host/testing/check_dxf.py";

// The arguments are test paths, entity type names and programs of the tests, quoted for the
// shell that popen runs.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

AuditRun runCommand(const std::string& command) {
  AuditRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace

AuditRun auditDxf(const std::string& path, const std::vector<std::string>& types) {
  std::string command = std::string(kPython) + " " + quoted(kCheckScript) + " " + quoted(path);
  for (const std::string& type : types) command += " " + quoted(type);
  return runCommand(command + " 2>&1");
}

AuditRun runEzdxf(const std::string& program, const std::vector<std::string>& args) {
  std::string command = std::string(kPython) + " -c " + quoted("import sys, ezdxf\n" + program);
  for (const std::string& arg : args) command += " " + quoted(arg);
  return runCommand(command + " 2>&1");
}

}  // namespace trlvhost::test
