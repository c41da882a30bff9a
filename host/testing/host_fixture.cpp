// Fixtures shared by every test of the tree.
#include "testing/host_fixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/config_folder.h"
#include "transcript.h"

extern char** environ;

namespace trlvhost::test {
namespace {

// The test's environment with the call's variables set over it.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const std::string& o : overrides) replaced = replaced || nameOf(o) == nameOf(entry);
    if (!replaced) merged.push_back(entry);
  }
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// Standard streams go through files, so a shell that writes much never blocks on a pipe.
// An empty in closes standard input.
int spawnAndWait(std::vector<std::string> argv, std::vector<std::string> env, const std::string& in,
                 const std::string& out, const std::string& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (in.empty()) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args = pointers(argv);
  std::vector<char*> envp = pointers(env);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << args[0] << ": " << std::strerror(spawned);
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      return -1;
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ShellResult runShell(const ShellCall& call) {
  TempFolder streams;
  const std::string in = call.inputClosed ? std::string() : streams.write("stdin", call.input);
  const std::string out = streams.path() + "/stdout";
  const std::string err = streams.path() + "/stderr";
  std::vector<std::string> argv{TRLV_SHELL};
  argv.insert(argv.end(), call.args.begin(), call.args.end());
  // A run without a configuration folder of its own gets a fresh one, so that no test reads
  // or writes the user's.
  std::vector<std::string> environment = call.environment;
  constexpr std::string_view kConfigHome = "XDG_CONFIG_HOME=";
  if (std::none_of(environment.begin(), environment.end(),
                   [&](const std::string& e) { return e.starts_with(kConfigHome); })) {
    environment.push_back(std::string(kConfigHome) + streams.path() + "/config");
    // Nor the user's documents folder, where the render exports keep their include files.
    std::filesystem::create_directories(streams.path() + "/config");
    streams.write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + streams.path() + "/Documents\"\n");
  }
  // A home of its own too, so that what falls back on the home folder (the documents folder of
  // a run given a configuration home without one) never reaches the user's.
  constexpr std::string_view kHome = "HOME=";
  if (std::none_of(environment.begin(), environment.end(),
                   [&](const std::string& e) { return e.starts_with(kHome); })) {
    std::filesystem::create_directories(streams.path() + "/home");
    environment.push_back(std::string(kHome) + streams.path() + "/home");
  }
  ShellResult result;
  result.exitStatus = spawnAndWait(argv, mergedEnvironment(environment), in, out, err);
  result.out = readFile(out);
  result.err = readFile(err);
  return result;
}

ShellResult runShellScript(std::string_view script, std::vector<std::string> args) {
  TempFolder folder;
  args.push_back("--script");
  args.push_back(folder.write("script.scr", script));
  return runShell(ShellCall{args, "", {}});
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void expectMatchesGolden(const std::string& text, const std::string& goldenPath) {
  if (!std::filesystem::exists(goldenPath)) {
    ADD_FAILURE() << "no golden file " << goldenPath;
  } else if (readFile(goldenPath) == text) {
    return;
  } else {
    ADD_FAILURE() << "output differs from " << goldenPath << "; see " << goldenPath << ".out";
  }
  std::ofstream(goldenPath + ".out", std::ios::binary) << text;
}

void HostFixture::SetUp() {
  transcript().setEcho(nullptr);
  transcript().clear();
  setConfigFolder(m_config.path());
}

const std::string& HostFixture::transcriptText() const { return transcript().text(); }

}  // namespace trlvhost::test
