// Starting programs: an argument vector handed to the program itself (fork and execv),
// never to a shell; the program searched on PATH; the renderer's Windows names mapped to
// the installed `povray`, their options translated (renderer_command.h). Tests can record
// starts instead of running them (as translated).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platformapi.h"

namespace trlvhost {

struct ProcessRequest {
  std::string program;                 // a name searched on PATH, or a path
  std::vector<std::string> arguments;  // after the program name
  std::string workingFolder;           // empty: the host's
  bool inheritHandles = false;
};

struct ProcessStart {
  bool started = false;
  DWORD error = 0;  // ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DIRECTORY ...
  std::string why;
  pid_t pid = 0;    // 0 for a recorded start
};

// [main thread] Starts the program; on failure says why and starts nothing.
ProcessStart startProcess(const ProcessRequest& request);
// [main thread] Waits for the process (block: until it ends); true when it has ended, with
// its exit code (128 + signal for a killed one).
bool waitProcess(pid_t pid, bool block, DWORD* exitCode);
// [main thread] Lets ended processes that nobody waits for go.
void reapOrphans(pid_t orphan);

// [main thread] Tests: while on, starts are recorded and succeed without running.
void setProcessRecording(bool on);
const std::vector<ProcessRequest>& recordedProcesses();
void clearRecordedProcesses();

}  // namespace trlvhost
