// What a piece of code printed, newlines included: a message begins with a newline, which
// the command line drops when it stands at the start of a line, so the transcript is
// started with a mark that leaves it mid-line.
#pragma once

#include <string>
#include <string_view>

#include "transcript.h"

namespace trlv::test {

inline constexpr std::string_view kTranscriptMark = "Command: ";

inline void startTranscript() {
  trlvhost::transcript().clear();
  trlvhost::transcript().write(kTranscriptMark);
}

// Everything printed since startTranscript.
inline std::string printed() {
  return trlvhost::transcript().text().substr(kTranscriptMark.size());
}

}  // namespace trlv::test
