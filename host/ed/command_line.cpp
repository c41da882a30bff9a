// The command line, acutPrintf and acedAlert.
#include "ed/command_line.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "edapi.h"
#include "transcript.h"

namespace trlvhost {
namespace {
// Sends prompts, echoed answers and messages to the transcript, using its last character as the
// only record of whether a new line has begun, so text written there by other code counts too.
bool atLineStart() {
  const std::string& text = transcript().text();
  return text.empty() || text.back() == '\n';
}
}  // namespace

void commandLineWrite(std::string_view text) {
  if (!text.empty() && text.front() == '\n' && atLineStart()) text.remove_prefix(1);
  if (!text.empty()) transcript().write(text);
}

void echoAnswer(std::string_view text) {
  transcript().write(text);
  transcript().write("\n");
}

void endCommandLine() {
  if (!atLineStart()) transcript().write("\n");
}

}  // namespace trlvhost

int acutPrintf(const char* format, ...) {
  if (format == nullptr) return 0;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // vsnprintf uses up the argument list it is given, so the measuring pass works on the copy and
  // leaves args intact for the pass that formats.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    // The extra byte holds the terminator that vsnprintf writes: "abc" measures 3, is formatted
    // into 4 bytes and is cut back to 3.
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(args);
  trlvhost::commandLineWrite(text);
  // A failed format measures negative; text has then stayed empty and the caller gets 0.
  return length < 0 ? 0 : length;
}

int acedAlert(const char* string) {
  trlvhost::endCommandLine();
  trlvhost::commandLineWrite("** Alert: ");
  trlvhost::commandLineWrite(string == nullptr ? "" : string);
  trlvhost::commandLineWrite(" **\n");
  return RTNORM;
}
