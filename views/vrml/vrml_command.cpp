// WRLOUT: the 3D faces of the drawing as a VRML 2.0 world, named in the file dialog.
#include <optional>
#include <string>

#include "core/commands/command_handlers.h"
#include "views/drawing_name.h"
#include "views/vrml/vrml_out.h"

namespace trlv {

void cmd_WRLOUT() {
  CVrmlOut writer;
  const std::optional<std::string> path = askExportFileName(drawingBaseName(false), "wrl");
  if (path) writer.writeWorld(*path);
}

}  // namespace trlv
