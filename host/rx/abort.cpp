// acrx_abort: a module stops the host process.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rx/exit_status.h"
#include "rxapi.h"
#include "transcript.h"

namespace {

std::string formatText(const char* format, std::va_list args) {
  std::va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

void acrx_abort(const char* format, ...) {
  std::string text;
  if (format != nullptr) {
    std::va_list args;
    va_start(args, format);
    text = formatText(format, args);
    va_end(args);
  }
  if (text.empty() || text.back() != '\n') text += '\n';
  trlvhost::transcript().write(text);
  std::fputs(text.c_str(), stderr);
  std::fflush(nullptr);
  // No destructors and no exit handlers: the module that called stopped in the middle of its
  // work, and nothing of its state may run again.
  std::_Exit(trlvhost::kExitAbort);
}
