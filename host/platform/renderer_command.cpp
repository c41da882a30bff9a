// Translating the renderer's options.
#include "platform/renderer_command.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/host_path.h"
#include "platform/host_text.h"
#include "platformapi.h"

namespace trlvhost {
namespace {

constexpr const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The folder the module puts its include files in; empty when the documents folder is unknown.
std::string includeFolder() {
  HKEY key = nullptr;
  // Going through the registry functions lets a "Personal" value stored in the registry file take
  // precedence over the documents folder the host answers itself.
  if (RegOpenKeyEx(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  DWORD type = REG_NONE;
  DWORD size = 0;
  // With no buffer the call only reports the size, closing null included: 8 for "/home/u".
  LONG status = RegQueryValueEx(key, "Personal", nullptr, &type, nullptr, &size);
  // The extra zero byte keeps text[0] readable when the query failed and size is still 0.
  std::vector<char> text(size + 1, '\0');
  if (status == ERROR_SUCCESS) {
    status = RegQueryValueEx(key, "Personal", nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  }
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ || text[0] == '\0') return {};
  return (std::filesystem::path(toHostPath(text.data())) / "POV-Ray" / "v3.6" / "include").string();
}

// The letter must be given in upper case; the argument may have either, so "+i" matches 'I'.
bool isOption(const std::string& argument, char letter) {
  return argument.size() >= 2 && argument[0] == '+' &&
         std::toupper(static_cast<unsigned char>(argument[1])) == letter;
}

std::string absoluteHostPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(toHostPath(path), ec);
  return ec ? toHostPath(path) : absolute.lexically_normal().string();
}

}  // namespace

ProcessRequest rendererRequest(const ProcessRequest& request) {
  ProcessRequest translated = request;
  translated.arguments.clear();
  std::string image;
  for (const std::string& argument : request.arguments) {
    if (equalsIgnoringCase(argument, "/EXIT")) continue;
    if (argument == "+D") {
      translated.arguments.push_back("-D");
    } else if (isOption(argument, 'I') || isOption(argument, 'O')) {
      // Relative paths are resolved against the host's current folder now, because the renderer
      // may be started in the image's folder, where they would mean another file. "+Iscene.pov"
      // run from /work becomes "+I/work/scene.pov".
      const std::string path = absoluteHostPath(argument.substr(2));
      if (isOption(argument, 'O')) image = path;
      translated.arguments.push_back(argument.substr(0, 2) + path);
    } else {
      translated.arguments.push_back(argument);
    }
  }
  if (hasExtension(image, ".bmp")) translated.arguments.push_back("+FB");
  const std::string include = includeFolder();
  if (!include.empty()) translated.arguments.push_back("+L" + include);
  std::error_code ec;
  const std::filesystem::path imageFolder = std::filesystem::path(image).parent_path();
  // A working folder set by the caller wins.
  if (translated.workingFolder.empty() && !image.empty() && std::filesystem::is_directory(imageFolder, ec)) {
    translated.workingFolder = imageFolder.string();
  }
  return translated;
}

}  // namespace trlvhost
