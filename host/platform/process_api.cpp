// The process functions of the host API: CreateProcess, waiting, handles, ShellExecute.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>

#include "platform/command_line.h"
#include "platform/help_viewer.h"
#include "platform/host_path.h"
#include "platform/host_text.h"
#include "platform/last_error.h"
#include "platform/process.h"

namespace {

// The process a handle refers to; the process and thread handles share it.
struct ProcessRecord {
  // 0 when no process stands behind the record: a recorded start or an opened help page.
  pid_t pid = 0;
  // Once set, the status has been collected and the pid must not be waited for again, as the
  // system may reuse it.
  bool ended = false;
  DWORD exitCode = STILL_ACTIVE;
  // Open handles on this record; the last one to close decides whether the pid becomes an orphan.
  int handles = 0;
};

struct ProcessHandle {
  std::shared_ptr<ProcessRecord> record;
};

// Handles given out and not yet closed. CloseHandle takes them out, so a closed handle is normally
// refused instead of followed.
std::set<ProcessHandle*>& liveHandles() {
  static std::set<ProcessHandle*> handles;
  return handles;
}

// Looks the pointer up by value and never reads through it before it is found, so a null or
// foreign handle gives nullptr.
ProcessHandle* handleOf(HANDLE handle) {
  auto* h = static_cast<ProcessHandle*>(handle);
  return liveHandles().count(h) > 0 ? h : nullptr;
}

HANDLE newHandle(const std::shared_ptr<ProcessRecord>& record) {
  auto* handle = new ProcessHandle{record};
  ++record->handles;
  liveHandles().insert(handle);
  return handle;
}

bool isHelpViewer(const std::string& program) { return trlvhost::equalsIgnoringCase(trlvhost::baseName(program), "hh.exe"); }

// The help viewer takes the rest of its command line whole, as the platform's does.
std::string helpArgument(const std::string& line) {
  // Skips the program name, quoted or not, and the blanks after it. `hh.exe my guide.chm` gives
  // `my guide.chm`, its inner space kept; an opening quote that is never closed uses up the whole
  // line and leaves an empty argument.
  std::size_t i = 0;
  bool quoted = !line.empty() && line[0] == '"';
  if (quoted) {
    i = line.find('"', 1);
    i = i == std::string::npos ? line.size() : i + 1;
  } else {
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  }
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return line.substr(i);
}

BOOL finishStart(const trlvhost::ProcessStart& start, PROCESS_INFORMATION* info) {
  if (!start.started) {
    trlvhost::setLastError(start.error);
    return FALSE;
  }
  auto record = std::make_shared<ProcessRecord>();
  record->pid = start.pid;
  // No process to wait for, so the record begins as ended and waits on it return at once.
  if (start.pid == 0) {
    record->ended = true;
    record->exitCode = 0;
  }
  if (info != nullptr) {
    // Both handles share one record, so the caller has to close both before the process is let go.
    info->hProcess = newHandle(record);
    info->hThread = newHandle(record);
    info->dwProcessId = static_cast<DWORD>(start.pid);
    info->dwThreadId = static_cast<DWORD>(start.pid);
  } else if (start.pid > 0) {
    // Without info the caller gets no handle and can never wait, so the pid goes straight to the
    // orphans.
    trlvhost::reapOrphans(start.pid);
  }
  return TRUE;
}

}  // namespace

BOOL CreateProcess(const char* applicationName, char* commandLine, void* /*processAttributes*/,
                   void* /*threadAttributes*/, BOOL inheritHandles, DWORD /*creationFlags*/, void* /*environment*/,
                   const char* currentDirectory, STARTUPINFO* /*startupInfo*/, PROCESS_INFORMATION* info) {
  std::string line = commandLine != nullptr ? commandLine : "";
  std::vector<std::string> args = trlvhost::splitCommandLine(line);
  // This and the arguments below rely on splitCommandLine giving at least one element, even for an
  // empty line.
  std::string program = applicationName != nullptr ? applicationName : args.front();
  if (program.empty()) {
    trlvhost::setLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (isHelpViewer(program)) {
    DWORD error = 0;
    std::string argument = applicationName != nullptr && line.empty() ? std::string() : helpArgument(line);
    if (!trlvhost::openHelp(argument, &error)) {
      trlvhost::setLastError(error);
      return FALSE;
    }
    // Pid 0 stands for a help page already handed over: the handles work as usual and report exit
    // code 0.
    return finishStart(trlvhost::ProcessStart{true, 0, "", 0}, info);
  }
  trlvhost::ProcessRequest request;
  request.program = program;
  // The first word is the program's own name by convention and is dropped even when
  // applicationName is given.
  request.arguments.assign(args.begin() + 1, args.end());
  request.workingFolder = currentDirectory != nullptr ? currentDirectory : "";
  request.inheritHandles = inheritHandles != FALSE;
  return finishStart(trlvhost::startProcess(request), info);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  ProcessHandle* h = handleOf(handle);
  if (h == nullptr) {
    trlvhost::setLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  ProcessRecord& record = *h->record;
  // Polls in steps while a finite wait lasts; the step bounds the extra wait.
  constexpr DWORD pollStepMs = 10;
  DWORD waited = 0;
  while (!record.ended) {
    bool block = milliseconds == INFINITE;
    if (trlvhost::waitProcess(record.pid, block, &record.exitCode)) {
      record.ended = true;
      break;
    }
    // Checked after the poll, so a wait of 0 still looks once. A wait of 25 ms sleeps three times
    // and gives up at 30.
    if (waited >= milliseconds) return WAIT_TIMEOUT;
    ::usleep(pollStepMs * 1000);
    waited += pollStepMs;
  }
  return WAIT_OBJECT_0;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  ProcessHandle* h = handleOf(process);
  if (h == nullptr || exitCode == nullptr) {
    trlvhost::setLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  ProcessRecord& record = *h->record;
  // Asks without blocking and keeps the answer in the record, since the system hands out an exit
  // status only once.
  if (!record.ended && trlvhost::waitProcess(record.pid, false, &record.exitCode)) record.ended = true;
  *exitCode = record.ended ? record.exitCode : STILL_ACTIVE;
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  ProcessHandle* h = handleOf(handle);
  if (h == nullptr) {
    trlvhost::setLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  liveHandles().erase(h);
  ProcessRecord& record = *h->record;
  // The last handle of a process still running, or ended but not yet noticed, passes its pid on so
  // that a later sweep collects it.
  if (--record.handles == 0 && !record.ended) trlvhost::reapOrphans(record.pid);
  // Deleted last: record above refers to an object that this handle's shared pointer may be the
  // last to hold.
  delete h;
  return TRUE;
}

HINSTANCE ShellExecute(void* /*window*/, const char* /*operation*/, const char* file, const char* parameters,
                       const char* directory, int /*showCommand*/) {
  // The platform answers a number above 32 for success, the error code otherwise.
  constexpr std::uintptr_t success = 42;
  std::string program = file != nullptr ? file : "";
  // The quotes keep a program path with spaces as one word when CreateProcess splits the line.
  std::string line = "\"" + program + "\" " + (parameters != nullptr ? parameters : "");
  // CreateProcess takes a writable buffer, hence the copy.
  std::string lineCopy = line;
  PROCESS_INFORMATION info{};
  if (!CreateProcess(program.c_str(), lineCopy.data(), nullptr, nullptr, FALSE, 0, nullptr, directory, nullptr, &info)) {
    return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(GetLastError()));
  }
  // The caller gets no process handle, so both are closed here; the second close leaves a running
  // program to the orphans.
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  return reinterpret_cast<HINSTANCE>(success);
}

DWORD GetFileAttributes(const char* path) {
  if (path == nullptr) return INVALID_FILE_ATTRIBUTES;
  // The renderer's Windows names are answered for the installed povray, so a caller that checks
  // before starting finds it.
  std::string host = trlvhost::isRendererExecutable(path) ? trlvhost::rendererProgram() : trlvhost::toHostPath(path);
  std::error_code ec;
  auto status = std::filesystem::status(host, ec);
  // An empty host means that the renderer is not installed.
  if (host.empty() || ec || !std::filesystem::exists(status)) return INVALID_FILE_ATTRIBUTES;
  if (std::filesystem::is_directory(status)) return FILE_ATTRIBUTE_DIRECTORY;
  // Looks at the owner's write bit only, not at whether the current user may write.
  bool writable = (status.permissions() & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
  return writable ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

BOOL PathFileExists(const char* path) { return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES ? TRUE : FALSE; }
