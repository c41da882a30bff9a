// Host paths and the program search.
#include "platform/host_path.h"
#include "platform/host_text.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace trlvhost {

namespace {

// Maps paths and program names written for the platform onto files of this host. Most functions
// work on the text alone; existingPathIgnoringCase and findProgram also ask the file system, and
// report a miss through their result, not by throwing file system errors. baseName builds on
// toHostPath, so both separators work wherever a last component is needed. rendererProgram is a
// plain findProgram search, repeated at each call.
bool isExecutableFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The entry of the folder whose name equals name without regard to case (the first in name
// order); empty when none.
std::string entryIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::vector<std::string> matches;
  std::error_code ec;
  // The error_code forms keep an unreadable folder from throwing; the loop just ends with the
  // matches gathered so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (equalsIgnoringCase(entry, name)) matches.push_back(entry);
  }
  return matches.empty() ? std::string() : *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string existingPathIgnoringCase(const std::string& path) {
  std::error_code ec;
  if (path.empty() || std::filesystem::exists(path, ec)) return path;
  std::filesystem::path found;
  // Builds the result one component at a time, each looked up in the folder already resolved. With
  // only "/data/Parts" on disk, "/data/PARTS" keeps "/" and "data" as written, then takes "Parts"
  // from the listing.
  for (const std::filesystem::path& part : std::filesystem::path(path)) {
    const std::filesystem::path exact = found / part;
    if (part == "/" || part == "." || part == ".." || std::filesystem::exists(exact, ec)) {
      found = exact;
      continue;
    }
    const std::string entry = entryIgnoringCase(found.empty() ? "." : found, part.string());
    // One component without a match gives back the whole original path, never a half-corrected
    // one.
    if (entry.empty()) return path;
    found /= entry;
  }
  return found.string();
}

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
  // The strict comparison refuses a name that is only the extension: ".dxf" fails, "a.dxf" passes.
  return name.size() > extension.size() && endsWithIgnoringCase(name, extension);
}

bool isRendererExecutable(std::string_view path) {
  std::string name = lowerAscii(baseName(path));
  constexpr std::string_view prefix = "pvengine";
  constexpr std::string_view suffix = ".exe";
  // The shortest match is "pvengine.exe", 8 + 4 = 12 characters; anything may stand between prefix
  // and suffix, as in "pvengine64.exe".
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
    // An empty entry between two colons means the current folder: "/a::/b" searches "/a", "." and
    // "/b".
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return {};
}

std::string rendererProgram() { return findProgram("povray"); }

}  // namespace trlvhost
