// Process start with fork and execv, waiting, and the recording used by tests.
#include "platform/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/host_path.h"
#include "platform/renderer_command.h"

namespace trlvhost {

namespace {

// Starts child processes and collects their exit status. startProcess resolves the program and
// builds the arguments, then forks; the child reports a failed chdir or exec through a pipe, so
// the caller learns of it at once and not from an exit code. A started pid must then go either to
// waitProcess or to reapOrphans, or the ended child stays a zombie. While recording is on,
// requests are stored and nothing is forked.
struct Recording {
  bool on = false;
  std::vector<ProcessRequest> starts;
};

Recording& recording() {
  static Recording state;
  return state;
}

// Pids that no caller will wait for; each stays here until waitpid has collected it or no longer
// knows it.
std::vector<pid_t>& orphans() {
  static std::vector<pid_t> pids;
  return pids;
}

DWORD errorOf(int err) {
  switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOTDIR: return ERROR_DIRECTORY;
    case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_INVALID_PARAMETER;
  }
}

ProcessStart failure(DWORD error, std::string why) {
  ProcessStart start;
  start.error = error;
  start.why = std::move(why);
  return start;
}

// The executable to run: the renderer for its Windows names, a path as given, else PATH.
bool resolveProgram(const std::string& program, std::string* path, ProcessStart* failed) {
  if (isRendererExecutable(program)) {
    *path = rendererProgram();
    if (path->empty()) *failed = failure(ERROR_FILE_NOT_FOUND, "povray is not installed (not on PATH)");
    return !path->empty();
  }
  std::string host = toHostPath(program);
  *path = findProgram(host);
  if (!path->empty()) return true;
  std::error_code ec;
  // Only a name with a slash can be told apart as present but not executable; a bare name that
  // PATH does not yield counts as not found.
  bool exists = host.find('/') != std::string::npos && std::filesystem::exists(host, ec);
  *failed = exists ? failure(ERROR_ACCESS_DENIED, host + " is not an executable program")
                   : failure(ERROR_FILE_NOT_FOUND, host + ": no such program");
  return false;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void runChild(const std::string& path, std::vector<char*>& argv, const std::string& folder,
                           bool inherit, int report) {
  int stage = 0;
  if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
    stage = 1;
  } else {
    if (!inherit) {
      // Keeps the host's open files from the new program. The report pipe is spared because a
      // failing execv still has to write to it.
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != report) ::close(fd);
      }
    }
    ::execv(path.c_str(), argv.data());
    stage = 2;
  }
  // Stage 1 is a failed chdir and 2 a failed execv; errno is taken here, before write can change
  // it.
  int message[2] = {stage, errno};
  ssize_t written = ::write(report, message, sizeof message);
  (void)written;  // nothing more can be done in the child when the report cannot be written
  ::_exit(127);
}

}  // namespace

ProcessStart startProcess(const ProcessRequest& asked) {
  // Each start also sweeps the orphans that have ended since the last one.
  reapOrphans(0);
  // Translated before the recording check, so tests see the request that would really run.
  const ProcessRequest request = isRendererExecutable(asked.program) ? rendererRequest(asked) : asked;
  if (recording().on) {
    recording().starts.push_back(request);
    ProcessStart start;
    start.started = true;
    return start;
  }
  std::string path;
  ProcessStart failed;
  if (!resolveProgram(request.program, &path, &failed)) return failed;
  std::error_code ec;
  std::string folder = toHostPath(request.workingFolder);
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    return failure(ERROR_DIRECTORY, folder + ": no such folder");
  }
  std::vector<std::string> args{path};
  args.insert(args.end(), request.arguments.begin(), request.arguments.end());
  std::vector<char*> argv;
  // These pointers lead into args, which must not change until the exec. All of it is built before
  // fork, because the child may not allocate memory.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  // Close-on-exec makes the pipe the success signal: a working execv closes the child's write end
  // and the parent reads 0 bytes.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return failure(errorOf(errno), std::strerror(errno));
  pid_t pid = ::fork();
  if (pid < 0) {
    // Saved first, since close may overwrite errno.
    int err = errno;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return failure(errorOf(err), std::strerror(err));
  }
  if (pid == 0) runChild(path, argv, folder, request.inheritHandles, pipeEnds[1]);
  ::close(pipeEnds[1]);
  // The parent has closed its own write end by now; otherwise the read below would never see the
  // end of the pipe.
  int message[2] = {0, 0};
  ssize_t got = 0;
  do {
    got = ::read(pipeEnds[0], message, sizeof message);
  } while (got < 0 && errno == EINTR);
  ::close(pipeEnds[0]);
  if (got > 0) {
    // A child that reported is about to exit with 127, so this wait is short and leaves no zombie.
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string where = message[0] == 1 ? folder : path;
    return failure(message[0] == 1 ? ERROR_DIRECTORY : errorOf(message[1]), where + ": " + std::strerror(message[1]));
  }
  ProcessStart start;
  start.started = true;
  start.pid = pid;
  return start;
}

bool waitProcess(pid_t pid, bool block, DWORD* exitCode) {
  // A recorded start has no process. To waitpid, 0 would mean any child of the process group, so
  // it is answered here as ended with code 0.
  if (pid == 0) {
    *exitCode = 0;
    return true;
  }
  int status = 0;
  pid_t done = 0;
  do {
    // Without block, waitpid answers 0 for a process still running, which the comparison with pid
    // below turns into false.
    done = ::waitpid(pid, &status, block ? 0 : WNOHANG);
  } while (done < 0 && errno == EINTR);
  if (done != pid) return false;
  *exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                : static_cast<DWORD>(128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
  return true;
}

void reapOrphans(pid_t orphan) {
  if (orphan > 0) orphans().push_back(orphan);
  auto& pids = orphans();
  for (std::size_t i = 0; i < pids.size();) {
    int status = 0;
    // Nonzero covers both a collected child and an error such as a pid already waited for; either
    // way the entry is done with.
    if (::waitpid(pids[i], &status, WNOHANG) != 0) {
      pids.erase(pids.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void setProcessRecording(bool on) { recording().on = on; }

const std::vector<ProcessRequest>& recordedProcesses() { return recording().starts; }

void clearRecordedProcesses() { recording().starts.clear(); }

}  // namespace trlvhost
