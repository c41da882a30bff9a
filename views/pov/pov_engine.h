// Locating the installed POV-Ray engine.
#pragma once

#include <string>

namespace trlv {

// [main thread] The engine: the value Home of the renderer's per-user key
// "Software\POV-Ray\CurrentVersion\Windows" + "bin\pvengine-sse2.exe", else + "bin\pvengine64.exe";
// false after the message "POV Ray is not installed or you have had some installation problems".
bool FindPovRayEngine(std::string& engine);

// [main thread] Starts the engine with the command line (its options, after a blank) at high
// priority, waiting until it ends when asked; false after printing "ENGINE ERROR:CODE" when
// it cannot be started.
bool startPovRayEngine(const std::string& engine, std::string commandLine, bool wait);

}  // namespace trlv
