// The input script of a shell session.
#include "script_input.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ed/script_runner.h"
#include "shell_error.h"
#include "transcript.h"

namespace trlvhost::shell {
namespace {

// Reads a script as one string and, once the session is ready, runs it through the editor. Both
// halves fail alike: one line through shellError, then nullopt or false, on which the caller
// stops.
std::nullopt_t fail(const std::string& path, const std::string& why) {
  shellError("cannot read script " + path + ": " + why);
  return std::nullopt;
}

std::optional<std::string> readStream(std::istream& in, const std::string& name) {
  std::ostringstream text;
  // An empty script inserts no characters, which sets failbit on text and not on in, so it still
  // comes back as an empty string.
  text << in.rdbuf();
  if (in.bad()) return fail(name, "read error");
  return text.str();
}

}  // namespace

std::optional<std::string> readScript(const std::string& path) {
  if (path == "-") {
    const std::string name = "from standard input";
    // F_GETFD fails only on a descriptor that is not open, which tells a closed input from an
    // empty one.
    if (fcntl(0, F_GETFD) < 0) return fail(name, "standard input is closed");
    return readStream(std::cin, name);
  }
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return fail(path, "it is a folder");
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(path, std::strerror(errno));
  return readStream(file, path);
}

bool runScriptFeed(ScriptFeed& feed) {
  ScriptOutcome outcome = runInput(feed);
  if (outcome.ok()) return true;
  std::string why = describeScriptEnd(outcome);
  transcript().write("\n" + why + "\n");
  return shellError(why);
}

}  // namespace trlvhost::shell
