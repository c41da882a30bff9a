// Locating the installed POV-Ray engine.
#pragma once

#include <string>

#include "platformapi.h"

namespace trlv {

// [main thread] The engine: the value Home of the renderer's per-user key
// "Software\POV-Ray\CurrentVersion\Windows" + "bin\pvengine-sse2.exe", else + "bin\pvengine64.exe";
// false after the message "POV Ray is not installed or you have had some installation problems".
bool FindPovRayEngine(std::string& engine);

// [main thread] Starts the engine with the command line (its options, after a blank) at high
// priority; false after printing "ENGINE ERROR:CODE" when it cannot be started. With
// exitCode, waits until the engine ends and gives its exit code there.
bool startPovRayEngine(const std::string& engine, std::string commandLine, DWORD* exitCode = nullptr);

}  // namespace trlv
