// tralvo [options] [DRAWING]: the host program. The transcript goes to standard output,
// errors to standard error.
#include <cstdio>
#include <string>
#include <vector>

#include "options.h"
#include "rx/exit_status.h"
#include "session.h"
#include "transcript.h"

int main(int argc, char** argv) {
  using namespace trlvhost;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const shell::ParsedOptions parsed = shell::parseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "tralvo: %s\nTry 'tralvo --help'.\n", parsed.error.c_str());
    return kExitUsage;
  }
  if (parsed.options.help) {
    std::fputs(shell::usageText(), stdout);
    return kExitOk;
  }
  transcript().setEcho(stdout);
  const int status = shell::runSession(parsed.options);
  // The terminal's prompt starts on a line of its own.
  const std::string& text = transcript().text();
  if (!text.empty() && text.back() != '\n') transcript().write("\n");
  return status;
}
