// The help viewer.
#include "platform/help_viewer.h"

#include <filesystem>

#include "platform/host_path.h"
#include "platform/process.h"
#include "platform/support_path.h"
#include "transcript.h"

namespace trlvhost {

namespace fs = std::filesystem;

namespace {

// Turns a help argument into an existing page and hands that page to a desktop program. openHelp
// asks helpPage first, so a missing page fails before the opener is looked up. It then starts the
// opener, or writes the page to the transcript when findProgram finds none. The opener's name is
// one static value that setHelpOpener replaces and openHelp reads at each call.
std::string& opener() {
  static std::string program = "xdg-open";
  return program;
}

}  // namespace

void setHelpOpener(std::string program) { opener() = std::move(program); }

std::string helpPage(const std::string& argument) {
  std::string file = toHostPath(argument);
  std::string topic;
  // "guide.chm::/a/b.htm" gives the file "guide.chm" and the topic "a/b.htm"; the leading slashes
  // go so that the topic stays relative to the folder.
  if (std::size_t mark = file.find("::"); mark != std::string::npos) {
    topic = file.substr(mark + 2);
    file = file.substr(0, mark);
    while (!topic.empty() && topic.front() == '/') topic.erase(0, 1);
  }
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    auto found = findSupportFile(file);
    if (!found) return {};
    file = *found;
  }
  if (!fs::is_directory(file, ec)) return file;
  // A topic that is absent or not found falls back to index.html, and failing that to the folder
  // itself.
  for (const std::string& page : {topic, std::string("index.html")}) {
    if (page.empty()) continue;
    if (auto found = resolveIgnoringCase(file, page)) return *found;
  }
  return file;
}

bool openHelp(const std::string& argument, DWORD* error) {
  std::string page = helpPage(argument);
  if (page.empty()) {
    *error = ERROR_FILE_NOT_FOUND;
    return false;
  }
  std::string program = opener().empty() ? std::string() : findProgram(opener());
  if (program.empty()) {
    transcript().write("\nHelp: " + page + "\n");
    return true;
  }
  ProcessStart start = startProcess(ProcessRequest{program, {page}, "", false});
  if (!start.started) {
    *error = start.error;
    return false;
  }
  // Nobody waits for the opener, so its pid is left for later sweeps to collect.
  reapOrphans(start.pid);
  return true;
}

}  // namespace trlvhost
