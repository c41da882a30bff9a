// The input script of a shell session.
#include "script_input.h"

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

bool fail(const std::string& path, const std::string& why) {
  return shellError("cannot read script " + path + ": " + why);
}

// Runs the whole text through the editor. A script that ends inside a command cancels it,
// and the session fails, saying so.
bool runText(const std::string& text) {
  ScriptOutcome outcome = trlvhost::runScript(text);
  if (outcome.ok()) return true;
  std::string why = describeScriptEnd(outcome);
  transcript().write("\n" + why + "\n");
  return shellError(why);
}

bool runStream(std::istream& in, const std::string& name) {
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return fail(name, "read error");
  return runText(text.str());
}

}  // namespace

bool runScript(const std::string& path) {
  if (path == "-") return runStream(std::cin, "from standard input");
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return fail(path, "it is a folder");
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail(path, std::strerror(errno));
  return runStream(file, path);
}

}  // namespace trlvhost::shell
