// POVRAYD writes the scene beside the drawing and starts the renderer on it; POVRAYF only
// writes the scene, to a file the user names.
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "edapi.h"
#include "platformapi.h"
#include "views/drawing_name.h"
#include "views/pov/pov_engine.h"
#include "views/pov/pov_scene.h"

namespace trlv {
namespace {

// The engine started on the scene, not waited for: it renders in its own window and
// writes the image beside the scene.
void startEngine(const std::string& engine, const std::string& scene, const std::string& image) {
  std::string commandLine = " +I\"" + scene + "\" +O\"" + image + "\" +D -V";
  STARTUPINFO startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcess(engine.c_str(), commandLine.data(), nullptr, nullptr, FALSE, HIGH_PRIORITY_CLASS,
                     nullptr, nullptr, &startup, &process)) {
    acutPrintf("%s ERROR:%ld", engine.c_str(), static_cast<long>(GetLastError()));
    return;
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

}  // namespace

void cmd_POVRAYD() {
  CPovRay writer;
  if (!writer.selectPhotoCamera()) return;
  const std::string base = drawingBaseName(true) + "$";
  const std::string scene = base + ".pov";
  if (!writer.writePovScene(scene)) return;
  std::string engine;
  if (!FindPovRayEngine(engine)) return;
  startEngine(engine, scene, base + ".bmp");
}

void cmd_POVRAYF() {
  CPovRay writer;
  if (!writer.selectPhotoCamera()) return;
  const std::optional<std::string> path = askExportFileName(drawingBaseName(true), "pov");
  if (path) writer.writePovScene(*path);
}

}  // namespace trlv
