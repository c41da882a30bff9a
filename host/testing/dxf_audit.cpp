// The ezdxf audit of a DXF file, and other ezdxf programs of the exchange tests.
#include "testing/dxf_audit.h"

#include <sys/wait.h>

#include <cstdio>

namespace trlvhost::test {
namespace {

// Debian's interpreter by its full path: another python first on PATH may lack ezdxf.
constexpr const char* kPython = "/usr/bin/python3";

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

std::string withArguments(std::string command, const std::vector<std::string>& args) {
  for (const std::string& arg : args) command += " " + quoted(arg);
  return command + " 2>&1";
}

}  // namespace

AuditRun auditDxf(const std::string& path, const std::vector<std::string>& types) {
  std::vector<std::string> args{path};
  args.insert(args.end(), types.begin(), types.end());
  return runEzdxfScript("host/testing/check_dxf.py", args);
}

AuditRun runEzdxfScript(const std::string& script, const std::vector<std::string>& args) {
  const std::string path = std::string(TRLV_SOURCE_DIR) + "/" + script;
  return runCommand(withArguments(std::string(kPython) + " " + quoted(path), args));
}

AuditRun runEzdxf(const std::string& program, const std::vector<std::string>& args) {
  return runCommand(
      withArguments(std::string(kPython) + " -c " + quoted("import sys, ezdxf\n" + program), args));
}

}  // namespace trlvhost::test
