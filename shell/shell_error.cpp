// The shell's error lines.
#include "shell_error.h"

#include <cstdio>

#include "transcript.h"

namespace trlvhost::shell {

// Ends an open transcript line and flushes stdout before writing to stderr, which keeps both in
// order on one terminal.
bool shellError(const std::string& message) {
  const std::string& text = transcript().text();
  if (!text.empty() && text.back() != '\n') transcript().write("\n");
  std::fflush(stdout);
  std::fprintf(stderr, "tralvo: %s\n", message.c_str());
  return false;
}

}  // namespace trlvhost::shell
