// The engine from the renderer's registry key.
#include "views/pov/pov_engine.h"

#include "edapi.h"
#include "platformapi.h"
#include "uicommon.h"
#include "views/pov/registry_text.h"

namespace trlv {
namespace {

constexpr const char* kRendererKey = "Software\\POV-Ray\\CurrentVersion\\Windows";
constexpr const char* kEngines[] = {"bin\\pvengine-sse2.exe", "bin\\pvengine64.exe"};

// The installation folder with its closing separator; empty when the key or value is missing.
std::string rendererHome() {
  std::string home = readRegistryText(kRendererKey, "Home").value_or("");
  if (!home.empty() && home.back() != '\\' && home.back() != '/') home += '\\';
  return home;
}

}  // namespace

bool FindPovRayEngine(std::string& engine) {
  const std::string home = rendererHome();
  for (const char* name : kEngines) {
    if (home.empty()) break;
    if (PathFileExists((home + name).c_str())) {
      engine = home + name;
      return true;
    }
  }
  (void)AfxMessageBox("POV Ray is not installed or you have had some installation problems", MB_OK);  // OK only
  return false;
}

bool startPovRayEngine(const std::string& engine, std::string commandLine, DWORD* exitCode) {
  STARTUPINFO startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcess(engine.c_str(), commandLine.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS, nullptr,
                     nullptr, &startup, &process)) {
    acutPrintf("%s ERROR:%ld", engine.c_str(), static_cast<long>(GetLastError()));
    return false;
  }
  // A wait that fails leaves the exit code unknown: STILL_ACTIVE.
  if (exitCode != nullptr) {
    *exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0) {
      (void)GetExitCodeProcess(process.hProcess, exitCode);
    }
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return true;
}

}  // namespace trlv
