// Host paths and the program search.
#include "platform/host_path.h"
#include "platform/host_text.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace trlvhost {

namespace {

bool isExecutableFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string toHostPath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string baseName(std::string_view path) {
  std::string host = toHostPath(path);
  std::size_t slash = host.find_last_of('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}

bool hasExtension(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() && endsWithIgnoringCase(name, extension);
}

bool isRendererExecutable(std::string_view path) {
  std::string name = lowerAscii(baseName(path));
  constexpr std::string_view prefix = "pvengine";
  constexpr std::string_view suffix = ".exe";
  return name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
         name.ends_with(suffix);
}

std::string findProgram(std::string_view program) {
  std::string name(program);
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    std::size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return {};
}

std::string rendererProgram() { return findProgram("povray"); }

}  // namespace trlvhost
