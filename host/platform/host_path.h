// Paths as the module writes them (with '\' or '/') turned into paths of this host, and the
// search of programs on PATH.
#pragma once

#include <string>
#include <string_view>

namespace trlvhost {

// The path with every '\' turned into '/'.
std::string toHostPath(std::string_view path);
// The path of the existing file or folder that path names when letter case is ignored in
// each of its components, as the platform's file system finds it: path itself when it exists
// as written, else each missing component replaced by the first name of its folder (in name
// order) equal to it without regard to case; path unchanged when nothing matches.
std::string existingPathIgnoringCase(const std::string& path);
// The last component of a path written with '\' or '/'.
std::string baseName(std::string_view path);
// True when the name ends with the extension (".dxf"), in any case, and has more before it.
bool hasExtension(std::string_view name, std::string_view extension);
// True for the renderer's Windows executable names (pvengine*.exe, any folder, any case).
bool isRendererExecutable(std::string_view path);
// The full path of an executable program found on PATH (a name without '/'); a name with a
// '/' is answered as given when it is executable. Empty when not found.
std::string findProgram(std::string_view program);
// The renderer's program on this host: `povray` on PATH; empty when not installed.
std::string rendererProgram();

}  // namespace trlvhost
