// POVRAYD writes the scene beside the drawing and starts the renderer on it; POVRAYF only
// writes the scene, to a file the user names.
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "edapi.h"
#include "views/drawing_name.h"
#include "views/pov/pov_engine.h"
#include "views/pov/pov_scene.h"

namespace trlv {

void cmd_POVRAYD() {
  CPovRay writer;
  if (!writer.selectPhotoCamera()) return;
  const std::string base = drawingBaseName(true) + "$";
  const std::string scene = base + ".pov";
  if (!writer.writePovScene(scene)) return;
  std::string engine;
  if (!FindPovRayEngine(engine)) return;
  // Not waited for: the engine renders in its own window and writes the image beside the
  // scene; a start that fails has said so.
  (void)startPovRayEngine(engine, " +I\"" + scene + "\" +O\"" + base + ".bmp\" +D -V");
}

void cmd_POVRAYF() {
  CPovRay writer;
  if (!writer.selectPhotoCamera()) return;
  const std::optional<std::string> path = askExportFileName(drawingBaseName(true), "pov");
  if (path) writer.writePovScene(*path);
}

}  // namespace trlv
