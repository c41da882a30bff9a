// WRLOUT: the 3D faces of the drawing as a VRML 2.0 world, named in the file dialog.
#include <cstdlib>
#include <string>

#include "core/commands/command_handlers.h"
#include "docapi.h"
#include "edapi.h"
#include "views/vrml/vrml_out.h"

namespace trlv {
namespace {

// 1: a new file, the name not to be typed.
constexpr int kNewFileFlags = 1;

// DWGNAME less an extension of three letters.
std::string defaultWorldName() {
  resbuf value{};
  if (acedGetVar("DWGNAME", &value) != RTNORM || value.restype != RTSTR) return "";
  std::string name = value.resval.rstring;
  std::free(value.resval.rstring);
  if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}

}  // namespace

void cmd_WRLOUT() {
  CVrmlOut writer;
  resbuf result{};
  const std::string name = defaultWorldName();
  if (acedGetFileD("Filename to extract", name.c_str(), "wrl", kNewFileFlags, &result) != RTNORM ||
      result.restype != RTSTR)
    return;
  const std::string path = result.resval.rstring;
  std::free(result.resval.rstring);
  writer.writeWorld(path);
}

}  // namespace trlv
